#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "platform/descriptor.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace platform {

namespace {

// The message says what failed and why ("No space left on device",
// "Read-only file system", "Not a directory"); the path is the one the
// player knows, never the temporary file's.
[[noreturn]] void Fail(const std::string& what, int error, const std::string& path) {
    std::error_code ignored;
    throw InOutError(what + ": " + std::strerror(error), std::filesystem::absolute(path, ignored).string(), error);
}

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

// A file-size limit (ulimit -f) would end the program with SIGXFSZ in the
// middle of a write. Ignored, the write fails with EFBIG instead and is
// reported like any other failed write, with the old file kept. The setting
// is the whole process's, made once; no part of the program wants to be
// ended by that signal.
void TakeFileSizeLimitAsAnError() {
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)ignored;
}

// The process's umask, read where every thread may read it at any time
// (setting it to learn it would leave it changed for a moment, under any
// file another thread creates then); nullopt without /proc.
std::optional<mode_t> CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        }
    }
    return std::nullopt;
}

// The permissions the new file of `path` gets: those of the regular file it
// replaces (a player who keeps a slot to himself keeps it so), except that
// its owner may always read and write it (a slot made unreadable, saved
// over, loads again); else those the system gives any new file, 0666 less
// the umask. A link of that name is replaced and says nothing. nullopt when
// neither can be known: the file then stays private, as mkostemp makes it.
std::optional<mode_t> ModeForReplacement(const std::string& path) {
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        return (old.st_mode & 0777) | S_IRUSR | S_IWUSR;
    }
    if (const std::optional<mode_t> mask = CurrentUmask()) {
        return 0666 & ~*mask;
    }
    return std::nullopt;
}

// Among `directory` and its parents, the link that leads to nothing, if
// any: nothing can be made there. The folder it names is not made either:
// it may lie on a disk that is not mounted just now.
std::optional<std::filesystem::path> LinkToNothingOn(const std::filesystem::path& directory) {
    for (std::filesystem::path step = directory; step.has_relative_path(); step = step.parent_path()) {
        std::error_code ignored;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(step, ignored)) &&
            std::filesystem::status(step, ignored).type() == std::filesystem::file_type::not_found) {
            return step;
        }
    }
    return std::nullopt;
}

// The folder that cannot be made, and why; a link to nothing is named as
// such, since the system's own words ("File exists") would mislead.
[[noreturn]] void FailDirectory(int error, const std::string& directory) {
    if (const std::optional<std::filesystem::path> link = LinkToNothingOn(directory)) {
        std::error_code ignored;
        const std::string target = std::filesystem::read_symlink(*link, ignored).string();
        throw InOutError("Cannot create directory: The folder is a link to nothing; " + target + " does not exist",
                         std::filesystem::absolute(*link, ignored).string(), ENOENT);
    }
    Fail("Cannot create directory", error, directory);
}

// Makes the rename itself survive a power cut; a directory that cannot be
// synced (some file systems refuse) changes nothing about the result.
void SyncDirectory(const std::string& directory) {
    const Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

// The new file of `name` is hidden and carries this program's mark, so that
// no name a player gives a copy ("vornsave1.backup", "vornsave1.2024v1")
// is ever taken for one: ".<name>.vorn-tmp-" and the six letters or digits
// mkostemp puts in place of the X's.
constexpr const char* kTemporaryMark = ".vorn-tmp-";
constexpr const char* kTemporaryLetters = "XXXXXX";

std::string TemporaryPattern(const std::string& directory, const std::string& name) {
    return directory + "/." + name + kTemporaryMark + kTemporaryLetters;
}

bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string prefix = "." + name + kTemporaryMark;
    if (entry.size() != prefix.size() + std::strlen(kTemporaryLetters) || entry.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

WriteFailure WriteFailureOf(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EDQUOT: return WriteFailure::NoSpace;
    case EROFS: return WriteFailure::ReadOnly;
    case EACCES:
    case EPERM: return WriteFailure::Denied;
    default: return WriteFailure::Other;
    }
}

void RemoveLeftoverTemporaries(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string directory = target.has_parent_path() ? target.parent_path().string() : ".";
    const std::string name = target.filename().string();
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), &::closedir);
    if (!dir) {
        return;
    }
    const int dirFd = ::dirfd(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!IsTemporaryOf(entry->d_name, name)) {
            continue;
        }
        // Looked at without following links: a link of that name stays, and
        // so does what it leads to.
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid()) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
    }
}

void ReplaceFileAtomically(const std::string& path, const void* data, size_t size) {
    const std::filesystem::path target(path);
    const std::string directory = target.has_parent_path() ? target.parent_path().string() : ".";
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        FailDirectory(error.value(), directory);
    }

    TakeFileSizeLimitAsAnError();
    RemoveLeftoverTemporaries(path);
    const std::optional<mode_t> mode = ModeForReplacement(path);
    std::string temporary = TemporaryPattern(directory, target.filename().string());
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        Fail("Cannot write file", errno, path);
    }
    try {
        // A mode that cannot be set leaves the file private: no harm done.
        if (mode) {
            ::fchmod(file.get(), *mode);
        }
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
