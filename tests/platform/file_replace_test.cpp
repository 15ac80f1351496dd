#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/test_dirs.h"

namespace {

namespace fs = std::filesystem;
using platform_test::TempDir;

// Sets the process's umask for the scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t old_;
};

// "0644" and the like; "none" for a path that is not there.
std::string PermissionsOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return "none";
    }
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o", info.st_mode & 07777);
    return octal;
}

// A replaced file keeps the permissions its player gave it, save that its
// owner may read and write it; a new one gets what the system gives any new
// file, 0666 less the umask.
TEST(ReplaceFileTest, TheNewFileKeepsTheOldOnesModeElseTakesTheUmasks) {
    struct Case {
        const char* name;
        mode_t umask;
        std::optional<mode_t> oldMode;  // nullopt: no file there before
        bool oldIsLink;                 // the old entry is a link to a file of oldMode
        const char* expected;
    };
    const Case cases[] = {
        {"a new file, umask 022", 022, std::nullopt, false, "0644"},
        {"a new file, umask 077", 077, std::nullopt, false, "0600"},
        {"a new file, umask 002", 002, std::nullopt, false, "0664"},
        {"a new file, umask 000", 0, std::nullopt, false, "0666"},
        {"a private file", 022, 0600, false, "0600"},
        {"a file for the group", 077, 0640, false, "0640"},
        {"a read-only file (its owner may write it again)", 022, 0444, false, "0644"},
        {"an unreadable file (its owner may read it again)", 077, 0, false, "0600"},
        {"a link (replaced, not followed)", 027, 0600, true, "0640"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "vornsave1";
        const std::string target = dir / "elsewhere";
        if (c.oldMode) {
            const std::string old = dir.Write(c.oldIsLink ? "elsewhere" : "vornsave1", "old");
            fs::permissions(old, static_cast<fs::perms>(*c.oldMode));
            if (c.oldIsLink) {
                fs::create_symlink(target, path);
            }
        }
        {
            const ScopedUmask mask(c.umask);
            platform::ReplaceFileAtomically(path, "new", 3);
        }
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(PermissionsOf(path), c.expected);
        if (c.oldIsLink) {
            EXPECT_EQ(PermissionsOf(target), "0600") << "what the link led to is untouched";
        }
    }
}

}  // namespace
