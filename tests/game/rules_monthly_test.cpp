/*
 * Checks the monthly interest payment and the money given or taken on the start square. The tests
 * write the global GameData directly, call MonthlyInterest or StartTileBonus, then compare
 * balances and box texts. Table rows share GameData and the UI stack, so the loops set the fields
 * they depend on and clear the screens between rows.
 */
#include <gtest/gtest.h>

#include "game/rules/monthly.h"
#include "game/rules/turn_machine.h"
#include "game/screens/month_top.h"
#include "platform/headless.h"
#include "rules_fixture.h"

namespace {

class MonthlyRules : public rulestest::RulesTest {};

TEST_F(MonthlyRules, InterestIsPaidOnceInEveryMonthFromTheSecondOnEvenWhenItsFirstIsSkipped) {
    struct Case {
        const char* what;
        uint32_t dayCount;
        uint32_t lastPaid;
        bool pays;
    };
    // Days count from 1, so day 32 is 1 February and, with 28 days in February, day 60 is 1 March.
    // A new month alone is not enough: day 60 pays after day 33, a gap of 27 days, but not after
    // day 50, a gap of 10.
    const Case cases[] = {
        {"the first day of the game", 1, 0, false},
        {"31 January, the first month", 31, 0, false},
        {"1 February 1000", 32, 0, true},
        {"2 February 1000, its 1st skipped", 33, 0, true},
        {"the same 1st again", 32, 32, false},
        {"later in the month paid on its 2nd", 40, 33, false},
        {"1 March, 28 days after the last payment", 60, 32, true},
        {"2 March, 1 March skipped", 61, 32, true},
        {"1 March, paid late on 2 February", 60, 33, true},
        {"1 January 1001, a new year", 366, 335, true},
        {"1 January 1001, paid on 1 January 1000 of a loaded game", 366, 1, true},
        {"a new month only 10 days after a payment", 60, 50, false},
        {"day 0", 0, 0, false},
    };
    for (const Case& c : cases) {
        GameData.DayCount = c.dayCount;
        const GameDate date = DateOfDay(c.dayCount);
        GameData.Year = date.Year;
        GameData.Month = date.Month;
        GameData.Day = date.Day;
        GameData.LastInterestDay = c.lastPaid;
        GameData.Players[0].Deposit = 10000;
        EXPECT_EQ(MonthlyInterest(), c.pays ? 0 : -1) << c.what;
        // The rate is at least 5 per cent whatever the clock says, so a payment on 10000 must
        // change the deposit.
        EXPECT_EQ(GameData.Players[0].Deposit != 10000, c.pays) << c.what;
        // A paying row can leave the ranking lying over its notice; both must go before the next
        // row runs.
        if (MonthTop != nullptr) {
            CloseMonthTop();
        }
        UI_Manage->Clear();
    }
}

TEST_F(MonthlyRules, InterestFollowsTheClockAndListsEverySeatStillInTheGame) {
    GameData.DayCount = 32;
    GameData.Day = 1;
    GameData.Players[0].Deposit = 10000;
    GameData.Players[1].Deposit = 0;
    GameData.Players[2].Deposit = -1000;
    GameData.Status[3].Bankrupt = 1;
    GameData.Players[3].Deposit = 5000;
    // 1234 ms: the index rises by (1234 mod 20 + 1) / 100, the rate is
    // 1234 mod 10 + 5 per cent.
    platform::CurrentHeadless()->SetClock(1234);

    ASSERT_EQ(MonthlyInterest(), 0);
    EXPECT_FLOAT_EQ(GameData.PriceIndex, 1.15f);
    // The stored day is what stops a second payment in the same month, as in the 32 and 32 row
    // above.
    EXPECT_EQ(GameData.LastInterestDay, 32u);
    // 9 per cent of 10000 is 900; the same rate on -1000 adds -90.
    EXPECT_EQ(GameData.Players[0].Deposit, 10900);
    EXPECT_EQ(GameData.Players[1].Deposit, 0);
    EXPECT_EQ(GameData.Players[2].Deposit, -1090) << "a debt grows";
    EXPECT_EQ(GameData.Players[3].Deposit, 5000) << "bankrupt seats earn nothing";
    // Bob's empty deposit is still listed with 0, while the bankrupt fourth seat gets no lines.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "    銀行發放利息\\n利率 『 9 』% \\n"
                              "『 Ann 』\\n    存款增加『 900 』\\n"
                              "『 Bob 』\\n    存款增加『 0 』\\n"
                              "『 Cid 』\\n    存款增加『 -90 』\\n"});
    if (MonthTop != nullptr) {
        EXPECT_EQ(Stack().front(), MonthTop) << "the ranking lies over the notice";
        CloseMonthTop();
    }
}

TEST_F(MonthlyRules, TheStartSquarePaysBySubsidyLevelAndBoardOrTaxesAtTheHardestLevel) {
    struct Case {
        const char* what;
        int16_t level;
        uint8_t map;
        int32_t cash;
        int32_t deposit;
        int16_t tile;
        uint32_t day;
        int32_t expectedCash;
        const char* text;  // nullptr: nothing shown
    };
    // The level 4 rows fit cash plus deposit over 1000, cut toward zero: (500 + 1000000) / 1000
    // gives 1000, so cash falls to -500. With debts, (-5000 - 10999) / 1000 gives -15, and taking
    // that away raises cash from -5000 to -4985.
    const Case cases[] = {
        {"level 0, first board", 0, 1, 100, 0, 0, 2, 3600, "童話王國獎勵民間企業投資\\n贊助『 3500 』投資金"},
        {"level 0, second board", 0, 2, 100, 0, 0, 2, 7100, "童話王國獎勵民間企業投資\\n贊助『 7000 』投資金"},
        {"level 3, second board", 3, 2, 100, 0, 0, 2, 1100, "童話王國獎勵民間企業投資\\n贊助『 1000 』投資金"},
        {"level 4 takes a tax larger than the cash", 4, 1, 500, 1000000, 0, 2, -500,
         "童話王國徵收 1/1000 的營業稅\\n繳納『 1000 』稅金"},
        {"level 4 with debts pays the seat", 4, 1, -5000, -10999, 0, 2, -4985,
         "童話王國徵收 1/1000 的營業稅\\n繳納『 15 』稅金"},
        {"the first day pays nothing", 0, 1, 100, 0, 0, 1, 100, nullptr},
        {"another land pays nothing", 0, 1, 100, 0, 3, 9, 100, nullptr},
    };
    for (const Case& c : cases) {
        // A box left from the row before would show up in BoxTexts and break the exact comparison.
        UI_Manage->Clear();
        GameData.GameLevel = c.level;
        GameData.MapNo = c.map;
        GameData.Players[0].Cash = c.cash;
        GameData.Players[0].Deposit = c.deposit;
        GameData.Moves[0].Tile = c.tile;
        GameData.DayCount = c.day;
        StartTileBonus();
        EXPECT_EQ(GameData.Players[0].Cash, c.expectedCash) << c.what;
        EXPECT_EQ(GameData.Players[0].Deposit, c.deposit) << c.what << ": the deposit is never touched";
        if (c.text == nullptr) {
            EXPECT_TRUE(BoxTexts().empty()) << c.what;
        } else {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.text}) << c.what;
        }
    }
}

}  // namespace
