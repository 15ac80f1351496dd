/*
 * Checks the monthly ranking on a real four-seat board: the order of the seats, the wealth it is
 * based on, and how the podium closes. Constructing the screen object already adds up the totals,
 * sorts them and sets the leader, so the record must be filled in first. The podium tests open it
 * through its show function and run frames by hand, setting the tick flag and the click
 * themselves.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "game/screens/month_top.h"
#include "market_fixture.h"

namespace {

using markettest::FourSeatGame;

class MonthRanking : public FourSeatGame {};

TEST_F(MonthRanking, HigherTotalsRiseAndAZeroTotalSinksBelowEvenADebt) {
    struct Case {
        std::array<int64_t, 4> totals;
        std::array<int32_t, 4> order;  // 0-based seats, first place first
    };
    const Case cases[] = {
        {{30000, 50000, 50000, 0}, {1, 2, 0, 3}},
        // The exchange passes, not the seat order, settle equal totals.
        {{30000, 50000, 50000, 60000}, {3, 2, 1, 0}},
        {{0, -5000, 0, 0}, {1, 0, 2, 3}},
        {{-100, 0, 20, -300}, {2, 0, 3, 1}},
    };
    T_MonthTop top;
    for (const Case& c : cases) {
        top.Totals = c.totals;
        // The sort rearranges the order it finds, so each case has to start from the plain seat
        // order.
        top.Order = {0, 1, 2, 3};
        top.SortRanking();
        EXPECT_EQ(top.Order, c.order) << c.totals[0] << " " << c.totals[1] << " " << c.totals[2];
    }
}

TEST_F(MonthRanking, TotalsCountCashDepositSharesAndLandsAndNameTheLeader) {
    for (T_PlayerData& player : GameData.Players) {
        player.Cash = 1000;
        player.Deposit = 0;
    }
    const int gold = FirstLand(ltGoldLot);
    const int lot = FirstLand(ltLot);
    // Owners count from 1 but players from 0, so owner 3 is Players[2], the seat expected to lead.
    GameData.Lands[gold].Owner = 3;  // no building: still price plus building cost
    GameData.Lands[lot].Owner = 3;
    GameData.Lands[lot].Level = 2;
    // 3 shares at 33.33: 99.99, truncated once over the whole sum.
    GameData.StockStates[0].Price = 3333.0f;
    GameData.Players[3].Holdings[0].Shares = 3;
    GameData.Players[3].Deposit = 10;

    const T_LandData& g = GameData.Lands[gold];
    const T_LandData& l = GameData.Lands[lot];
    const int32_t seat3 = 1000 + g.Price + g.BuildCost + l.Price + 2 * l.BuildCost;
    T_MonthTop top;
    EXPECT_EQ(top.Order[0], 2);
    // Totals are held by place after the sort, so index 0 is the leader's wealth and not the first
    // seat's.
    EXPECT_EQ(top.Totals[0], seat3);
    EXPECT_EQ(TopPlayer, 2);
    EXPECT_EQ(GameData.Players[3].StockValue, 99);
    // 1000 in cash, 10 on deposit and 99 for the shares.
    EXPECT_EQ(top.Totals[1], 1109);
    EXPECT_EQ(top.Order[1], 3);
}

TEST_F(MonthRanking, WithoutATalkThePodiumClosesAfterItsTicksOrAClick) {
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "ticks");
        Restart();
        int closed = 0;
        ShowMonthTop(6, T_UI_Event(), T_UI_Event([&closed] { ++closed; }));
        ASSERT_NE(MonthTop, nullptr);
        // A second podium is refused while one is open. Had its event run, the count would be off
        // by 100.
        ShowMonthTop(6, T_UI_Event(), T_UI_Event([&closed] { closed += 100; }));  // dropped
        uint8_t* ticks = zo_Get_Tick_Data();
        int frames = 0;
        // The cap of 20 frames ends the loop if the podium never closes, so the test fails instead
        // of hanging.
        while (MonthTop != nullptr && frames < 20) {
            ticks[8] = 1;
            GData.LeftUp = click ? 1 : 0;
            UI_Manage->Run();
            ++frames;
        }
        ticks[8] = 0;
        EXPECT_EQ(MonthTop, nullptr);
        EXPECT_EQ(frames, click ? 1 : 6);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(MonthRanking, PaintedUnderTheTalkItNeitherCountsDownNorTakesTheClick) {
    ShowMonthTop(6, T_UI_Event(), T_UI_Event());
    ASSERT_NE(MonthTop, nullptr);
    // Tick and click are both pending during the draw. The time left must stay at 6, and the click
    // must remain for the screen on top.
    zo_Get_Tick_Data()[8] = 1;
    GData.LeftUp = 1;
    MonthTop->DrawAsBackground();
    zo_Get_Tick_Data()[8] = 0;
    ASSERT_NE(MonthTop, nullptr);
    EXPECT_EQ(MonthTop->TimeLeft, 6);
    EXPECT_EQ(GData.LeftUp, 1);
}

}  // namespace
