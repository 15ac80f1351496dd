/*
 * Pins the number sequence that Random draws from the global RandSeed, and the variants that mix
 * in the clock. A draw first advances the seed and then scales it to the range, so the results
 * depend on the number of earlier draws and each test starts from seed 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/random.h"
#include "platform/headless.h"

namespace {

class RandomTest : public testing::Test {
protected:
    void SetUp() override { RandSeed = 0; }
};

TEST_F(RandomTest, SequenceFromAFreshStart) {
    const std::vector<uint32_t> states = {1u,          134775814u,  3698175007u, 870078620u,
                                         1172187917u, 2884733762u, 1368768587u, 694906232u};
    // Each draw is the new state times the range, divided by 2^32: 134775814 * 1000 / 4294967296
    // gives 31.
    const std::vector<int32_t> draws = {0, 31, 861, 202, 272, 671, 318, 161};
    for (size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(Random(1000), draws[i]) << "draw " << i;
        EXPECT_EQ(RandSeed, states[i]) << "draw " << i;
    }
}

TEST_F(RandomTest, OtherRangesShareTheSequence) {
    const struct {
        int32_t range;
        std::vector<int32_t> draws;
    } cases[] = {
        {100, {0, 3, 86, 20, 27, 67, 31, 16, 37, 42}},
        {3, {0, 0, 2, 0, 0, 2, 0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        RandSeed = 0;
        for (size_t i = 0; i < c.draws.size(); ++i) {
            EXPECT_EQ(Random(c.range), c.draws[i]) << "range " << c.range << " draw " << i;
        }
    }
}

TEST_F(RandomTest, TickDrawsAddTheClockWithoutWrapping) {
    platform::HeadlessBackend* headless = platform::CurrentHeadless();
    ASSERT_NE(headless, nullptr);
    headless->SetClock(0xFFFFFFF0u);
    // Random(1000) from a fresh start is 0, then 31.
    EXPECT_EQ(RandomPlusTick(1000, 1000), static_cast<int32_t>(0xFFFFFFF0ull % 1000));
    // The sum 4294967311 exceeds 32 bits and leaves 5; wrapped to 15 it would leave 1.
    EXPECT_EQ(RandomPlusTick(1000, 7), static_cast<int32_t>((31ull + 0xFFFFFFF0ull) % 7));
    EXPECT_EQ(TickMod(12), 0xFFFFFFF0u % 12);
    EXPECT_EQ(RandSeed, 134775814u) << "TickMod draws nothing";
}

}  // namespace
