// The stock market screen: lit rows, the stored share value, the way in from
// the market question and the way out by the quit button.

#include <cstdio>
#include <filesystem>
#include <string>

#include "frame/global_data.h"
#include "game/boxes/msg_box.h"
#include "game/rules/turn_machine.h"
#include "platform/text_encoding.h"
#include "stock_screens_fixture.h"

namespace stocktest {
namespace {

using MarketTest = StockScreensTest;

// Rows are 24 pixels high and start at y 104; the sample sits 2 pixels below a row's top, at x
// 330. Row 2 is read at y 104 + 48 + 2 = 154.
uint16_t RowPixel(int row) { return GData.BackBuffer[(104 + 24 * row + 2) * GData.ScreenW + 330]; }

TEST_F(MarketTest, TheHoveredRowIsLitAndTheSelectedRowStaysLit) {
    OpenStockMarket();
    Headless().QueueMouseMove(100, 300);  // over no row
    Frame();
    // The unlit colours are taken first, with the pointer off the rows, because the later checks
    // compare against them.
    const uint16_t plain2 = RowPixel(2);
    const uint16_t plain5 = RowPixel(5);

    // y 157 falls in row 2, which spans 152 to 175.
    Headless().QueueMouseMove(400, 104 + 24 * 2 + 5);
    Frame();
    EXPECT_NE(RowPixel(2), plain2);
    EXPECT_EQ(RowPixel(5), plain5);

    // Choose row 5, then leave the keypad without trading.
    T_StockBuySell* keypad = OpenKeypadOn(5, true);
    ASSERT_NE(keypad, nullptr);
    ClickPicture(keypad->CancelLitPic, keypad->PanelX, keypad->PanelY);
    Frame();
    ASSERT_EQ(Top(), StockMarket);
    EXPECT_EQ(StockMarket->Selected, 5);
    // With the pointer away again, row 5 can be lit only by the selection and not by hovering.
    Headless().QueueMouseMove(100, 300);
    Frame();
    EXPECT_EQ(RowPixel(2), plain2);
    EXPECT_NE(RowPixel(5), plain5);
}

TEST_F(MarketTest, TheShareValueIsStoredEveryFrameAlsoUnderTheKeypad) {
    // 3 shares at 33.33 and none elsewhere: 99.99, stored truncated.
    GameData.StockStates[0].Price = 3333.0f;
    Seat().Holdings[0].Shares = 3;
    // A value the sum cannot give, so the 99 below must have been written by opening the market.
    Seat().StockValue = -1;
    OpenStockMarket();
    EXPECT_EQ(Seat().StockValue, 99);

    T_StockBuySell* keypad = OpenKeypadOn(kStock, true);
    ASSERT_NE(keypad, nullptr);
    // Changed while the keypad is on top, so a new total proves the market beneath still runs: 30
    // * 33.33 = 999.9, stored as 999.
    Seat().Holdings[0].Shares = 30;
    Frame();
    EXPECT_EQ(Seat().StockValue, 999);
}

// CurPlayerNo counts from 1 while Players counts from 0, so 0 has no record to point at; 5 must be
// treated as no seat too. The keypad still opens, but its cap is 0, so even Max leaves the entry
// empty and confirming merely closes it.
TEST_F(MarketTest, WithoutACurrentSeatNothingIsShownOrTraded) {
    for (const int16_t seat : {0, 5}) {
        SCOPED_TRACE(seat);
        GameData.CurPlayerNo = seat;
        OpenStockMarket();
        T_StockBuySell* keypad = OpenKeypadOn(kStock, true);
        ASSERT_NE(keypad, nullptr);
        Key(*keypad, T_KeypadKey::Max);
        EXPECT_EQ(keypad->Entry.Amount, 0);
        ClickPicture(keypad->ConfirmLitPic, keypad->PanelX, keypad->PanelY);
        Frame();
        EXPECT_EQ(StockBuySell, nullptr);
        CloseStockMarket();
    }
    // Looks at every seat, as a trade with no valid seat could have landed on another player's
    // record.
    for (const T_PlayerData& player : GameData.Players) {
        EXPECT_EQ(player.Holdings[kStock].Shares, 0);
    }
    EXPECT_EQ(Seat().Deposit, 100000);
}

TEST_F(MarketTest, TheMarketQuestionOpensItAndTheQuitButtonLeavesWithTheRowCleared) {
    int land = -1;
    // The land < 0 condition ends the search at the first stock market on the path.
    for (int k = 0; k < GameData.LandCount && land < 0; ++k) {
        if (GameData.Lands[k].LandType == ltStockMarket) {
            land = k;
        }
    }
    ASSERT_GE(land, 0) << "the first board has no stock market";
    // The question depends on where the seat stands, so seat 1 is put on the market's tile, and
    // the market is marked open, before asking.
    GameData.Moves[0].Tile = static_cast<int16_t>(land);
    GameData.StockMarketClosed = 0;
    AskEnterFacility();
    auto* question = TopAs<T_MsgBox>();
    ASSERT_NE(question, nullptr);
    ClickPicture(question->OkLitPic, question->X + 224, question->Y + 80);
    Frame();
    ASSERT_NE(StockMarket, nullptr);
    EXPECT_EQ(Top(), StockMarket);
    EXPECT_EQ(StockMarket->Selected, -1);

    // Picks row 4 and cancels, so a selection is in place when the quit button is pressed;
    // otherwise the -1 after reopening would prove nothing.
    OpenKeypadOn(4, false);
    ClickPicture(StockBuySell->CancelLitPic, StockBuySell->PanelX, StockBuySell->PanelY);
    Frame();
    ClickPicture(GameMain->QuitPics[0], 0, 544);
    Frame();
    EXPECT_EQ(StockMarket, nullptr);
    EXPECT_EQ(Top(), floor_);

    OpenStockMarket();
    ASSERT_NE(StockMarket, nullptr);
    EXPECT_EQ(StockMarket->Selected, -1);
}

// Writes preview/stock_bargain.png, stock_market.png and stock_keypad.png
// for people to look at.
TEST_F(MarketTest, Preview) {
    const char* names[] = {"小矮人鋼鐵", "國王積電", "人魚電器", "小豬水泥", "灰姑娘紡織", "小木偶家電",
                           "機器人電器", "稻草人電子", "火柴基金", "童話銀行", "海盜銀行", "睡美人證卷"};
    for (int k = 0; k < kTradedStocks; ++k) {
        // The literals are UTF-8 and are turned into Big5 before they go into the record; snprintf
        // cuts a name that is too long and still ends it with a zero.
        const std::string name = platform::Utf8ToBig5(names[k]);
        std::snprintf(Seat().Holdings[k].StockName, sizeof Seat().Holdings[k].StockName, "%s", name.c_str());
    }
    Holding().Shares = 1200;
    Holding().AvgCost = 1180;
    Seat().Holdings[7].Shares = 300;
    Seat().Holdings[7].AvgCost = 4012;
    GameData.StockStates[5].Change = 0;
    std::filesystem::create_directories("preview");

    OpenStockMarket();
    ClickRow(kStock);
    auto* box = TopAs<T_SelectBargain>();
    ASSERT_NE(box, nullptr);
    // Hovers 10 pixels inside the buy picture without clicking: the box's corner plus the
    // picture's own offset gives its place on screen.
    Headless().QueueMouseMove(240 + box->BuyPic->OwnX + 10, 224 + box->BuyPic->OwnY + 10);
    Frame();
    // The PNG is written from the last presented frame, so the back buffer has to be presented
    // first.
    PresentBuffer(GData.BackBuffer, GData.ScreenW, GData.ScreenH);
    EXPECT_TRUE(Headless().WriteLastFramePng("preview/stock_bargain.png"));
    ClickPicture(box->SellPic, 240, 224);
    Frame();
    ClickPicture(StockBuySell->CancelLitPic, StockBuySell->PanelX, StockBuySell->PanelY);
    Frame();
    // Hovers row 8 while row 3 stays selected, so the picture shows both kinds of lit row.
    Headless().QueueMouseMove(400, 104 + 24 * 8 + 5);
    Frame();
    PresentBuffer(GData.BackBuffer, GData.ScreenW, GData.ScreenH);
    EXPECT_TRUE(Headless().WriteLastFramePng("preview/stock_market.png"));

    T_StockBuySell* keypad = OpenKeypadOn(kStock, true);
    ASSERT_NE(keypad, nullptr);
    // Enters 200 shares, which cost 2468 at 12.34 and so stay well under the deposit of 100000.
    Key(*keypad, T_KeypadKey::Digit2);
    Key(*keypad, T_KeypadKey::DoubleZero);
    Headless().QueueMouseMove(keypad->PanelX + 100, keypad->PanelY + 240);  // over 2
    Frame();
    PresentBuffer(GData.BackBuffer, GData.ScreenW, GData.ScreenH);
    EXPECT_TRUE(Headless().WriteLastFramePng("preview/stock_keypad.png"));
}

}  // namespace
}  // namespace stocktest
