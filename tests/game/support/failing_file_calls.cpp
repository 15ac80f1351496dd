#include "game/support/failing_file_calls.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace gametest {

namespace {

struct Fault {
    FileCall call;
    int error;
    std::string folder;    // as given, with a trailing '/'
    std::string resolved;  // as the system names it, with a trailing '/'
};

std::optional<Fault> armed;

// The file an open descriptor stands for.
std::string PathOf(int fd) {
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

// True (with errno set) when the armed fault fails this call on this file.
bool FailsHere(FileCall call, const std::string& path) {
    if (!armed || armed->call != call || !(StartsWith(path, armed->folder) || StartsWith(path, armed->resolved))) {
        return false;
    }
    errno = armed->error;
    return true;
}

bool Armed(FileCall call) { return armed && armed->call == call; }

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

FailingFileCall::FailingFileCall(FileCall call, int error, const std::string& folder) {
    char real[PATH_MAX];
    const std::string resolved = ::realpath(folder.c_str(), real) != nullptr ? real : folder;
    armed = Fault{call, error, folder + "/", resolved + "/"};
}

FailingFileCall::~FailingFileCall() { armed.reset(); }

}  // namespace gametest

// These take the place of the C library's own in this test program; each
// hands every call it does not fail on to the library.
extern "C" int mkostemp(char* pattern, int flags) {
    if (gametest::FailsHere(gametest::FileCall::CreateNew, pattern)) {
        return -1;
    }
    static const auto next = gametest::Next<int (*)(char*, int)>("mkostemp");
    return next(pattern, flags);
}

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
    if (gametest::Armed(gametest::FileCall::Write) && gametest::FailsHere(gametest::FileCall::Write, gametest::PathOf(fd))) {
        return -1;
    }
    static const auto next = gametest::Next<ssize_t (*)(int, const void*, size_t)>("write");
    return next(fd, bytes, size);
}
