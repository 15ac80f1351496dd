#include "platform/termination.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/reaped.h"

namespace {

using namespace std::chrono_literals;

// SDL shows an error box from a process of its own, forked from the game
// with the termination signals blocked; the box's call returns only once
// that process has ended. A signal must end it so the game can close.
TEST(TerminationTest, SignalEndsTheHelperOfAnOpenBoxAndAsksTheGameToEnd) {
    const platform::TerminationWatch watch;
    EXPECT_FALSE(platform::TerminationRequested());
    const pid_t helper = ::fork();
    if (helper == 0) {
        for (;;) {
            ::pause();  // SIGTERM is blocked here, as it is in SDL's helper
        }
    }
    ASSERT_GT(helper, 0);
    int status = 0;
    {
        const platform::OpenBoxScope box;
        ::kill(::getpid(), SIGTERM);
        ASSERT_TRUE(test_support::Reaped(helper, 2s, status)) << "the box's helper was left running";
    }
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(platform::TerminationRequested());
}

// A game that does not close in time after the signal (stuck in a call that
// never returns) is ended with the status a shell gives a program the
// signal killed.
TEST(TerminationDeathTest, GameThatDoesNotCloseIsEndedSoonAfterTheSignal) {
    EXPECT_EXIT(
        {
            const platform::TerminationWatch watch;
            ::kill(::getpid(), SIGTERM);
            std::this_thread::sleep_for(10s);
        },
        testing::ExitedWithCode(128 + SIGTERM), "did not close in time");
}

}  // namespace
