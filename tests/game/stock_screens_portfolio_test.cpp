// The portfolio: opened by the board's stock button, it stores the share
// value and goes on any click, which nothing beneath it sees.

#include "game/screens/game_play.h"
#include "stock_screens_fixture.h"

namespace stocktest {
namespace {

using PortfolioTest = StockScreensTest;

TEST_F(PortfolioTest, TheStockButtonOpensItOnceAndAClickAnywhereClosesIt) {
    const T_GamePlayLinks savedLinks = GamePlayLinks;
    InstallScreenLinks();
    const T_GamePlayLinks installed = GamePlayLinks;
    GamePlayLinks = savedLinks;
    ControllerLinks = T_ControllerLinks{};
    ASSERT_EQ(installed.OpenStock, &OpenStock);
    GameData.StockStates[kStock].Price = 1250.0f;
    Holding().Shares = 10;
    Seat().StockValue = 0;

    installed.OpenStock();
    installed.OpenStock();
    ASSERT_NE(Stock, nullptr);
    EXPECT_EQ(ObjectCount(), 2);
    Frames(5);
    EXPECT_EQ(Seat().StockValue, 125);
    EXPECT_EQ(Top(), Stock);

    Headless().QueueClick(100, 100);
    Frame();
    EXPECT_EQ(Stock, nullptr);
    EXPECT_EQ(LeftUpAfterRun, 0);
    Frame();
    EXPECT_EQ(floor_->ClicksSeen, 0);
}

TEST_F(PortfolioTest, ASeatWithoutSharesHasAShareValueOfZero) {
    Seat().StockValue = 4321;
    OpenStock();
    Frame();
    EXPECT_EQ(Seat().StockValue, 0);
}

}  // namespace
}  // namespace stocktest
