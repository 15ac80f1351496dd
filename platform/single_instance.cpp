#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

namespace platform {

namespace {

// Lock files this process holds. A record lock never refuses its own
// process, and closing any descriptor of the file would drop it, so a second
// Acquire in this process is refused here without opening the file again.
std::set<std::string>& HeldHere() {
    static std::set<std::string> held;
    return held;
}

// The guard cannot work: the game runs all the same, but says so.
void SayUnguarded(const std::string& path, const char* why) {
    std::fprintf(stderr, "single-instance lock %s: %s; a second copy of the game would not be stopped\n",
                 path.c_str(), why);
}

// Opens the lock file when it is one this user can rely on: never through a
// link (in a shared /tmp it may be another user's, pointing at a file the
// game would then create), and only a plain file of this user's (anybody
// else could hold theirs for ever and keep the game from starting). -1, said
// on stderr, when not.
int OpenOwnLockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        SayUnguarded(path, std::strerror(errno));
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(fd);
        SayUnguarded(path, "not a plain file of this user");
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<SingleInstanceLock> SingleInstanceLock::Acquire() { return Acquire(ProgramFileName()); }

std::optional<SingleInstanceLock> SingleInstanceLock::Acquire(const std::string& programName) {
    const std::string path = LockFilePath(programName);
    if (HeldHere().count(path) != 0) {
        return std::nullopt;
    }
    const int fd = OpenOwnLockFile(path);
    if (fd < 0) {
        return SingleInstanceLock(-1, {});
    }
    // A record lock belongs to this process alone: a process forked from the
    // game (the helper that shows an error box) does not inherit it, so the
    // lock ends with the game even when such a helper lives on. The kernel
    // drops it when the process ends, however it ends.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    while (::fcntl(fd, F_SETLK, &whole) != 0) {
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        ::close(fd);
        if (error == EACCES || error == EAGAIN) {
            return std::nullopt;  // another copy runs
        }
        SayUnguarded(path, std::strerror(error));
        return SingleInstanceLock(-1, {});
    }
    HeldHere().insert(path);
    return SingleInstanceLock(fd, path);
}

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

SingleInstanceLock& SingleInstanceLock::operator=(SingleInstanceLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

SingleInstanceLock::~SingleInstanceLock() { Release(); }

void SingleInstanceLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        HeldHere().erase(path_);
    }
}

std::string SingleInstanceLock::LockFilePath(const std::string& programName) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return std::string(runtime) + "/" + programName + ".lock";
    }
    // /tmp is shared between users: the user id keeps their locks apart.
    return "/tmp/" + programName + "." + std::to_string(::getuid()) + ".lock";
}

std::string ProgramFileName() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.has_filename()) {
        return executable.filename().string();
    }
    return program_invocation_short_name;
}

}  // namespace platform
