#include "platform/termination.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// How long the game has to close by itself once asked; then it is ended.
constexpr auto kGrace = std::chrono::milliseconds(800);
constexpr auto kBoxCheck = std::chrono::milliseconds(20);
// How often the watcher looks for a request that came from the display.
constexpr timespec kPoll{.tv_sec = 0, .tv_nsec = 50'000'000};

// 0 while nobody asked; else the signal number, or kDisplayLost.
constexpr int kDisplayLost = -1;
std::atomic<int> request{0};
std::atomic<int> openBoxes{0};

void Request(int reason) {
    int none = 0;
    request.compare_exchange_strong(none, reason);
}

// SIGTERM and SIGINT, but not one that the program was started with
// ignored: a game started in the background of a shell keeps out of the
// terminal's Ctrl+C, as programs do.
sigset_t WatchedSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) {
            sigaddset(&signals, signal);
        }
    }
    return signals;
}

// The parent of a process, from /proc/<pid>/stat: "pid (name) state ppid
// ...", where the name may hold blanks and parentheses of its own.
long ParentOf(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return -1;
    }
    std::istringstream rest(line.substr(nameEnd + 1));
    char state = 0;
    long parent = -1;
    rest >> state >> parent;
    return rest ? parent : -1;
}

// Ends the processes this one started. While an error box is open the only
// one is the helper that shows the box; its signals are blocked like ours,
// and it holds nothing worth a gentler end.
void EndChildProcesses() {
    const std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), &::closedir);
    if (!proc) {
        return;
    }
    const long self = ::getpid();
    while (const dirent* entry = ::readdir(proc.get())) {
        const std::string name = entry->d_name;
        if (name.find_first_not_of("0123456789") == std::string::npos && ParentOf(name) == self) {
            ::kill(static_cast<pid_t>(std::stol(name)), SIGKILL);
        }
    }
}

// Waits for a request; then gives the game a moment to close (done) and
// ends it when it has not.
void Watch(const std::atomic<bool>& done, const sigset_t signals) {
    while (!done && request == 0) {
        if (const int signal = ::sigtimedwait(&signals, nullptr, &kPoll); signal > 0) {
            Request(signal);
        }
    }
    // The game closes by itself at its next frame; an error box in the way
    // is taken down meanwhile.
    const Clock::time_point deadline = Clock::now() + kGrace;
    while (!done && Clock::now() < deadline) {
        if (openBoxes > 0) {
            EndChildProcesses();
        }
        std::this_thread::sleep_for(kBoxCheck);
    }
    if (!done) {
        const int reason = request;
        std::fprintf(stderr, "The game did not close in time and is ended.\n");
        std::_Exit(reason > 0 ? 128 + reason : 1);
    }
}

}  // namespace

TerminationWatch::TerminationWatch() {
    const sigset_t signals = WatchedSignals();
    ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    thread_ = std::thread(&Watch, std::cref(done_), signals);
}

TerminationWatch::~TerminationWatch() {
    done_ = true;
    thread_.join();
}

bool TerminationRequested() { return request != 0; }

void RequestTermination() { Request(kDisplayLost); }

OpenBoxScope::OpenBoxScope() { ++openBoxes; }

OpenBoxScope::~OpenBoxScope() { --openBoxes; }

}  // namespace platform
