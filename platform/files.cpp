#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/descriptor.h"
#include "platform/errors.h"
#include "platform/text_encoding.h"

namespace platform {

namespace {

// Splits a game path into components: '\' and '/' separate, except a '\'
// that is the trail byte of a Big5 pair. Empty and "." components vanish.
std::vector<std::string> SplitGamePath(const std::string& gamePath) {
    std::vector<std::string> components;
    std::string current;
    for (size_t i = 0; i < gamePath.size(); ++i) {
        const char c = gamePath[i];
        if (IsBig5LeadByte(static_cast<unsigned char>(c)) && i + 1 < gamePath.size()) {
            current.push_back(c);
            current.push_back(gamePath[++i]);
        } else if (c == '\\' || c == '/') {
            if (!current.empty() && current != ".") {
                components.push_back(current);
            }
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty() && current != ".") {
        components.push_back(current);
    }
    return components;
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal names without regard to ASCII case. Bytes inside a Big5 pair are
// compared exactly: a trail byte can look like a letter and must not fold.
bool SameNameIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size(); ++i) {
        if (b[i] == '\0') {
            return false;
        }
        if (IsBig5LeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) {
                return false;
            }
            ++i;
        } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return b[i] == '\0';
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string Join(const std::string& directory, const std::string& name) {
    if (directory.empty()) {
        return name;
    }
    if (directory.back() == '/') {
        return directory + name;
    }
    return directory + "/" + name;
}

// The entry of `directory` that matches `name` without regard to case. When
// several do, the smallest in byte order wins, so the choice never depends
// on the order the file system lists them in.
std::optional<std::string> FindEntryIgnoringCase(const std::string& directory, const std::string& name) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.empty() ? "." : directory.c_str()), &::closedir);
    if (!dir) {
        return std::nullopt;
    }
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (SameNameIgnoringCase(name, entry->d_name) && (!best || *best > entry->d_name)) {
            best = entry->d_name;
        }
    }
    return best;
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string HomeDirectory() {
    std::string home = EnvironmentValue("HOME");
    if (home.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
            home = entry->pw_dir;
        }
    }
    return home.empty() ? "/" : home;
}

// $override, else $xdgVariable/vorn (only an absolute one counts, as the
// XDG rules say), else ~/fallback/vorn.
std::string XdgDirectory(const char* override, const char* xdgVariable, const char* fallback) {
    if (std::string path = EnvironmentValue(override); !path.empty()) {
        return path;
    }
    if (const std::string base = EnvironmentValue(xdgVariable); !base.empty() && base.front() == '/') {
        return Join(base, "vorn");
    }
    return Join(Join(HomeDirectory(), fallback), "vorn");
}

std::string Absolute(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).string();
}

// Opens a game path for reading, throwing InOutError, which names the file
// as the system found it, when it cannot.
class ReadableFile {
public:
    explicit ReadableFile(const std::string& gamePath) {
        const std::string path = ResolvePath(gamePath);
        shownPath_ = Absolute(path);
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            Fail(errno);
        }
        struct stat info {};
        const int error = ::fstat(fd_, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EACCES : 0;
        if (error != 0) {
            // The destructor does not run for a half-built object.
            ::close(fd_);
            Fail(error);  // a directory is no file to read: access denied
        }
    }
    ~ReadableFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    // Reads up to `size` bytes (fewer only at the end of the file).
    size_t ReadUpTo(uint8_t* buffer, size_t size) {
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::read(fd_, buffer + done, size - done);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                Fail(errno);
            }
            if (n == 0) {
                break;
            }
            done += static_cast<size_t>(n);
        }
        return done;
    }

    [[noreturn]] void Fail(int error) const {
        switch (error) {
        case ENOENT:
        case ENOTDIR: throw InOutError("File not found", shownPath_);
        case EACCES:
        case EPERM: throw InOutError("File access denied", shownPath_);
        default: throw InOutError("I/O error " + std::to_string(error), shownPath_);
        }
    }

    [[noreturn]] void FailShort() const { throw InOutError("Read beyond end of file", shownPath_); }

private:
    std::string shownPath_;
    int fd_ = -1;
};

}  // namespace

std::string ResolvePath(const std::string& gamePath) {
    const bool absolute = !gamePath.empty() && (gamePath.front() == '/' || gamePath.front() == '\\');
    std::string resolved = absolute ? "/" : "";
    const std::vector<std::string> components = SplitGamePath(gamePath);
    bool matching = true;  // false once a component is missing: the rest is kept as written
    for (const std::string& component : components) {
        std::string next = Join(resolved, component);
        if (matching && component != ".." && !PathExists(next)) {
            if (const std::optional<std::string> entry = FindEntryIgnoringCase(resolved, component)) {
                next = Join(resolved, *entry);
            } else {
                matching = false;
            }
        }
        resolved = std::move(next);
    }
    return resolved.empty() ? "." : resolved;
}

