/*
 * Plays CheckGameState() tick by tick on a four-seat game and checks how a seat in deficit is
 * wound up and when the game itself stops. Each test writes the global GameData record, makes the
 * call, then reads back shares, land owners, bankruptcy flags and open windows. A result of
 * kTickTaken means the tick was used up, while 0 lets it go on. Since the record is global, the
 * tests that loop over cases call Restart() first in each. Land owners are numbered from 1, but
 * Players and Status are indexed from 0, so seat 2 is Players[1].
 */
#include <gtest/gtest.h>

#include "game/boxes/msg_box_base.h"
#include "game/rules/end_of_game.h"
#include "game/screens/month_top.h"
#include "game/screens/win_lose.h"
#include "market_fixture.h"

namespace {

using markettest::FourSeatGame;

class EndOfGame : public FourSeatGame {
protected:
    // Seat 2 owns a golden-area plot without a building and, further on, an
    // ordinary plot with two floors, and 100 shares of company 0.
    void GiveSeat2Property() {
        gold_ = FirstLand(ltGoldLot);
        // Searching on from gold_ + 1 keeps gold_ below lot_, so a sale in board order reaches the
        // golden plot first.
        lot_ = FirstLand(ltLot, gold_ + 1);
        for (const int k : {gold_, lot_}) {
            GameData.Lands[k].Owner = 2;
        }
        GameData.Lands[lot_].Level = 2;
        // LandsOwned is a count kept beside the Owner fields, so it has to be set by hand to agree
        // with the two plots.
        GameData.Players[1].LandsOwned = 2;
        GameData.Players[1].Holdings[0].Shares = 100;
        GameData.StockStates[0].Price = 2000.0f;  // 20 a share: 2000 for the holding
    }
    // The expected proceeds are eight tenths of the price plus one build cost, although the plot
    // has no building. Multiplying before dividing drops the fraction once, at the end: a sum of
    // 1505 gives 12040 / 10 = 1204.
    int32_t GoldValue() const {
        const T_LandData& land = GameData.Lands[gold_];
        return (land.Price + land.BuildCost) * 8 / 10;
    }
    int32_t LotValue() const {
        const T_LandData& land = GameData.Lands[lot_];
        // The 2 is the level set in GiveSeat2Property(). It is written out because the sale has
        // already reset Level to 0 when the test calls this.
        return (2 * land.BuildCost + land.Price) * 8 / 10;
    }
    // Takes the zero-based index. The deposit is emptied so that it cannot cover the debt in place
    // of the property.
    static void InDeficitBy(int seat, int32_t amount) {
        GameData.Players[seat].Cash = -amount;
        GameData.Players[seat].Deposit = 0;
    }

