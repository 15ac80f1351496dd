// The trading keypad: the entry rules, trades through the keys and the caps
// on what can be bought or sold.

#include <limits>
#include <vector>

#include "stock_screens_fixture.h"

namespace stocktest {
namespace {

constexpr int k00 = T_StockBuySell::kDoubleZeroKey;
constexpr int kC = T_StockBuySell::kClearKey;
constexpr int kBack = T_StockBuySell::kBackspaceKey;
constexpr int kMax = T_StockBuySell::kMaxKey;

TEST(KeypadEntry, KeysBuildTheNumberWithinTheLimit) {
    constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* what;
        int32_t limit;
        std::vector<int> keys;
        std::vector<int32_t> amounts;  // after each key
    };
    const Case cases[] = {
        {"digits append, 00 appends two zeros, backspace drops one", 100000, {1, 2, 3, k00, kBack, kC},
         {1, 12, 123, 12300, 1230, 0}},
        {"zeros first stay zero", 100, {0, k00, 7}, {0, 0, 7}},
        {"over the limit is cut", 40, {5, 0}, {5, 40}},
        {"MAX then digits stays at the limit", 500, {kMax, 4}, {500, 500}},
        {"MAX before any digit: the next digit is added", 123, {kMax, kBack, 5}, {123, 12, 17}},
        {"C starts over", 1000, {9, kC, 0, 3}, {9, 0, 0, 3}},
        {"nothing to trade", 0, {5, kMax, k00}, {0, 0, 0}},
        {"a negative limit is none", -3, {5, kMax}, {0, 0}},
        {"long entries stop at the 32-bit limit", kBig, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, k00},
         {9, 99, 999, 9999, 99999, 999999, 9999999, 99999999, 999999999, kBig, kBig, kBig}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T_StockBuySell keypad;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            keypad.PressKey(c.keys[i], c.limit);
            EXPECT_EQ(keypad.Amount, c.amounts[i]) << "after key " << i;
        }
    }
}

using KeypadTest = StockScreensTest;

TEST_F(KeypadTest, BuyingAndSellingMoveTheDepositAndKeepTheAverageCost) {
    OpenStockMarket();
    ASSERT_EQ(Top(), StockMarket);

    TradeOn(kStock, true, {1, 0, 0});  // 100 at 12.34
    EXPECT_EQ(Holding().Shares, 100);
    EXPECT_EQ(Holding().AvgCost, 1234);
    EXPECT_EQ(Seat().Deposit, 100000 - 1234);
    EXPECT_EQ(StockMarket->Selected, kStock);

    GameData.StockStates[kStock].Price = 1000.0f;
    TradeOn(kStock, true, {1, k00});  // 100 more at 10.00
    EXPECT_EQ(Holding().Shares, 200);
    EXPECT_EQ(Holding().AvgCost, 1117);  // (123400 + 100000) / 200
    EXPECT_EQ(Seat().Deposit, 100000 - 1234 - 1000);

    TradeOn(kStock, false, {5, 0});  // part of them: the average stays
    EXPECT_EQ(Holding().Shares, 150);
    EXPECT_EQ(Holding().AvgCost, 1117);
    EXPECT_EQ(Seat().Deposit, 100000 - 1234 - 1000 + 500);

    TradeOn(kStock, false, {kMax});  // the rest: no average without shares
    EXPECT_EQ(Holding().Shares, 0);
    EXPECT_EQ(Holding().AvgCost, 0);
    EXPECT_EQ(Seat().Deposit, 100000 - 1234 - 1000 + 500 + 1500);

    EXPECT_EQ(Seat().Cash, 777);  // trades never touch the cash
    for (int k = 0; k < kTradedStocks; ++k) {
        if (k != kStock) {
            EXPECT_EQ(Seat().Holdings[k].Shares, 0) << k;
        }
    }
}

TEST_F(KeypadTest, EntriesAreCappedAtWhatTheDepositPaysOrTheSeatHolds) {
    struct Case {
        const char* what;
        bool buy;
        int32_t deposit;
        int32_t shares;
        std::vector<int> keys;
        int32_t tradedShares;
    };
    const Case cases[] = {
        {"a deposit of exactly 100 shares' cost buys 100", true, 1234, 0, {kMax}, 100},
        {"a unit less buys 99", true, 1233, 0, {kMax}, 99},
        {"typing past the deposit is cut", true, 2468, 0, {9, 9, 9}, 200},
        {"an empty deposit buys nothing", true, 0, 0, {5}, 0},
        {"a debt buys nothing", true, -500, 0, {kMax}, 0},
        {"selling more than held sells what is held", false, 0, 50, {9, 9, 9}, 50},
        {"nothing held, nothing sold", false, 10, 0, {kMax}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seat().Deposit = c.deposit;
        Holding().Shares = c.shares;
        Holding().AvgCost = c.shares > 0 ? 1000 : 0;
        OpenStockMarket();
        TradeOn(kStock, c.buy, c.keys);
        const int32_t cost = c.tradedShares * 1234 / 100;
        EXPECT_EQ(Holding().Shares, c.shares + (c.buy ? c.tradedShares : -c.tradedShares));
        EXPECT_EQ(Seat().Deposit, c.deposit + (c.buy ? -cost : cost));
        if (c.buy && c.deposit >= 0) {
            EXPECT_GE(Seat().Deposit, 0);
        }
        CloseStockMarket();
    }
}

TEST_F(KeypadTest, CancelLeavesEverythingAsItWas) {
    Holding().Shares = 30;
    Holding().AvgCost = 900;
    OpenStockMarket();
    T_StockBuySell* keypad = OpenKeypadOn(kStock, false);
    ASSERT_NE(keypad, nullptr);
    Key(*keypad, 7);
    EXPECT_EQ(keypad->Amount, 7);
    ClickPicture(keypad->CancelLitPic, keypad->PanelX, keypad->PanelY);
    Frame();
    EXPECT_EQ(StockBuySell, nullptr);
    EXPECT_EQ(Top(), StockMarket);
    EXPECT_EQ(Holding().Shares, 30);
    EXPECT_EQ(Holding().AvgCost, 900);
    EXPECT_EQ(Seat().Deposit, 100000);
}

}  // namespace
}  // namespace stocktest
