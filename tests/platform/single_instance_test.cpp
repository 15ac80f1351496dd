#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <unistd.h>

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

TEST(SingleInstanceTest, LockFileFallsBackToTmpPerUser) {
    const platform_test::ScopedEnv env("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(platform::SingleInstanceLock::LockFilePath("Vorn01"),
              "/tmp/Vorn01." + std::to_string(::getuid()) + ".lock");
}

TEST(SingleInstanceTest, ProgramFileNameHasNoDirectory) {
    EXPECT_EQ(platform::ProgramFileName(), "platform_tests");
}

}  // namespace
