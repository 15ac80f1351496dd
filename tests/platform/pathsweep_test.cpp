#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/test_dirs.h"

extern char** environ;

namespace {

using platform_test::TempDir;

// Runs Pathsweep with the given config directory and no display (or SDL's
// window-less driver), returning its exit status.
int RunPathsweep(const std::string& configDirectory, bool dummyDisplay) {
    const platform_test::ScopedEnv config("VORN_CONFIG_DIR", configDirectory);
    const platform_test::ScopedEnv display("DISPLAY", std::nullopt);
    const platform_test::ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    const platform_test::ScopedEnv driver("SDL_VIDEODRIVER",
                                          dummyDisplay ? std::optional<std::string>("dummy") : std::nullopt);
    char program[] = PATHSWEEP_PATH;
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PathsweepTest : public testing::TestWithParam<bool> {};

TEST_P(PathsweepTest, DeletesThePathFile) {
    TempDir config;
    const std::string pathFile = config.Write("TVornPath.ini", "path=/home/x/vorn\r\n");
    config.Write("other.ini", "kept");
    EXPECT_EQ(RunPathsweep(config.path(), GetParam()), 0);
    EXPECT_FALSE(std::filesystem::exists(pathFile));
    EXPECT_TRUE(std::filesystem::exists(config / "other.ini"));
}

// A path-file write the game did not finish (it was killed) leaves its
// hidden new file beside the path file; that goes too. Only names of exactly
// that form go, and only regular files of this user: a player's copies, a
// link or a folder of that form, another user's file stay.
TEST_P(PathsweepTest, DeletesWhatAKilledPathFileWriteLeftAndNothingElse) {
    TempDir config;
    struct Entry {
        const char* name;
        bool stays;
    };
    const Entry files[] = {
        {"TVornPath.ini", false},
        {".TVornPath.ini.vorn-tmp-Q1w2E3", false},
        {".TVornPath.ini.vorn-tmp-000000", false},
        {"TVornPath.ini.backup", true},
        {"TVornPath.ini.Q1w2E3", true},
        {"TVornPath.ini.vorn-tmp-Q1w2E3", true},
        {".TVornPath.ini.vorn-tmp-Q1w2E", true},
        {".TVornPath.ini.vorn-tmp-Q1w2E3x", true},
        {".TVornPath.ini.vorn-tmp-Q1_2E3", true},
        {".vornsave1.vorn-tmp-Q1w2E3", true},
    };
    for (const Entry& file : files) {
        config.Write(file.name, "path=/x\r\n");
    }
    std::filesystem::create_directory(config / ".TVornPath.ini.vorn-tmp-d1r2c3");
    std::filesystem::create_symlink(config / "TVornPath.ini.backup", config / ".TVornPath.ini.vorn-tmp-l1n2k3");
    const std::string others = config.Write(".TVornPath.ini.vorn-tmp-other1", "path=/y\r\n");
    const bool othersIsAnotherUsers = ::chown(others.c_str(), 65534, 65534) == 0;

    EXPECT_EQ(RunPathsweep(config.path(), GetParam()), 0);
    for (const Entry& file : files) {
        EXPECT_EQ(std::filesystem::exists(config / file.name), file.stays) << file.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(config / ".TVornPath.ini.vorn-tmp-d1r2c3"));
    EXPECT_TRUE(std::filesystem::is_symlink(config / ".TVornPath.ini.vorn-tmp-l1n2k3"));
    EXPECT_EQ(std::filesystem::exists(others), othersIsAnotherUsers);
}

TEST_P(PathsweepTest, LeavesADirectoryOfThatNameAlone) {
    TempDir config;
    std::filesystem::create_directory(config / "TVornPath.ini");
    EXPECT_EQ(RunPathsweep(config.path(), GetParam()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(config / "TVornPath.ini"));
}

TEST_P(PathsweepTest, EndsQuietlyWithoutAFileOrDirectory) {
    TempDir parent;
    EXPECT_EQ(RunPathsweep(parent / "vorn", GetParam()), 0);
    EXPECT_FALSE(std::filesystem::exists(parent / "vorn")) << "the directory is not created";
}

// Read-only means nobody may write it; root, which may delete it from any
// folder, leaves it too.
TEST_P(PathsweepTest, LeavesAReadOnlyPathFile) {
    TempDir config;
    const std::string pathFile = config.Write("TVornPath.ini", "path=/x\r\n");
    std::filesystem::permissions(pathFile, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    EXPECT_EQ(RunPathsweep(config.path(), GetParam()), 0);
    EXPECT_TRUE(std::filesystem::exists(pathFile));
}

// Sets or clears the file's immutable flag, which keeps even root from
// deleting it; false where the file system or the process may not.
bool SetImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The deletion is made to fail: for a user by a read-only folder, for root
// (who deletes from any folder) by an immutable file.
TEST_P(PathsweepTest, IgnoresAFailedDeletion) {
    TempDir config;
    const std::string pathFile = config.Write("TVornPath.ini", "path=/x\r\n");
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_TRUE(SetImmutable(pathFile, true)) << "cannot make " << pathFile << " immutable";
    } else {
        std::filesystem::permissions(config.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    EXPECT_EQ(RunPathsweep(config.path(), GetParam()), 0);
    EXPECT_TRUE(std::filesystem::exists(pathFile));
    if (root) {
        EXPECT_TRUE(SetImmutable(pathFile, false));
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindow, PathsweepTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "DummyDisplay" : "NoDisplay";
                         });

}  // namespace
