#pragma once
// Files and the game's fixed places on disk.
//
// Content paths are written the way the game writes them ("data\Ani\More.Ani",
// "Data\effect\effect0001.Ani"): backslash separators, any case. They resolve
// under the current directory, each component matched without regard to ASCII
// case. The config directory (path file) and the save-slot directory are
// XDG locations, movable by environment settings.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Resolves a game path under the current directory (or from the root when it
// starts with '/'). Returns the real path of an existing file or directory,
// or the path with '/' separators when nothing matches (so that opening it
// fails the usual way). A backslash that is the second byte of a Big5
// character stays part of the name.
std::string ResolvePath(const std::string& gamePath);

// The file a game path names as this system finds it, for messages: the
// resolved path, absolute, with '/' separators.
std::string SystemPath(const std::string& gamePath);

// True for an existing regular file (a directory does not count).
bool FileExists(const std::string& gamePath);

// What tells one version of a regular file from another: which file it is on
// which device, its size and the times its contents and its entry last
// changed (in nanoseconds). A file replaced, rewritten or cut short gets
// another stamp.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file a game path names, when its contents and its
// entry last changed more than a second ago; nullopt when there is no regular
// file there or it changed just now. The file system keeps times in ticks of
// a few milliseconds: a file changed just now could change again within the
// same tick, keeping its size, and its stamp would not show it.
std::optional<FileStamp> SettledFileStamp(const std::string& gamePath);

// Reads a whole file. Throws InOutError when it is missing or unreadable; its
// path is the SystemPath.
std::vector<uint8_t> ReadWholeFile(const std::string& gamePath);

// Reads exactly `size` bytes from the start of a file. Throws InOutError when
// the file is missing or shorter.
std::vector<uint8_t> ReadFilePrefix(const std::string& gamePath, size_t size);

// What a look at the start of a file found. Files a player can reach, such
// as the save slots, may hold anything: a copy cut short, a folder, a pipe,
// a link to a file that is gone.
enum class FileHead : uint8_t {
    Read,          // the bytes asked for were read
    Missing,       // nothing of that name
    Short,         // a file with fewer bytes than asked for
    Denied,        // a file this user may not read
    Directory,     // a folder of that name
    NotAFile,      // a pipe, socket or device of that name
    DanglingLink,  // a link that leads to no file
    Failed,        // the system failed to read it
};

struct FileHeadRead {
    FileHead found = FileHead::Missing;
    std::vector<uint8_t> bytes;  // the bytes asked for, when found is Read
};

// Reads the first `size` bytes of the file at `path` (a real path) and says
// what stood in the way when it cannot; never throws for the file's sake.
// Only a regular file is opened, and without waiting, so a pipe or device
// of that name never holds the game up.
FileHeadRead TryReadFilePrefix(const std::string& path, size_t size);

// For a file the engine would not take: throws the file error of its own when
// the file is missing, unreadable or empty, otherwise InOutError(`what`), the
// file named by its SystemPath either way.
[[noreturn]] void FailUnusableFile(const std::string& gamePath, const std::string& what);

// Replaces the file at `path` (a real path, not a game path) with `size`
// bytes so that it is never seen half written: the bytes go to a new file in
// the same directory (created, with its parents, when missing; named as
// RemoveLeftoverTemporaries says), reach the disk, and that file then takes
// the name in one step. Any failure removes the new file and leaves the old
// one as it was. Throws InOutError naming the cause, with the full path of
// the file (or of the directory that could not be made, or of the link to
// nothing that stands in its way) and the system's error number. A file-size
// limit (ulimit -f) is such a failure (EFBIG), never the end of the program:
// the first call sets SIGXFSZ to be ignored in the whole process.
// The new file keeps the permissions of the regular file it replaces, with
// read and write for its owner added; in place of anything else it gets 0666
// less the umask, as any new file does.
// Before it writes, it removes what an earlier replacement of the same file
// left when the program was killed half way (see RemoveLeftoverTemporaries).
void ReplaceFileAtomically(const std::string& path, const void* data, size_t size);

// What stood in the way of a write, in the terms a player can act on.
enum class WriteFailure : uint8_t {
    NoSpace,   // the disk (or this user's quota) is full
    ReadOnly,  // the file system is mounted read-only
    Denied,    // this user may not write there
    Other,     // anything else the system reported
};

// The kind of an error number a failed write reported (InOutError's
// systemError).
WriteFailure WriteFailureOf(int systemError);

// Removes the new files an interrupted ReplaceFileAtomically(path, ...) left
// beside `path`: only entries named as its new files are (hidden, with the
// program's mark: ".<name>.vorn-tmp-" and six letters or digits), and of
// those only regular files owned by this user; anything else of such a name
// (a link, a folder, another user's file) stays, and so does every file of
// any other name, whatever a player called it. Failures are ignored: a
// leftover that cannot go does no harm.
void RemoveLeftoverTemporaries(const std::string& path);

// $VORN_CONFIG_DIR, else $XDG_CONFIG_HOME/vorn, else ~/.config/vorn. Created
// when missing.
std::string ConfigDirectory();

// The same directory, only computed: for the cleanup tool, which has no
// business creating it.
std::string ConfigDirectoryLocation();

// The path file's name in the config directory: the game writes it at every
// start, the cleanup tool deletes it (and what a killed write of it left).
inline constexpr const char* kPathFileName = "TVornPath.ini";

// $VORN_SAVE_DIR, else $XDG_DATA_HOME/vorn, else ~/.local/share/vorn. Not
// created here: writers create it when they need it.
std::string SaveDirectory();

// The program's current directory.
std::string CurrentDirectory();

// Deletes a file given by its real path when it is a regular file that is
// not read-only (someone may write it). A directory of that name, a missing
// or read-only file, or a failed deletion (a read-only directory, say) leave
// things as they are. True when the file was deleted.
bool DeleteRegularFile(const std::string& path);

}  // namespace platform
