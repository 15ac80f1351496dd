#pragma once
// Lets only one copy of the program run per program file name. A second
// start under the same name finds the lock taken and should end at once; a
// copy under another file name takes a lock of its own.

#include <optional>
#include <string>
#include <utility>

namespace platform {

class SingleInstanceLock {
public:
    // Takes the lock named after the running program's file name (the
    // executable's name without its directory). Empty when another process
    // (or another holder in this one) has it. When the guard cannot work (no
    // lock file, or one that is a link or not this user's plain file) it says
    // so on stderr and gives a holder that guards nothing.
    static std::optional<SingleInstanceLock> Acquire();
    // The same for a given program file name.
    static std::optional<SingleInstanceLock> Acquire(const std::string& programName);

    SingleInstanceLock(SingleInstanceLock&& other) noexcept;
    SingleInstanceLock& operator=(SingleInstanceLock&& other) noexcept;
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
    ~SingleInstanceLock();

    // The lock file: "<name>.lock" in $XDG_RUNTIME_DIR, else
    // "<name>.<user id>.lock" in /tmp.
    static std::string LockFilePath(const std::string& programName);

private:
    SingleInstanceLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    void Release();

    int fd_ = -1;       // -1 when the guard cannot work
    std::string path_;  // the lock file held
};

// The running program's file name without its directory.
std::string ProgramFileName();

}  // namespace platform
