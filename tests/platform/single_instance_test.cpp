#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/test_dirs.h"
#include "support/read_all.h"

namespace {

using namespace std::chrono_literals;

// The processes a test forks, in a process group of their own: killed and
// reaped when the test ends, also when an assertion ends it early, so that
// none lives on holding the test runner's output.
class ForkedGroup {
public:
    explicit ForkedGroup(pid_t leader) : leader_(leader) {}
    ForkedGroup(const ForkedGroup&) = delete;
    ForkedGroup& operator=(const ForkedGroup&) = delete;
    ~ForkedGroup() {
        ::kill(-leader_, SIGKILL);
        EndLeader();
    }

    // Kills the group's first process alone and reaps it.
    void EndLeader() {
        if (!reaped_) {
            ::kill(leader_, SIGKILL);
            ::waitpid(leader_, nullptr, 0);
            reaped_ = true;
        }
    }

private:
    pid_t leader_;
    bool reaped_ = false;
};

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
        ::setpgid(0, 0);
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
    ::setpgid(game, game);  // whichever of the two runs first
    ForkedGroup gameAndHelper(game);
    ::close(pipeEnds[1]);
    pid_t helper = -1;
    ASSERT_EQ(::read(pipeEnds[0], &helper, sizeof helper), static_cast<ssize_t>(sizeof helper));
    ::close(pipeEnds[0]);
    ASSERT_GT(helper, 0) << "the game got the lock and started its helper";

    EXPECT_FALSE(platform::SingleInstanceLock::Acquire(name).has_value()) << "a second copy while the game runs";
    gameAndHelper.EndLeader();
    EXPECT_TRUE(platform::SingleInstanceLock::Acquire(name).has_value())
        << "the game is gone; only its helper is left";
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(lockFile);
        std::filesystem::remove(linkTarget);
        ASSERT_TRUE(c.plant(lockFile, linkTarget));
        testing::internal::CaptureStderr();
        const std::optional<platform::SingleInstanceLock> first = platform::SingleInstanceLock::Acquire(name);
        const std::optional<platform::SingleInstanceLock> second = platform::SingleInstanceLock::Acquire(name);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(first.has_value() && second.has_value()) << "the game starts, unguarded";
        EXPECT_NE(said.find("single-instance lock " + lockFile), std::string::npos) << said;
        EXPECT_FALSE(std::filesystem::exists(linkTarget)) << "nothing is created where a link points";
    }
}

// Writes one line to a file of /proc; false when it cannot.
bool WriteProcFile(const char* file, const std::string& line) {
    std::ofstream out(file);
    out << line;
    out.close();
    return static_cast<bool>(out);
}

// Puts a file that anybody may write but that belongs to another user in the
// place of `lockFile`, for the calling (forked, single-threaded) process
// alone. Root gives the file away. Any other user cannot, so the process
// takes a user namespace in which it is root and a mount namespace of its
// own, and mounts there over the lock file a file of its own /proc entry,
// which belongs to the system's root once the process is marked
// non-dumpable. False where the system allows neither.
bool PlantAnotherUsersFile(const std::string& lockFile) {
    std::ofstream{lockFile};
    if (::getuid() == 0) {
        return ::chmod(lockFile.c_str(), 0666) == 0 && ::chown(lockFile.c_str(), 65534, 65534) == 0;
    }
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteProcFile("/proc/self/setgroups", "deny") &&
           WriteProcFile("/proc/self/uid_map", "0 " + uid + " 1") &&
           WriteProcFile("/proc/self/gid_map", "0 " + gid + " 1") &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::prctl(PR_SET_DUMPABLE, 0) == 0 &&
           ::mount("/proc/self/timerslack_ns", lockFile.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

// A lock file that another user may hold for ever is never used, even where
// this user may open it.
TEST(SingleInstanceTest, AnotherUsersLockFileIsRefusedAndSaidSo) {
    platform_test::TempDir runtime;
    const platform_test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    const std::string name = "Vorn01-" + std::to_string(::getpid());
    const std::string lockFile = runtime / (name + ".lock");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setpgid(0, 0);
        ::close(pipeEnds[0]);
        std::string result = "skip";
        if (PlantAnotherUsersFile(lockFile)) {
            struct stat planted {};
            const bool foreign = ::stat(lockFile.c_str(), &planted) == 0 && S_ISREG(planted.st_mode) &&
                                 planted.st_uid != ::getuid() && ::access(lockFile.c_str(), W_OK) == 0;
            testing::internal::CaptureStderr();
            const std::optional<platform::SingleInstanceLock> first = platform::SingleInstanceLock::Acquire(name);
            const std::optional<platform::SingleInstanceLock> second = platform::SingleInstanceLock::Acquire(name);
            const std::string said = testing::internal::GetCapturedStderr();
            result = std::string(foreign ? "" : "the planted file is not another user's writable file; ") +
                     (first && second ? "" : "a second copy was stopped; ") + "said: " + said;
        }
        static_cast<void>(::write(pipeEnds[1], result.data(), result.size()));
        ::_exit(0);
    }
    ::setpgid(child, child);
    ForkedGroup planter(child);
    ::close(pipeEnds[1]);
    const std::string result = test_support::ReadAll(pipeEnds[0], 30s);
    ::close(pipeEnds[0]);
    planter.EndLeader();
    if (result == "skip") {
        GTEST_SKIP() << "neither root nor a user namespace here: another user's file cannot be planted";
    }
    EXPECT_EQ(result.rfind("said: ", 0), 0u) << result;
    EXPECT_NE(result.find("single-instance lock " + lockFile + ": not a plain file of this user"), std::string::npos)
        << result;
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