std::string SystemPath(const std::string& gamePath) { return Absolute(ResolvePath(gamePath)); }

bool FileExists(const std::string& gamePath) {
    struct stat info {};
    return ::stat(ResolvePath(gamePath).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<FileStamp> SettledFileStamp(const std::string& gamePath) {
    constexpr int64_t kNsPerSecond = 1'000'000'000;
    const auto nanoseconds = [](const timespec& time) { return int64_t{time.tv_sec} * kNsPerSecond + time.tv_nsec; };
    timespec now {};
    struct stat info {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0 || ::stat(ResolvePath(gamePath).c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    const FileStamp stamp{.device = static_cast<uint64_t>(info.st_dev),
                          .inode = static_cast<uint64_t>(info.st_ino),
                          .size = static_cast<int64_t>(info.st_size),
                          .modifiedNs = nanoseconds(info.st_mtim),
                          .changedNs = nanoseconds(info.st_ctim)};
    // A time ahead of the clock (a file from a machine whose clock runs
    // ahead) is not settled either.
    const int64_t settledBefore = nanoseconds(now) - kNsPerSecond;
    if (stamp.modifiedNs > settledBefore || stamp.changedNs > settledBefore) {
        return std::nullopt;
    }
    return stamp;
}

std::vector<uint8_t> ReadWholeFile(const std::string& gamePath) {
    ReadableFile file(gamePath);
    std::vector<uint8_t> contents;
    constexpr size_t kChunk = 64 * 1024;
    size_t filled = 0;
    for (;;) {
        contents.resize(filled + kChunk);
        const size_t n = file.ReadUpTo(contents.data() + filled, kChunk);
        filled += n;
        if (n < kChunk) {
            break;
        }
    }
    contents.resize(filled);
    return contents;
}

std::vector<uint8_t> ReadFilePrefix(const std::string& gamePath, size_t size) {
    ReadableFile file(gamePath);
    std::vector<uint8_t> contents(size);
    if (file.ReadUpTo(contents.data(), size) != size) {
        file.FailShort();
    }
    return contents;
}

namespace {

FileHead HeadOfError(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return FileHead::Missing;
    case EACCES:
    case EPERM: return FileHead::Denied;
    case ELOOP: return FileHead::DanglingLink;  // links that lead round in a circle
    default: return FileHead::Failed;
    }
}

FileHead HeadOfType(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileHead::Read;
    }
    return S_ISDIR(mode) ? FileHead::Directory : FileHead::NotAFile;
}

}  // namespace

FileHeadRead TryReadFilePrefix(const std::string& path, size_t size) {
    FileHeadRead result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        struct stat link {};
        const bool isLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
        result.found = error == ENOENT && isLink ? FileHead::DanglingLink : HeadOfError(error);
        return result;
    }
    if (result.found = HeadOfType(info.st_mode); result.found != FileHead::Read) {
        return result;  // a pipe opened for reading would wait for a writer
    }
    // Non-blocking all the same: the name may have been given to a pipe
    // since the look above.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int fd = file.get();
    if (fd < 0) {
        result.found = HeadOfError(errno);
        return result;
    }
    if (::fstat(fd, &info) != 0) {
        result.found = HeadOfError(errno);
        return result;
    }
    if (result.found = HeadOfType(info.st_mode); result.found != FileHead::Read) {
        return result;
    }
    result.bytes.resize(size);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, result.bytes.data() + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            result.found = HeadOfError(errno);
            break;
        }
        if (n == 0) {
            result.found = FileHead::Short;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (result.found != FileHead::Read) {
        result.bytes.clear();
    }
    return result;
}

void FailUnusableFile(const std::string& gamePath, const std::string& what) {
    (void)ReadFilePrefix(gamePath, 1);
    throw InOutError(what, SystemPath(gamePath));
}

std::string ConfigDirectoryLocation() {
    return XdgDirectory("VORN_CONFIG_DIR", "XDG_CONFIG_HOME", ".config");
}

std::string ConfigDirectory() {
    const std::string directory = ConfigDirectoryLocation();
    // A failure shows later, when the path file cannot be written there.
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    return directory;
}

std::string SaveDirectory() { return XdgDirectory("VORN_SAVE_DIR", "XDG_DATA_HOME", ".local/share"); }

std::string CurrentDirectory() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string(".") : path.string();
}

bool DeleteRegularFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    // A read-only file refuses deletion whoever asks (the directory's
    // permissions alone would let the owner, and root, delete it).
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

}  // namespace platform
