// The real game program started where there is no display, and with SDL's
// window-less driver chosen on purpose.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/no_display.h"
#include "platform/test_dirs.h"
#include "support/read_all.h"

extern char** environ;

namespace {

using platform_test::ScopedEnv;
using platform_test::TempDir;

TEST(NoDisplayFoundTest, OnlyAnUnseenDriverThatNobodyAskedFor) {
    struct Case {
        const char* chosen;
        const char* requested;
        bool expected;
    };
    const Case cases[] = {
        {"offscreen", nullptr, true},
        {"dummy", nullptr, true},
        {"evdev", nullptr, true},
        {"offscreen", "x11", true},
        {"offscreen", "x11,wayland", true},
        {"dummy", "dummy", false},
        {"offscreen", "OffScreen", false},
        {"offscreen", "x11,offscreen", false},
        {"dummy", "dummyx", true},
        {"x11", nullptr, false},
        {"wayland", nullptr, false},
        {"KMSDRM", nullptr, false},
        {nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::NoDisplayFound(c.chosen, c.requested), c.expected)
            << (c.chosen ? c.chosen : "(none)") << " / " << (c.requested ? c.requested : "(unset)");
    }
}

class NoDisplayStartTest : public testing::Test {
protected:
    // Starts Vorn01 from the build folder with no display of any kind, its
    // standard error going to a file.
    pid_t Start() {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        char program[] = VORN01_PATH;
        char* argv[] = {program, nullptr};
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        return failed == 0 ? pid : -1;
    }

    // The exit status once the program has ended, or nullopt when it still
    // runs after the seconds.
    static std::optional<int> WaitForEnd(pid_t pid, int seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

    // Closes a running game as its close button does; its exit status, or
    // nullopt when it had to be killed.
    static std::optional<int> Close(pid_t pid) {
        ::kill(pid, SIGTERM);
        const std::optional<int> status = WaitForEnd(pid, 30);
        if (!status) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        return status;
    }

    // Waits until the game has written its path file (or 30 seconds passed).
    void WaitForPathFile() const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(pathFile_) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::string Errors() const {
        std::ifstream file(errors_);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TempDir scratch_;
    std::string errors_ = scratch_ / "stderr.txt";
    std::string pathFile_ = scratch_ / "config/TVornPath.ini";
    ScopedEnv config_{"VORN_CONFIG_DIR", scratch_ / "config"};
    ScopedEnv saves_{"VORN_SAVE_DIR", scratch_ / "save"};
    ScopedEnv runtime_{"XDG_RUNTIME_DIR", scratch_.path()};
    ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
    ScopedEnv display_{"DISPLAY", std::nullopt};
    ScopedEnv wayland_{"WAYLAND_DISPLAY", std::nullopt};
};

TEST_F(NoDisplayStartTest, SaysSoAndEndsWithAFailure) {
    const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    const pid_t pid = Start();
    ASSERT_GT(pid, 0);
    const std::optional<int> status = WaitForEnd(pid, 30);
    if (!status) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        FAIL() << "the game ran on unseen";
    }
    EXPECT_EQ(*status, 1);
    EXPECT_NE(Errors().find("No display was found"), std::string::npos) << Errors();
    EXPECT_FALSE(std::filesystem::exists(pathFile_)) << "nothing was started";
}

TEST_F(NoDisplayStartTest, RunsWithTheWindowLessDriverChosenOnPurpose) {
    const ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    const pid_t pid = Start();
    ASSERT_GT(pid, 0);
    WaitForPathFile();
    const std::optional<int> early = WaitForEnd(pid, 2);
    EXPECT_FALSE(early) << "ended with status " << early.value_or(0) << ": " << Errors();
    EXPECT_TRUE(std::filesystem::exists(pathFile_));
    if (!early) {
        EXPECT_EQ(Close(pid), std::optional<int>(0));
    }
    EXPECT_EQ(Errors().find("No display was found"), std::string::npos) << Errors();
}

// Beside the save slots and the path file a player may keep copies under any
// name. A start removes only what a killed save or path-file write left (a
// hidden name with the game's mark), whether it ends at once for want of a
// display or runs.
TEST_F(NoDisplayStartTest, AStartRemovesWhatKilledWritesLeftAndNothingElse) {
    struct Entry {
        const char* path;  // under the scratch folder
        bool stays;
    };
    const Entry entries[] = {
        {"save/vornsave1.backup", true},
        {"save/vornsave2.before", true},
        {"save/vornsave3.2024v1", true},
        {"save/vornsave1.a1B2c3", true},
        {"save/.vornsave2.vorn-tmp-a1B2c3", false},
        {"config/TVornPath.ini.backup", true},
        {"config/TVornPath.ini.Q1w2E3", true},
        {"config/.TVornPath.ini.vorn-tmp-Q1w2E3", false},
    };
    for (const Entry& entry : entries) {
        scratch_.Write(entry.path, "a player's bytes");
    }
    const auto expectLeft = [&](const std::string& folder) {
        for (const Entry& entry : entries) {
            if (std::string(entry.path).rfind(folder, 0) == 0) {
                EXPECT_EQ(std::filesystem::exists(scratch_ / entry.path), entry.stays) << entry.path;
            }
        }
    };
    {
        const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
        const pid_t pid = Start();
        ASSERT_GT(pid, 0);
        const std::optional<int> status = WaitForEnd(pid, 30);
        if (!status) {
            Close(pid);
        }
        EXPECT_EQ(status, std::optional<int>(1)) << Errors();
        expectLeft("save/");
    }
    {
        const ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
        const pid_t pid = Start();
        ASSERT_GT(pid, 0);
        WaitForPathFile();
        Close(pid);  // the path file is written: what follows of the start does not matter here
        ASSERT_TRUE(std::filesystem::exists(pathFile_)) << Errors();
        expectLeft("save/");
        expectLeft("config/");
    }
}

// Under a file-size limit (ulimit -f 0) the path file cannot be written:
// the game says why and ends with status 1, as for any path file it cannot
// write, and is not ended by the limit's signal. Its stderr goes to a pipe,
// which no such limit applies to.
TEST_F(NoDisplayStartTest, AFileSizeLimitFailsThePathFileWithAMessage) {
    const ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    int errors[2];
    ASSERT_EQ(::pipe(errors), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(errors[1], STDERR_FILENO);
        ::close(errors[0]);
        ::close(errors[1]);
        rlimit none{};
        ::getrlimit(RLIMIT_FSIZE, &none);
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        char program[] = VORN01_PATH;
        char* argv[] = {program, nullptr};
        ::execv(program, argv);
        ::_exit(127);
    }
    ::close(errors[1]);
    ASSERT_GT(pid, 0);
    const std::optional<int> status = WaitForEnd(pid, 30);
    if (!status) {
        Close(pid);
    }
    const std::string said = test_support::ReadAll(errors[0], std::chrono::seconds(1));
    ::close(errors[0]);
    EXPECT_EQ(status, std::optional<int>(1)) << "153 is the end by SIGXFSZ; " << said;
    EXPECT_NE(said.find("File too large"), std::string::npos) << said;
    EXPECT_NE(said.find(pathFile_), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(pathFile_));
}

}  // namespace
