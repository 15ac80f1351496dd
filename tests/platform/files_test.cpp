/*
 * Checks the platform layer's file calls against real files in scratch folders: paths with
 * backslashes and letters in any case are resolved to the names on disk, then read, tested for or
 * deleted. The reading calls and FileExists go through the same matching, so they are given such
 * paths too. The settings and save folders are worked out from environment variables instead, one
 * combination at a time. Tests that change the current directory or the environment hold a scoped
 * object, which must live until the last call that depends on it.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "platform/test_dirs.h"

namespace {

using platform_test::ScopedCurrentDirectory;
using platform_test::ScopedEnv;
using platform_test::TempDir;

// 0xBB 0x5C is a Big5 character whose second byte is a backslash; 0xA4 0x61
// and 0xA4 0x41 are two characters whose second bytes look like 'a' and 'A'.
const std::string kBackslashChar = "\xBB\x5C";

// Folder and file names on disk mix upper and lower case, so a path written in another case has to
// be matched component by component.
class ResolvePathTest : public testing::Test {
protected:
    void SetUp() override {
        dir_.Write("data/Ani/More.Ani", "ani");
        dir_.Write("data/font/UI1212.fnt", "font");
        // The name is joined from two strings because a hex escape takes in every hex digit after
        // it: written as one literal, the 01 would become part of the \x5C escape.
        dir_.Write("data/dat/" + kBackslashChar + "01.txt", "script");
        dir_.Write("data/dat/\xA4\x61.txt", "other");
    }
    TempDir dir_;
};

TEST_F(ResolvePathTest, MatchesEachComponentWithoutRegardToCase) {
    struct Case {
        std::string gamePath;
        std::string expected;  // relative to the scratch directory
    };
    // In the fourth case the doubled separator and the "." vanish, and the 0x5C after 0xBB stays
    // part of the name instead of splitting it. Components that are found take the spelling on
    // disk, so data\ani\Gone.ani gives data/Ani/Gone.ani although the file is missing.
    const Case cases[] = {
        {"data\\Ani\\More.Ani", "data/Ani/More.Ani"},
        {"DATA\\ani\\MORE.ani", "data/Ani/More.Ani"},
        {"Data/font/ui1212.FNT", "data/font/UI1212.fnt"},
        {"data\\\\dat\\.\\" + kBackslashChar + "01.TXT", "data/dat/" + kBackslashChar + "01.txt"},
        // A missing component: the rest stays as written, with '/' separators.
        {"data\\Missing\\More.Ani", "data/Missing/More.Ani"},
        {"data\\ani\\Gone.ani", "data/Ani/Gone.ani"},
        // A Big5 trail byte is not a letter: 0xA4 0x41 is not 0xA4 0x61.
        {"data\\dat\\\xA4\x41.txt", "data/dat/\xA4\x41.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ResolvePath(dir_.path() + "\\" + c.gamePath), dir_ / c.expected) << c.gamePath;
    }
}

TEST_F(ResolvePathTest, RelativePathsResolveUnderTheCurrentDirectory) {
    // Declared after the fixture's dir_ exists and destroyed before it, so the scratch folder
    // outlasts its use as current directory.
    const ScopedCurrentDirectory inside(dir_.path());
    // A relative path gives a relative result; the current directory is not put in front.
    EXPECT_EQ(platform::ResolvePath("DATA\\ANI\\more.ani"), "data/Ani/More.Ani");
    EXPECT_TRUE(platform::FileExists("data\\dat\\" + kBackslashChar + "01.txt"));
    EXPECT_EQ(platform::ReadWholeFile("data\\FONT\\ui1212.fnt"), (std::vector<uint8_t>{'f', 'o', 'n', 't'}));
}

TEST_F(ResolvePathTest, FileExistsCountsRegularFilesOnly) {
    EXPECT_TRUE(platform::FileExists(dir_ / "DATA\\ani\\more.ani"));
    // The folder does exist, as data/Ani, so the false comes from its type and not from a failed
    // match.
    EXPECT_FALSE(platform::FileExists(dir_ / "data\\ani"));
    EXPECT_FALSE(platform::FileExists(dir_ / "data\\ani\\none.ani"));
}

TEST(ReadFileTest, PrefixReadsExactlyTheBytesAskedFor) {
    TempDir dir;
    dir.Write("role.dat", "0123456789");
    EXPECT_EQ(platform::ReadFilePrefix(dir / "ROLE.DAT", 4), (std::vector<uint8_t>{'0', '1', '2', '3'}));
    // Ten is the whole length of the file and still succeeds; asking for more than there is raises
    // an error, as the 6 bytes from a 5-byte file do in the next test.
    EXPECT_EQ(platform::ReadFilePrefix(dir / "role.dat", 10).size(), 10u);
}

// The error names the file as this system finds it: its full path, with '/'
// and the case found on disk.
TEST(ReadFileTest, FailuresRaiseTheInputOutputErrorNamingTheFullPath) {
    TempDir dir;
    dir.Write("Data/short.dat", "12345");
    std::filesystem::create_directory(dir / "Data/folder");
    const ScopedCurrentDirectory inside(dir.path());
    struct Case {
        std::string gamePath;
        std::string message;
        std::string path;
    };
    const Case cases[] = {
        {"data\\missing.dat", "File not found", dir / "Data/missing.dat"},
        {"data\\nodir\\missing.dat", "File not found", dir / "Data/nodir/missing.dat"},
        {"DATA\\folder", "File access denied", dir / "Data/folder"},
        {dir / "Data\\x.dat", "File not found", dir / "Data/x.dat"},
    };
    for (const Case& c : cases) {
        try {
            platform::ReadWholeFile(c.gamePath);
            // This records a failure without throwing, so the handler below cannot swallow it and
            // the remaining cases still run. An exception of another type is not caught here and
            // fails the test.
            ADD_FAILURE() << c.gamePath << " was read";
        } catch (const platform::InOutError& error) {
            EXPECT_EQ(error.what(), c.message) << c.gamePath;
            // The path is absolute even where the call was given a relative one, unlike the result
            // of ResolvePath.
            EXPECT_EQ(error.path(), c.path);
        }
    }
    try {
        platform::ReadFilePrefix("data\\short.dat", 6);
        ADD_FAILURE() << "a short file was read";
    } catch (const platform::InOutError& error) {
        // Both sides are C strings, and EXPECT_EQ would compare their addresses instead of their
        // text.
        EXPECT_STREQ(error.what(), "Read beyond end of file");
        EXPECT_EQ(error.path(), dir / "Data/short.dat");
    }
}

TEST(PlacesTest, WindowsAndSaveDirectoriesFollowTheXdgOrder) {
    struct Case {
        // One value serves both VORN_ variables and one both XDG_ variables. A VORN_ folder is
        // used as it stands, an XDG_ one gets /vorn added, and an empty VORN_ value counts as not
        // set.
        std::optional<std::string> vorn;
        std::optional<std::string> xdg;
        std::string expectedConfig;
        std::string expectedSave;
    };
    const Case cases[] = {
        {"/v", "/x", "/v", "/v"},
        {std::nullopt, "/x", "/x/vorn", "/x/vorn"},
        {"", "/x", "/x/vorn", "/x/vorn"},
        {std::nullopt, std::nullopt, "/h/.config/vorn", "/h/.local/share/vorn"},
        // A relative XDG directory does not count.
        {std::nullopt, "rel", "/h/.config/vorn", "/h/.local/share/vorn"},
    };
    const ScopedEnv home("HOME", "/h");
    for (const Case& c : cases) {
        const ScopedEnv vornConfig("VORN_CONFIG_DIR", c.vorn);
        const ScopedEnv save("VORN_SAVE_DIR", c.vorn);
        const ScopedEnv xdgConfig("XDG_CONFIG_HOME", c.xdg);
        const ScopedEnv data("XDG_DATA_HOME", c.xdg);
        // ConfigDirectory would create the folder, as the next test shows, and these paths lie at
        // the root of the disk; this call only names it.
        EXPECT_EQ(platform::ConfigDirectoryLocation(), c.expectedConfig);
        EXPECT_EQ(platform::SaveDirectory(), c.expectedSave);
    }
}

TEST(PlacesTest, ConfigDirectoryIsCreatedWhenMissing) {
    TempDir dir;
    // Has to be cleared, since a value from the caller's environment would win over
    // XDG_CONFIG_HOME.
    const ScopedEnv vornConfig("VORN_CONFIG_DIR", std::nullopt);
    const ScopedEnv xdgConfig("XDG_CONFIG_HOME", dir.path());
    EXPECT_EQ(platform::ConfigDirectory(), dir / "vorn");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "vorn"));
}

TEST(DeleteRegularFileTest, DeletesFilesAndLeavesDirectories) {
    TempDir dir;
    const std::string file = dir.Write("TVornPath.ini", "path=/x\r\n");
    std::filesystem::create_directory(dir / "folder");
    EXPECT_TRUE(platform::DeleteRegularFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    // Deleting a file that is already gone reports false and does not throw.
    EXPECT_FALSE(platform::DeleteRegularFile(file));
    EXPECT_FALSE(platform::DeleteRegularFile(dir / "folder"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
}

}  // namespace
