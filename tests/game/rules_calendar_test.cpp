/*
 * Checks how turns become days and what a new day or a new turn does to the seats. DateOfDay turns
 * a day number into a date, AdvanceCalendar derives the day from TurnCount, and GameTick runs a
 * step of the turn, in which day effects count down, sleepers lose their turn and bankrupt seats
 * are passed over. LastDay links these: effects count down only when it differs from DayCount, so
 * tests about something else set it to 1, the fixture's starting day.
 */
#include <gtest/gtest.h>

#include "game/rules/turn_machine.h"
#include "rules_fixture.h"

namespace {

class CalendarRules : public rulestest::RulesTest {};

TEST(Calendar, DayNumbersReadAsDatesOfThreeHundredSixtyFiveDayYears) {
    struct Case {
        uint32_t day;
        uint16_t year;
        uint8_t month;
        uint8_t date;
    };
    // Day 1 is 1 January 1000, and day 0 reads the same. Day 366 opens the next year, and day 424
    // = 365 + 59 is its 28 February; 1 March follows directly, as there are no leap days.
    const Case cases[] = {
        {1, 1000, 1, 1},    {31, 1000, 1, 31},   {32, 1000, 2, 1},   {59, 1000, 2, 28},
        {60, 1000, 3, 1},   {364, 1000, 12, 30}, {365, 1000, 12, 31}, {366, 1001, 1, 1},
        {424, 1001, 2, 28}, {425, 1001, 3, 1},   {730, 1001, 12, 31}, {0, 1000, 1, 1},
    };
    for (const Case& c : cases) {
        const GameDate date = DateOfDay(c.day);
        EXPECT_EQ(date.Year, c.year) << "day " << c.day;
        EXPECT_EQ(date.Month, c.month) << "day " << c.day;
        EXPECT_EQ(date.Day, c.date) << "day " << c.day;
    }
}

TEST_F(CalendarRules, TheCalendarMovesOnlyAtTheLowestLiveSeatAndCountsBankruptSeats) {
    struct Case {
        const char* what;
        uint32_t turnCount;
        uint8_t current;
        bool firstSeatBankrupt;
        uint32_t expectedDay;
    };
    // The new day is TurnCount / 4 in whole numbers, at least 1: 8 turns give day 2, 12 give 3,
    // and 2 give 0, raised to 1. Rows that expect 5 are those where the calendar must not move.
    const Case cases[] = {
        {"a full round of four seats", 8, 1, false, 2},
        {"not the lowest seat: no change", 11, 2, false, 5},
        {"seat 1 is out: seat 2 is the lowest live seat", 12, 2, true, 3},
        {"seat 1 is out, the turn is at seat 1's number", 12, 1, true, 5},
        {"days pass per four turns, even with three seats left", 16, 2, true, 4},
        {"a turn count below one round keeps the first day", 2, 2, true, 1},
    };
    for (const Case& c : cases) {
        // No row computes 5, so a day that was left alone can be told from one that was worked
        // out.
        GameData.DayCount = 5;
        GameData.TurnCount = c.turnCount;
        GameData.CurPlayerNo = c.current;
        GameData.Status[0].Bankrupt = c.firstSeatBankrupt ? 1 : 0;
        AdvanceCalendar();
        EXPECT_EQ(GameData.DayCount, c.expectedDay) << c.what;
        EXPECT_EQ(GameData.Month, DateOfDay(GameData.DayCount).Month) << c.what;
    }
}

TEST_F(CalendarRules, ANewDayCountsTheEffectsDownOnceAndTheFirstTickIsANewDay) {
    // The record starts on day 1, so a LastDay of 0 makes the first tick a new day. Counters
    // already at 0 must stay there and not drop to -1.
    GameData.LastDay = 0;
    GameData.BankClosed = 1;
    GameData.StockMarketClosed = 0;
    GameData.Status[0].HalfPriceDays = 2;
    GameData.Status[1].TollFreeDays = 1;
    GameData.Status[2].Bankrupt = 1;  // bankrupt seats count down too
    GameData.Status[2].ExtraFloorDays = 3;
    GameData.Status[3].OwnerAsleepDays = 0;

    GameTick();
    EXPECT_EQ(GameData.LastDay, 1u);
    EXPECT_EQ(GameData.BankClosed, 0);
    EXPECT_EQ(GameData.StockMarketClosed, 0);
    EXPECT_EQ(GameData.Status[0].HalfPriceDays, 1);
    EXPECT_EQ(GameData.Status[1].TollFreeDays, 0);
    EXPECT_EQ(GameData.Status[2].ExtraFloorDays, 2);
    EXPECT_EQ(GameData.Status[3].OwnerAsleepDays, 0);

    GameTick();  // the same day again
    EXPECT_EQ(GameData.Status[0].HalfPriceDays, 1);
    EXPECT_EQ(GameData.Status[2].ExtraFloorDays, 2);
}

TEST_F(CalendarRules, ASleepingSeatLosesItsTurnAndWakesWhenTheLastSleepTurnIsCounted) {
    GameData.LastDay = 1;
    // Two sleep turns cost two turns. The first tick leaves 1 and shows the notice; the second
    // reaches 0 and wakes the seat without a notice, yet still ends the turn with a pause of 6.
    GameData.Status[0].SleepTurns = 2;
    GameData.Status[0].Asleep = 1;

    GameTick();
    EXPECT_EQ(GameData.Status[0].SleepTurns, 1);
    EXPECT_EQ(GameData.NextPlayerNo, 2);
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{6});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"『 Ann 』沉睡中!"});
    ASSERT_NE(TopBox(), nullptr);
    EXPECT_EQ(TopBox()->Countdown, 0) << "a person closes the notice with a click";

    // Seat 1's next turn, the pauses between left out.
    UI_Manage->Clear();
    GameData.NextPlayerNo = 1;
    // The first tick has already dealt with this turn, so the flag is cleared to let the next tick
    // treat it as a new one.
    GameData.TurnSettled = 0;
    GameTick();  // the last sleep turn
    EXPECT_EQ(GameData.Status[0].SleepTurns, 0);
    EXPECT_EQ(GameData.Status[0].Asleep, 0);
    EXPECT_EQ(GameData.Status[0].SkipArrival, 0) << "cleared again in the same tick";
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{6});
}

TEST_F(CalendarRules, ASleepingComputerGetsATimedNotice) {
    GameData.LastDay = 1;
    GameData.Players[0].Computer = 1;
    GameData.Status[0].ComputerSeat = 1;
    GameData.Status[0].SleepTurns = 3;
    GameData.Status[0].Asleep = 1;
    GameTick();
    ASSERT_NE(TopBox(), nullptr);
    // No person is there to click, so the notice needs a countdown to close by itself.
    EXPECT_GT(TopBox()->Countdown, 0);
}

TEST_F(CalendarRules, TheTurnSkipsASeatWhoseFigureIsGoneWithoutCountingATurn) {
    GameData.LastDay = 1;
    GameData.CurPlayerNo = 2;
    GameData.TurnCount = 5;
    // Seats 2 and 3 are out, so a single tick has to pass over both, from seat 2 to seat 4.
    GameData.Status[1].Bankrupt = 1;
    GameData.Status[2].Bankrupt = 1;
    GameTick();
    EXPECT_EQ(GameData.CurPlayerNo, 4);
    EXPECT_EQ(GameData.NextPlayerNo, 4);
    EXPECT_EQ(GameData.TurnCount, 5u);
}

}  // namespace
