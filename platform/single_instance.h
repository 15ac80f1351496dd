#pragma once
// Lets only one copy of the program run per program file name. A second
// start under the same name finds the lock taken and should end at once; a
// copy under another file name takes a lock of its own.

#include <optional>
#include <string>

namespace platform {

class SingleInstanceLock {
public:
    // Takes the lock named after the running program's file name (the
    // executable's name without its directory). Empty when another process
    // holds it.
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
    explicit SingleInstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;  // -1 when the lock file could not be opened at all
};

// The running program's file name without its directory.
std::string ProgramFileName();

}  // namespace platform
