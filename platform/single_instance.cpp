#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace platform {

std::optional<SingleInstanceLock> SingleInstanceLock::Acquire() { return Acquire(ProgramFileName()); }

std::optional<SingleInstanceLock> SingleInstanceLock::Acquire(const std::string& programName) {
    const std::string path = LockFilePath(programName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Without a lock file there is no guard, but no reason to refuse
        // to start either.
        std::fprintf(stderr, "single-instance lock %s unavailable\n", path.c_str());
        return SingleInstanceLock(-1);
    }
    // flock belongs to this open file: a second open, in this process or
    // another, is refused, and the kernel drops it when the process ends.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    return SingleInstanceLock(fd);
}

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SingleInstanceLock& SingleInstanceLock::operator=(SingleInstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

SingleInstanceLock::~SingleInstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);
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
