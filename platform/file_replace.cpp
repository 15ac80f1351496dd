#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/errors.h"
#include "platform/files.h"

namespace platform {

namespace {

// The message says what failed and why ("No space left on device",
// "Read-only file system", "Not a directory"); the path is the one the
// player knows, never the temporary file's.
[[noreturn]] void Fail(const std::string& what, int error, const std::string& path) {
    std::error_code ignored;
    throw InOutError(what + ": " + std::strerror(error), std::filesystem::absolute(path, ignored).string());
}

// A descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, so that a failing close is seen (some file systems report
    // a full disk only here).
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, const uint8_t* bytes, size_t size, const std::string& path) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("Cannot write file", errno, path);
        }
        done += static_cast<size_t>(n);
    }
}

// Makes the rename itself survive a power cut; a directory that cannot be
// synced (some file systems refuse) changes nothing about the result.
void SyncDirectory(const std::string& directory) {
    const Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

}  // namespace

void ReplaceFileAtomically(const std::string& path, const void* data, size_t size) {
    const std::filesystem::path target(path);
    const std::string directory = target.has_parent_path() ? target.parent_path().string() : ".";
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Fail("Cannot create directory", error.value(), directory);
    }

    std::string temporary = path + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        Fail("Cannot write file", errno, path);
    }
    try {
        // mkstemp makes the file private; a replaced file keeps the usual mode.
        ::fchmod(file.get(), 0644);
        WriteAll(file.get(), static_cast<const uint8_t*>(data), size, path);
        if (::fsync(file.get()) != 0) {
            Fail("Cannot write file", errno, path);
        }
        if (file.Close() != 0) {
            Fail("Cannot write file", errno, path);
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            Fail("Cannot replace file", errno, path);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncDirectory(directory);
}

}  // namespace platform
