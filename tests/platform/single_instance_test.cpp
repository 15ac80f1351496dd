#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/test_dirs.h"

namespace {

TEST(SingleInstanceTest, OneHolderPerProgramName) {
    platform_test::TempDir runtime;
    const platform_test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    const std::string name = "Vorn01-" + std::to_string(::getpid());

    std::optional<platform::SingleInstanceLock> first = platform::SingleInstanceLock::Acquire(name);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(platform::SingleInstanceLock::LockFilePath(name), runtime / (name + ".lock"));
    EXPECT_FALSE(platform::SingleInstanceLock::Acquire(name).has_value()) << "a second copy must not start";
    EXPECT_TRUE(platform::SingleInstanceLock::Acquire(name + "-copy").has_value()) << "another file name starts";

    // Moving keeps the lock; the end of the holder releases it.
    std::optional<platform::SingleInstanceLock> moved = std::move(first);
    first.reset();
    EXPECT_FALSE(platform::SingleInstanceLock::Acquire(name).has_value());
    moved.reset();
    EXPECT_TRUE(platform::SingleInstanceLock::Acquire(name).has_value());
}

// The game takes the lock and forks a helper that outlives it, as the error
// box's helper does when the game is killed while the box is up. The next
// start must get the lock all the same.
TEST(SingleInstanceTest, TheLockEndsWithTheGameNotWithAProcessForkedFromIt) {
    platform_test::TempDir runtime;
    const platform_test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    const std::string name = "Vorn01-" + std::to_string(::getpid());
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);

    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        ::close(pipeEnds[0]);
        const std::optional<platform::SingleInstanceLock> lock = platform::SingleInstanceLock::Acquire(name);
        pid_t helper = lock ? ::fork() : -1;
        if (helper == 0) {
            ::pause();  // the box stays up
            ::_exit(0);
        }
        static_cast<void>(::write(pipeEnds[1], &helper, sizeof helper));
        ::pause();
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    pid_t helper = -1;
    ASSERT_EQ(::read(pipeEnds[0], &helper, sizeof helper), static_cast<ssize_t>(sizeof helper));
    ::close(pipeEnds[0]);
    ASSERT_GT(helper, 0) << "the game got the lock and started its helper";

    EXPECT_FALSE(platform::SingleInstanceLock::Acquire(name).has_value()) << "a second copy while the game runs";
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    EXPECT_TRUE(platform::SingleInstanceLock::Acquire(name).has_value())
        << "the game is gone; only its helper is left";
    ::kill(helper, SIGKILL);
}

// Something in the lock file's place that is not this user's own plain file
// is never used: the game neither writes through a link nor waits on another
// user's lock. It runs unguarded and says so.
TEST(SingleInstanceTest, ALockFileThatIsNotTheUsersOwnIsRefusedAndSaidSo) {
    platform_test::TempDir runtime;
    const platform_test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    const std::string name = "Vorn01-" + std::to_string(::getpid());
    const std::string lockFile = runtime / (name + ".lock");
    const std::string linkTarget = runtime / "planted";
    const struct {
        const char* what;
        bool (*plant)(const std::string& lockFile, const std::string& linkTarget);
    } cases[] = {
        {"a link to a file not yet there",
         [](const std::string& lock, const std::string& target) { return ::symlink(target.c_str(), lock.c_str()) == 0; }},
        {"a pipe", [](const std::string& lock, const std::string&) { return ::mkfifo(lock.c_str(), 0600) == 0; }},
        {"another user's file",
         [](const std::string& lock, const std::string&) {
             std::ofstream{lock};
             return ::getuid() != 65534 && ::chown(lock.c_str(), 65534, 65534) == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(lockFile);
        std::filesystem::remove(linkTarget);
        if (!c.plant(lockFile, linkTarget)) {
            std::printf("skipped (cannot plant %s here)\n", c.what);
            continue;
        }
        testing::internal::CaptureStderr();
        const std::optional<platform::SingleInstanceLock> first = platform::SingleInstanceLock::Acquire(name);
        const std::optional<platform::SingleInstanceLock> second = platform::SingleInstanceLock::Acquire(name);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(first.has_value() && second.has_value()) << "the game starts, unguarded";
        EXPECT_NE(said.find("single-instance lock " + lockFile), std::string::npos) << said;
        EXPECT_FALSE(std::filesystem::exists(linkTarget)) << "nothing is created where a link points";
    }
}

TEST(SingleInstanceTest, LockFileFallsBackToTmpPerUser) {
    const platform_test::ScopedEnv env("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(platform::SingleInstanceLock::LockFilePath("Vorn01"),
              "/tmp/Vorn01." + std::to_string(::getuid()) + ".lock");
}

TEST(SingleInstanceTest, ProgramFileNameHasNoDirectory) {
    EXPECT_EQ(platform::ProgramFileName(), "platform_tests");
}

}  // namespace
