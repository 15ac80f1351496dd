#pragma once
// The stock screens over a started two-seat game on the first built board:
// the screen stack of the box tests (a stand-in board at the bottom, one
// frame per period of tick flag 8) with the built stock packages. Seat 1, a
// person, is current.

#include <gtest/gtest.h>

#include <vector>

#include "boxes_fixture.h"
#include "game/boxes/select_bargain.h"
#include "game/rules/stock_market_model.h"
#include "game/screens/stock.h"
#include "game/screens/stock_buy_sell.h"
#include "game/screens/stock_market.h"
#include "platform/files.h"

namespace stocktest {

class StockScreensTest : public boxes_test::ScreenTest {
protected:
    static constexpr int kStock = 3;  // the company the tests trade

    void SetUp() override {
        for (const char* file : {R"(data\dat\path01.dat)", R"(data\dat\stock.dat)", R"(data\Ani\Stock.Ani)",
                                 R"(data\Ani\SelectBargain.Ani)", R"(data\Ani\StockBuySell.Ani)"}) {
            ASSERT_TRUE(platform::FileExists(file)) << file << " is not built: the content builder failed";
        }
        EngineTest::SetUp();
        gametest::PrepareNewGame({.seats = {{0, false}, {1, true}}});
        ControllerLinks.SetUpNewMarket = SetUpNewMarket;
        MakeController().StartGame(0);
        StartScreens();
        GameData.CurPlayerNo = 1;
        GameData.StockStates[kStock].Price = 1234.0f;
        Seat().Cash = 777;
        Seat().Deposit = 100000;
        for (T_StockHolding& holding : Seat().Holdings) {
            holding.Shares = 0;
            holding.AvgCost = 0;
        }
    }

    static T_PlayerData& Seat() { return GameData.Players[0]; }
    static T_StockHolding& Holding() { return Seat().Holdings[kStock]; }

    // A click in the middle of a market row.
    void ClickRow(int row) {
        Headless().QueueClick(400, 104 + 24 * row + 11);
        Frame();
    }

    // From the open market: the row, then buy or sell; the keypad is on top.
    T_StockBuySell* OpenKeypadOn(int row, bool buy) {
        ClickRow(row);
        auto* box = TopAs<T_SelectBargain>();
        EXPECT_NE(box, nullptr);
        if (box == nullptr) {
            return nullptr;
        }
        ClickPicture(buy ? box->BuyPic : box->SellPic, 240, 224);
        Frame();
        EXPECT_EQ(Top(), StockBuySell);
        return StockBuySell;
    }

    void Key(const T_StockBuySell& keypad, T_KeypadKey key) {
        ClickPicture(keypad.KeyPic(key), keypad.PanelX, keypad.PanelY);
        Frame();
    }

    // Types the keys and confirms: a whole trade from the open market.
    void TradeOn(int row, bool buy, const std::vector<T_KeypadKey>& keys) {
        T_StockBuySell* keypad = OpenKeypadOn(row, buy);
        ASSERT_NE(keypad, nullptr);
        for (const T_KeypadKey key : keys) {
            Key(*keypad, key);
        }
        ClickPicture(keypad->ConfirmLitPic, keypad->PanelX, keypad->PanelY);
        Frame();
        EXPECT_EQ(StockBuySell, nullptr);
        EXPECT_EQ(Top(), StockMarket);
    }
};

}  // namespace stocktest
