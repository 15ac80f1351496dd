/*
 * Checks the decisions a computer seat makes on its turn: buying and building on land, the bank,
 * shares, the card shop, its cards and the casinos. Each test sets seat 2's money and the game
 * state around a threshold, calls one decision function directly and reads the outcome from
 * GameData and from the boxes and pauses on the UI stack. Decisions that depend on chance follow
 * the clock and RandSeed, which the tests fix or predict. Seat 2 is index 1 in the arrays, and
 * CurPlayerNo has to name it before a function that acts for the current seat.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "frame/random.h"
#include "game/boxes/msg_box_base.h"
#include "game/pauses/wait_time.h"
#include "game/rules/computer_players.h"
#include "market_fixture.h"
#include "platform/headless.h"

namespace {

using markettest::FourSeatGame;

// Seat 2, a computer seat from the start, has the turn.
class ComputerPlayer : public FourSeatGame {
protected:
    void SetUp() override {
        FourSeatGame::SetUp();
        GameData.CurPlayerNo = 2;
        GameData.NextPlayerNo = 3;
    }
    static T_PlayerData& Me() { return GameData.Players[1]; }
    // The cast is to a reference, so a backend other than the headless one throws at once instead
    // of leaving the clock unset.
    static void SetClock(uint32_t ms) {
        dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend()).SetClock(ms);
    }
    static size_t Boxes() { return Open<T_MsgBoxBase>().size(); }
};

TEST_F(ComputerPlayer, BuysAnEmptyPlotOnlyWithTenThousandToSpareAndMoreCashThanThePrice) {
    struct Case {
        int32_t cash, deposit;
        bool buys;
    };
    const int plot = FirstLand(ltLot);
    const int32_t price = GameData.Lands[plot].Price;
    // After paying, the first case has 1 + 9999 = 10000 left and buys; the second has 9999 and
    // does not. The third would keep 20000, but its cash only equals the price.
    const Case cases[] = {
        {price + 1, 9999, true},
        {price + 1, 9998, false},
        {price, 20000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deposit);
        Restart();
        // The turn is set again after each Restart, since the purchase is made for the current
        // seat.
        GameData.CurPlayerNo = 2;
        Me().Cash = c.cash;
        Me().Deposit = c.deposit;
        ComputerLandAction(1, plot, ltLot);
        EXPECT_EQ(GameData.Lands[plot].Owner, c.buys ? 2 : 0);
        EXPECT_EQ(Me().LandsOwned, c.buys ? 1 : 0);
        // Only the total is compared, in 64 bits, so the test does not fix how the price is split
        // between cash and deposit.
        EXPECT_EQ(int64_t{Me().Cash} + Me().Deposit, int64_t{c.cash} + c.deposit - (c.buys ? price : 0));
        EXPECT_EQ(Open<T_WaitTime>().size(), 1u) << "the turn ends either way";
        EXPECT_EQ(Boxes(), c.buys ? 1u : 0u);
    }
}

TEST_F(ComputerPlayer, BuildsAFloorOnlyWithMoreCashThanItCosts) {
    const int plot = FirstLand(ltLot);
    const int32_t cost = GameData.Lands[plot].BuildCost;
    for (const int32_t cash : {cost + 1, cost}) {
        SCOPED_TRACE(cash);
        Restart();
        GameData.CurPlayerNo = 2;
        T_LandData& land = GameData.Lands[plot];
        land.Owner = 2;
        land.Level = 1;
        GameData.Moves[1].Tile = static_cast<int16_t>(plot);
        Me().Cash = cash;
        // The deposit is the same in both cases, so the single unit of cash above the cost is what
        // decides.
        Me().Deposit = 10000;
        ComputerLandAction(1, plot, ltLot);
        const bool built = cash > cost;
        EXPECT_EQ(land.Level, built ? 2 : 1);
        // The floor ends the turn once more: two pauses, two turns counted.
        EXPECT_EQ(Open<T_WaitTime>().size(), built ? 2u : 1u);
    }
}

TEST_F(ComputerPlayer, BankSplitsCashAndDepositInHalves) {
    struct Case {
        int32_t cash, deposit;
        int16_t sleep;
        int32_t cashAfter, depositAfter;
    };
    // An odd total leaves the extra unit on the side that had less: 101 in cash becomes 50 in cash
    // and 51 in the deposit, and 101 in the deposit becomes the reverse.
    const Case cases[] = {
        {101, 0, 0, 50, 51},
        {0, 101, 0, 51, 50},
        {300, 300, 0, 300, 300},
        {1000, 0, 2, 1000, 0},  // asleep: no visit
    };
    for (const Case& c : cases) {
        Me().Cash = c.cash;
        Me().Deposit = c.deposit;
        GameData.Status[1].SleepTurns = c.sleep;
        UI_Manage->Clear();
        ComputerBank();
        EXPECT_EQ(Me().Cash, c.cashAfter) << c.cash << "/" << c.deposit;
        EXPECT_EQ(Me().Deposit, c.depositAfter) << c.cash << "/" << c.deposit;
        // A box opens only when money moved, so equal halves and a sleeping seat leave none.
        EXPECT_EQ(Boxes(), c.cash != c.cashAfter ? 1u : 0u);
    }
}

TEST_F(ComputerPlayer, BuysFallenSharesFromTheDepositAndSellsAtHalfAgainTheCost) {
    for (T_StockState& state : GameData.StockStates) {
        // Pricing all shares out of reach leaves share 3, set below, as the only one that can be
        // bought.
        state.Price = 1e9f;  // nothing cheap
    }
    GameData.Stocks[3].StartPrice = 5000;
    GameData.StockStates[3].Price = 4000.0f;  // fallen by exactly a fifth
    Me().Deposit = 30000;
    // Three times 10000 is exactly the deposit of 30000, and the budget needs the deposit to be
    // above it.
    Me().StockValue = 10000;  // not above three times: no budget
    ComputerStockTrade();
    EXPECT_EQ(Me().Holdings[3].Shares, 0);

    Me().Deposit = 33000;
    // Prices are kept in hundredths, so 4000 means 40 a share and 10000 / 40 = 250 shares. The
    // purchase takes the deposit from 33000 to 23000.
    Me().StockValue = 1000;  // budget (33000 - 3000) / 3 = 10000: 250 shares at 40
    GameData.Status[1].ComputerSeat = 0;
    ComputerStockTrade();
    EXPECT_EQ(Me().Holdings[3].Shares, 0) << "a seat handed over by a person never trades";
    GameData.Status[1].ComputerSeat = 1;
    ComputerStockTrade();
    EXPECT_EQ(Me().Holdings[3].Shares, 250);
    EXPECT_EQ(Me().Holdings[3].AvgCost, 4000);
    EXPECT_EQ(Me().Deposit, 23000);

    // Half again the cost of 40 is 60. The price is cut to whole units first, so 5999 counts as 59
    // and nothing is sold, while 6000 reaches 60 and the whole holding goes for 250 * 60 = 15000.
    GameData.StockStates[3].Price = 5999.0f;  // 59 < 60
    ComputerStockTrade();
    EXPECT_EQ(Me().Holdings[3].Shares, 250);
    GameData.StockStates[3].Price = 6000.0f;
    ComputerStockTrade();
    EXPECT_EQ(Me().Holdings[3].Shares, 0);
    EXPECT_EQ(Me().Holdings[3].AvgCost, 0);
    EXPECT_EQ(Me().Deposit, 23000 + 250 * 60);
}

TEST_F(ComputerPlayer, CardShopSellsTheCheapCardsAndBuysOnlyFromTheSecondLevelUp) {
    const int32_t held[] = {ckDice, ckLimitUp, ckStay, ckCasinoGreen, ckBuyLand};
    Me().CardCount = 5;
    std::memcpy(Me().Cards, held, sizeof held);
    Me().Cash = 1000000;
    GameData.GameLevel = 0;
    ComputerCardShop();
    // Dice, stay and green go (the last card moves into a sold card's place
    // and is not looked at again in that walk).
    int cheap = 0;
    for (int j = 0; j < Me().CardCount; ++j) {
        cheap += (Me().Cards[j] == ckDice || Me().Cards[j] == ckStay || Me().Cards[j] == ckCasinoGreen) ? 1 : 0;
    }
    // The count of cards sold is worked out from the hand, since either two or three may go.
    // Requiring cheap to equal 3 - sold then proves that no card outside the three cheap kinds was
    // sold.
    const int sold = 5 - Me().CardCount;
    EXPECT_GE(sold, 2);
    EXPECT_LE(sold, 3);
    EXPECT_EQ(cheap, 3 - sold);
    // Each sale brings at least 500 and less than 2000, so the bounds grow with the number sold.
    EXPECT_GE(Me().Cash, 1000000 + 500 * sold);
    EXPECT_LT(Me().Cash, 1000000 + 2000 * sold);
    for (int visit = 0; visit < 30; ++visit) {
        // Moving the clock between visits varies the shop's choices, so the result does not hang
        // on one lucky moment.
        SetClock(static_cast<uint32_t>(visit * 7));
        ComputerCardShop();
    }
    EXPECT_LE(Me().CardCount, 5 - sold) << "level 0 never buys";

    GameData.GameLevel = 2;
    for (int visit = 0; visit < 60; ++visit) {
        SetClock(static_cast<uint32_t>(visit * 7));
        ComputerCardShop();
    }
    EXPECT_GT(Me().CardCount, 0);
    EXPECT_LE(Me().CardCount, 8);
    for (int j = 0; j < Me().CardCount; ++j) {
        const int32_t kind = Me().Cards[j];
        // The final hand may hold only these kinds; dice and stay cards must be gone, and nothing
        // outside this list may have been bought.
        EXPECT_TRUE(kind == ckLimitUp || kind == ckLimitDown || kind == ckHibernate || kind == ckEqualWealth ||
                    kind == ckBuyLand || kind == ckCasinoGreen)
            << kind;
    }
}

TEST_F(ComputerPlayer, DecidesOnItsCardsOncePerTurnAndOnlyForItsOwnSeat) {
    Me().CardCount = 1;
    Me().Cards[0] = ckHibernate;
    Me().Holdings[0].Shares = 10;
    // Ten shares at 12.34 are worth 123.4, and the value is stored without the fraction, as 123.
    // Seeing it updated shows that the decision began by valuing the holdings.
    GameData.StockStates[0].Price = 1234.0f;
    ComputerUseCard(1);
    EXPECT_EQ(GameData.Status[1].CardDecided, 1);
    EXPECT_EQ(Me().StockValue, 123);

    // Setting Computer alone is not enough for the seat to decide on its cards.
    GameData.Players[0].Computer = 1;  // a person's seat handed over
    GameData.Players[0].CardCount = 1;
    GameData.Players[0].Cards[0] = ckHibernate;
    ComputerUseCard(0);
    EXPECT_EQ(GameData.Status[0].CardDecided, 0);
}

TEST_F(ComputerPlayer, CasinoResultsFollowTheClockAndTheJackpotOpensOnlyOnAWin) {
    Me().Role = 1;  // no luck bonus at the beginners' casino
    GameData.GameLevel = 2;
    GameData.Jackpot = 100;
    SetClock(1234);
    const int32_t cash = Me().Cash;
    ComputerLandAction(1, 0, ltCasinoBeginner);
    // 1234 % 300 is 34, so the result is 34 * 10 - 1000 = -660: a loss, which must leave the
    // jackpot unopened.
    EXPECT_EQ(Me().Cash - cash, (1234 % 300) * 10 - 1000);
    // The jackpot still grows by 0 to 299 from its 100.
    EXPECT_GE(GameData.Jackpot, 100);
    EXPECT_LT(GameData.Jackpot, 400);
    EXPECT_EQ(Open<T_WaitTime>().size(), 1u);

    // A jackpot above 2000 opens on a win when the draw ends in 49 or 99.
    uint32_t clock = 5000;
    // Looks for a clock value that gives both a win and the jackpot. Clocks 5000 to 5099 all win,
    // because their remainders by 300 run from 200 to 299, and they cover all endings from 00 to
    // 99, so the search ends within them whatever the draw is.
    for (;; ++clock) {
        // The draws are only a preview: the jackpot's number is the second one, so the first is
        // thrown away, and the seed is put back so that the casino draws the same numbers.
        const uint32_t seed = RandSeed;
        Random(1000);
        const int32_t jackpotDraw = Random(1000);
        RandSeed = seed;
        const bool win = (clock % 300) * 10 > 1000;
        if (win && ((jackpotDraw + clock) % 100 == 49 || (jackpotDraw + clock) % 100 == 99)) {
            break;
        }
    }
    SetClock(clock);
    GameData.Jackpot = 5000;
    const int32_t before = Me().Cash;
    ComputerCasinoLow(1, ltCasinoBeginner);
    EXPECT_EQ(Me().Cash - before, static_cast<int32_t>(clock % 300) * 10 - 1000 + 5000);
    // An opened jackpot starts again from 100.
    EXPECT_EQ(GameData.Jackpot, 100);

    struct Mid {
        int16_t level;
        int32_t win;
    };
    SetClock(1000003);  // mod 3 = 1, mod 4 = 3, mod 5 = 3, mod 6 = 1, mod 7 = 4, mod 8 = 3
    for (const Mid m : {Mid{0, 2000}, Mid{1, 2000}, Mid{2, 0}, Mid{3, 2000}, Mid{4, 1000}}) {
        GameData.GameLevel = m.level;
        const int32_t start = Me().Cash;
        ComputerCasinoMid(1, ltCasinoFirst);
        // The bonus is 1000003 % 3 = 1, times 1000, and it is added at each level; level 2 wins
        // nothing itself and so gains just 1000.
        EXPECT_EQ(Me().Cash - start, m.win + (1000003 % 3) * 1000) << m.level;  // role 1: bonus
    }
}

}  // namespace
