#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "game/rules/turn_machine.h"
#include "game/screens/month_top.h"
#include "whole_game_runner.h"

namespace {

// Four computer-run seats play 1200-day games on each board to their end,
// each seed giving frames of other lengths, so the draws taken from the
// clock differ: no hang, no crash, and the record keeps to the rules after
// every tick. One test a seed, so that they run side by side.
class WholeGameSeed : public testing::TestWithParam<uint32_t> {};

TEST_P(WholeGameSeed, FourComputerSeatsPlayEachBoardToItsEnd) {
    ASSERT_EQ(wholegame::MissingBoardFile(), "") << "is not built: the content builder failed";
    const uint32_t seed = GetParam();
    wholegame::Session session;
    for (const uint8_t mapNo : {1, 2}) {
        SCOPED_TRACE("board " + std::to_string(mapNo));
        const wholegame::Result result = session.Play(
            {.mapNo = mapNo, .dayLimit = 1200, .seats = 4, .moneyLevel = 2, .checkRules = true, .afterTick = {},
             .seed = seed});
        EXPECT_NE(result.end, wholegame::End::Stalled) << "day " << result.days << ", turn " << result.turns;
        EXPECT_EQ(result.broken, "");
        EXPECT_GT(result.turns, 40u);
        if (result.end == wholegame::End::DayLimit) {
            EXPECT_EQ(result.days, 1201u);
        }
        std::printf("board %d, seed %u: %s after %u days, %u turns, %llu frames\n", mapNo, seed,
                    result.end == wholegame::End::DayLimit   ? "day limit"
                    : result.end == wholegame::End::LastSeat ? "one seat left"
                    : result.end == wholegame::End::NoPerson ? "no person's seat left"
                                                             : "stalled",
                    result.days, result.turns, static_cast<unsigned long long>(result.frames));
    }
}

INSTANTIATE_TEST_SUITE_P(FourSeeds, WholeGameSeed, testing::Values(1u, 2u, 3u, 4u));

// A short limit is reached before anyone runs out of money: the final
// ranking opens on the day after the last.
TEST(WholeGame, AShortLimitEndsOnTheDayAfterTheLast) {
    ASSERT_EQ(wholegame::MissingBoardFile(), "") << "is not built: the content builder failed";
    wholegame::Session session;
    const wholegame::Result shortGame = session.Play(1, 100, true);
    EXPECT_EQ(shortGame.end, wholegame::End::DayLimit);
    EXPECT_EQ(shortGame.days, 101u);
    EXPECT_EQ(shortGame.broken, "");
}

// With two seats a day is a round of two turns, and a turn that raises a
// building counts twice, so the calendar often steps over the 1st of a month.
// Every month after the first still pays its interest and shows the ranking,
// once, whether or not its 1st was seen.
TEST(WholeGame, TwoComputerSeatsGetTheInterestAndRankingOfEveryMonthOnce) {
    ASSERT_EQ(wholegame::MissingBoardFile(), "") << "is not built: the content builder failed";
    using Month = std::pair<int, int>;  // year, month
    const auto monthOf = [](uint32_t day) {
        const GameDate date = DateOfDay(day);
        return Month{date.Year, date.Month};
    };
    wholegame::Session session;
    int firstsSkipped = 0;
    for (const uint8_t mapNo : {1, 2}) {
        SCOPED_TRACE(mapNo);
        std::map<Month, int> payments;
        uint32_t lastPaid = 0;
        uint32_t dayBefore = 1;
        const wholegame::Result result = session.Play(
            {.mapNo = mapNo, .dayLimit = 600, .seats = 2, .moneyLevel = 0, .checkRules = false, .afterTick = [&] {
                 if (GameData.LastInterestDay != lastPaid) {
                     lastPaid = GameData.LastInterestDay;
                     ++payments[monthOf(lastPaid)];
                     EXPECT_NE(MonthTop, nullptr) << "no ranking on day " << lastPaid;
                 }
                 if (monthOf(GameData.DayCount) != monthOf(dayBefore) && DateOfDay(GameData.DayCount).Day != 1) {
                     ++firstsSkipped;
                 }
                 dayBefore = GameData.DayCount;
             }});
        // A game may end early, when the first seat goes bankrupt: the
        // months up to its end count all the same.
        EXPECT_NE(result.end, wholegame::End::Stalled) << "day " << result.days;
        // Every month from February 1000 to the one the game ends in.
        std::map<Month, int> expected;
        for (uint32_t day = 32; day <= result.days; ++day) {
            expected[monthOf(day)] = 1;
        }
        EXPECT_EQ(payments, expected) << result.days << " days";
        std::printf("board %d: %u days, %zu months paid, %d firsts of a month stepped over so far\n", mapNo,
                    result.days, payments.size(), firstsSkipped);
    }
    EXPECT_GT(firstsSkipped, 0) << "the calendar never stepped over a 1st: the games prove nothing";
}

}  // namespace