    // Indexes into GameData.Lands, meaningful once GiveSeat2Property() has run.
    int gold_ = 0;
    int lot_ = 0;
};

TEST_F(EndOfGame, ADeficitSellsSharesThenLandsInBoardOrderOnePerTickThenBankrupts) {
    struct Case {
        const char* name;
        int32_t deficitBeyondShares;  // 0: the shares cover it
        int sales;                    // auctions before the seat is settled
        bool bankrupt;
    };
    const Case cases[] = {
        {"shares cover it", 0, 1, false},
        {"the first land covers it", 1, 2, false},
        {"nothing covers it", 1000000, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        GiveSeat2Property();
        // The shares bring exactly 2000. With 0 beyond that the seat ends at 0, which counts as
        // covered; with 1 it is still short by 1 and the golden plot goes too; with 1000000 both
        // plots are not enough.
        InDeficitBy(1, 2000 + c.deficitBeyondShares);
        const int64_t before = Wealth(1);

        ASSERT_EQ(CheckGameState(), kTickTaken);
        EXPECT_EQ(GameData.Players[1].Holdings[0].Shares, 0);
        EXPECT_EQ(Wealth(1), before + 2000);
        EXPECT_EQ(Open<T_MsgBoxBase>().size(), 1u);
        UI_Manage->Clear();
        if (c.sales >= 2) {
            ASSERT_EQ(CheckGameState(), kTickTaken);
            EXPECT_EQ(GameData.Lands[gold_].Owner, 0);
            EXPECT_EQ(GameData.Lands[lot_].Owner, 2);
            EXPECT_EQ(Wealth(1), before + 2000 + GoldValue());
            UI_Manage->Clear();
        }
        if (c.sales >= 3) {
            ASSERT_EQ(CheckGameState(), kTickTaken);
            EXPECT_EQ(GameData.Lands[lot_].Owner, 0);
            EXPECT_EQ(GameData.Lands[lot_].Level, 0);
            EXPECT_EQ(GameData.Players[1].LandsOwned, 0);
            EXPECT_EQ(Wealth(1), before + 2000 + GoldValue() + LotValue());
            UI_Manage->Clear();
        }
        // Cards are handed out just before the last check, to show that bankruptcy takes them and
        // a solvent seat keeps all three.
        GameData.Players[1].CardCount = 3;
        // The bankruptcy notice stands over the board and ends the tick.
        EXPECT_EQ(CheckGameState(), c.bankrupt ? kTickTaken : 0);
        EXPECT_EQ(GameData.Status[1].Bankrupt != 0, c.bankrupt);
        EXPECT_EQ(GameData.Players[1].CardCount, c.bankrupt ? 0 : 3);
        EXPECT_EQ(Open<T_WinLose>().size(), c.bankrupt ? 1u : 0u);
        EXPECT_EQ(CheckGameState(), 0) << "a settled seat is left alone";
    }
}

// Every case ends the tick: the game ends, or a seat's shares are auctioned.
TEST_F(EndOfGame, TheEndsOfAGameStopOrLetTheAuctionsRun) {
    struct Case {
        const char* name;
        // A limit of 0 means none. Otherwise the day count must exceed it: 101 of 100 ends the
        // game, 100 of 100 does not.
        uint32_t dayLimit, dayCount;
        bool personOut, othersOut;
        bool auction;
        bool ranking;
    };
    const Case cases[] = {
        {"no person's seat left: game over", 0, 50, true, false, false, false},
        {"one seat left: the winner, and the checks go on", 0, 50, false, true, true, false},
        {"day limit passed: final ranking", 100, 101, false, false, false, true},
        {"on the last day: play goes on", 100, 100, false, false, true, false},
        {"no day limit", 0, 5000, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        GameData.DayLimit = c.dayLimit;
        GameData.DayCount = c.dayCount;
        GameData.Status[0].Bankrupt = c.personOut ? 1 : 0;
        for (int seat = 1; seat < 4; ++seat) {
            GameData.Status[seat].Bankrupt = c.othersOut ? 1 : 0;
        }
        // A seat with shares in deficit shows whether the auctions ran.
        const int debtor = c.personOut ? 2 : 0;
        // The debtor must still be in play: index 0 is bankrupt when the person is out, so index 2
        // takes its place there.
        GameData.Players[debtor].Holdings[0].Shares = 10;
        InDeficitBy(debtor, 1);
        EXPECT_EQ(CheckGameState(), kTickTaken);
        EXPECT_EQ(GameData.Players[debtor].Holdings[0].Shares == 0, c.auction);
        EXPECT_EQ(MonthTop != nullptr, c.ranking);
    }
}

TEST_F(EndOfGame, ASeatHandedToTheComputerStillCountsAsAPerson) {
    GameData.Players[0].Computer = 1;
    GameData.Players[2].Holdings[0].Shares = 10;
    InDeficitBy(2, 1);
    EXPECT_EQ(CheckGameState(), kTickTaken);
}

TEST_F(EndOfGame, WhenTheLastSeatFallsTooTheRulesStandStill) {
    for (int seat = 1; seat < 4; ++seat) {
        GameData.Status[seat].Bankrupt = 1;
    }
    // Seat 1 falls in the first tick without a sale. With no seat left, the second call still
    // takes the tick instead of returning 0.
    InDeficitBy(0, 1);
    EXPECT_EQ(CheckGameState(), kTickTaken);
    EXPECT_NE(GameData.Status[0].Bankrupt, 0);
    EXPECT_EQ(CheckGameState(), kTickTaken);
}

// Not one share fits the seat's money (a price far beyond the stock table's):
// the court goes on to the lands and the bankruptcy; the shares stay.
TEST_F(EndOfGame, SharesNoMoneyCanTakeLeaveTheLandsAndTheBankruptcyToCome) {
    GiveSeat2Property();
    // A price of 2000 is 20 a share, so this one makes a share worth 1e13, far beyond the
    // 2147483647 that a 32-bit amount can hold.
    GameData.StockStates[0].Price = 1e15f;
    InDeficitBy(1, 1000000);
    // Three ticks are the golden plot, the ordinary plot and the bankruptcy; no tick is spent on
    // the shares.
    for (int tick = 0; tick < 3; ++tick) {
        ASSERT_EQ(CheckGameState(), kTickTaken) << tick;
        EXPECT_EQ(GameData.Players[1].Holdings[0].Shares, 100) << tick;
        UI_Manage->Clear();
    }
    EXPECT_EQ(GameData.Lands[gold_].Owner, 0);
    EXPECT_EQ(GameData.Lands[lot_].Owner, 0);
    EXPECT_NE(GameData.Status[1].Bankrupt, 0);
}

TEST_F(EndOfGame, ALandCountWithoutLandsStillEndsInBankruptcy) {
    // No land is given to owner 4 here, so the count promises plots that a search cannot find. The
    // check must reach the bankruptcy in the same tick.
    GameData.Players[3].LandsOwned = 2;
    InDeficitBy(3, 1);
    EXPECT_EQ(CheckGameState(), kTickTaken);
    EXPECT_NE(GameData.Status[3].Bankrupt, 0);
}

}  // namespace
