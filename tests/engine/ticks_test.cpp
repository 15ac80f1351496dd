/*
 * Checks the tick flags that pace the game, against a headless clock that moves only when told to.
 * Make raises the flags whose period has passed, the caller reads the shared array, and Clear
 * lowers them again; Frame plays one such round. Full makes the next Make raise everything and
 * start all timers anew.
 */
#include <gtest/gtest.h>

#include "engine/vx.h"
#include "platform/headless.h"

namespace {

class Ticks : public testing::Test {
protected:
    platform::HeadlessBackend* clock_ = nullptr;

    void SetUp() override {
        clock_ = platform::CurrentHeadless();
        // The clock belongs to the current headless backend, so without one the test must stop
        // before using the pointer.
        ASSERT_NE(clock_, nullptr);
        clock_->SetClock(1000);
        Restart();
    }

    // Every timer starts again from the current time, all flags down.
    static void Restart() {
        // The order matters: Full asks for all flags, Make raises them and restarts the timers at
        // the present time, and Clear then lowers them.
        zo_Tick_Data_Full();
        zo_Make_Tick_Data();
        zo_Tick_Data_Clear();
    }

    // One frame: Make, read one flag, Clear.
    static bool Frame(int index) {
        zo_Make_Tick_Data();
        // The flag is read before Clear, which would wipe it.
        const bool set = zo_Get_Tick_Data()[index] != 0;
        zo_Tick_Data_Clear();
        return set;
    }
};

TEST_F(Ticks, OneStableArray) {
    // Callers may hold on to this pointer, so later calls must fill the same array.
    uint8_t* flags = zo_Get_Tick_Data();
    zo_Make_Tick_Data();
    zo_Tick_Data_Clear();
    EXPECT_EQ(zo_Get_Tick_Data(), flags);
    for (int i = 0; i < kTickFlagCount; ++i) EXPECT_EQ(flags[i], 0) << i;
}

TEST_F(Ticks, FlagRisesWhenItsPeriodHasElapsed) {
    const uint32_t period = zo_Tick_Period(8);
    clock_->AdvanceClock(period - 1);
    EXPECT_FALSE(Frame(8));
    EXPECT_TRUE(Frame(0)) << "flag 0 comes with every Make";
    clock_->AdvanceClock(1);
    zo_Make_Tick_Data();
    EXPECT_NE(zo_Get_Tick_Data()[8], 0);
    EXPECT_EQ(zo_Get_Tick_Data()[9], 0);
    // The clock has not moved since the last Make, so a second one finds nothing due, yet must not
    // lower what is already up.
    zo_Make_Tick_Data();
    EXPECT_NE(zo_Get_Tick_Data()[8], 0) << "a raised flag stays up until Clear";
    zo_Tick_Data_Clear();
    EXPECT_EQ(zo_Get_Tick_Data()[8], 0);
}

TEST_F(Ticks, LongStallGivesOneEventNotABurst) {
    const uint32_t period = zo_Tick_Period(8);
    clock_->AdvanceClock(10000);
    EXPECT_TRUE(Frame(8));
    // The timer counts on from the late Make and does not make up for missed periods, so the next
    // event is a whole period away.
    EXPECT_FALSE(Frame(8));
    clock_->AdvanceClock(period - 1);
    EXPECT_FALSE(Frame(8));
    clock_->AdvanceClock(1);
    EXPECT_TRUE(Frame(8));
}

TEST_F(Ticks, FullRaisesEveryFlagOnceAndRestartsTheTimers) {
    // Half a period is already on the timer. Had Full not restarted it, flag 8 would rise after
    // the other half.
    clock_->AdvanceClock(zo_Tick_Period(8) / 2);
    zo_Tick_Data_Full();
    zo_Make_Tick_Data();
    for (int i = 0; i < kTickFlagCount; ++i) EXPECT_NE(zo_Get_Tick_Data()[i], 0) << i;
    zo_Tick_Data_Clear();
    EXPECT_FALSE(Frame(8)) << "Full is a one-shot";
    clock_->AdvanceClock(zo_Tick_Period(8) - 1);
    EXPECT_FALSE(Frame(8)) << "the timer restarted at the Full";
    clock_->AdvanceClock(1);
    EXPECT_TRUE(Frame(8));
}

TEST_F(Ticks, SurvivesTheClockWrapping) {
    // The clock passes 0 after 21 ms, within the period, so the due time is a smaller number than
    // the start. Taking the elapsed time as an unsigned difference still gives the right result.
    clock_->SetClock(0xFFFFFFFFu - 20);
    Restart();
    clock_->AdvanceClock(zo_Tick_Period(8) - 1);
    EXPECT_FALSE(Frame(8));
    clock_->AdvanceClock(1);
    EXPECT_TRUE(Frame(8));
}

TEST_F(Ticks, EightFadeStepsTakeAboutSixTenthsOfASecond) {
    // At 60 frames a second, a fade of eight flag-8 steps.
    uint32_t elapsed = 0;
    int steps = 0;
    // The limit on elapsed time ends the loop even if the flag never rises.
    while (steps < 8 && elapsed < 5000) {
        clock_->AdvanceClock(16);
        elapsed += 16;
        if (Frame(8)) ++steps;
    }
    EXPECT_EQ(steps, 8);
    // Flags are looked at once per 16 ms, so a step lasts a whole number of frames. Between these
    // bounds only 80 ms a step fits, 640 ms in all.
    EXPECT_GE(elapsed, 550u);
    EXPECT_LE(elapsed, 750u);
}

TEST_F(Ticks, EveryIndexHasAPeriod) {
    EXPECT_EQ(zo_Tick_Period(0), 0u);
    // Since index 0 is 0, strictly rising periods also mean that no other index has a period of
    // zero.
    for (int i = 1; i < kTickFlagCount; ++i) EXPECT_GT(zo_Tick_Period(i), zo_Tick_Period(i - 1)) << i;
}

}  // namespace
