#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/errors.h"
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

// A save folder (or one of its parents) that is a link to a folder that is
// gone, an unmounted disk say: the message says so, and nothing is made
// where the link leads.
TEST(ReplaceFileTest, AFolderThatIsALinkToNothingIsNamedAsSuch) {
    struct Case {
        const char* name;
        const char* link;  // under the scratch folder, leading to "gone/saves"
        const char* file;  // the file to write, under the scratch folder
    };
    const Case cases[] = {
        {"the folder itself", "vorn", "vorn/vornsave1"},
        {"a parent of the folder", "share", "share/vorn/vornsave1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_symlink(dir / "gone/saves", dir / c.link);
        try {
            platform::ReplaceFileAtomically(dir / c.file, "new", 3);
            ADD_FAILURE() << "the write went through";
        } catch (const platform::InOutError& error) {
            const std::string said = error.what();
            EXPECT_NE(said.find("link to nothing"), std::string::npos) << said;
            EXPECT_NE(said.find(dir / "gone/saves"), std::string::npos) << said;
            EXPECT_EQ(error.path(), dir / c.link);
        }
        EXPECT_TRUE(fs::is_symlink(dir / c.link));
        EXPECT_FALSE(fs::exists(dir / "gone"));
    }
}

}  // namespace
