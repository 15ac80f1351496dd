// The trading keypad: the entry rules, trades through the keys and the caps
// on what can be bought or sold.

#include <limits>
#include <vector>

#include "game/record/record_limits.h"
#include "stock_screens_fixture.h"

namespace stocktest {
namespace {

using K = T_KeypadKey;

TEST(StockKeypadEntry, LongEntriesStopAtTheLimitWithoutWrapping) {
    constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
    T_KeypadEntry entry;
    // Nine nines still fit in 32 bits; a tenth would make 9999999999, far past the limit of
    // 2147483647.
    for (int i = 0; i < 9; ++i) {
        entry.Press(K::Digit9, kBig);
    }
    EXPECT_EQ(entry.Amount, 999999999);
    // The first key reaches the limit, and the next two press on from there: multiplying by 100 or
    // 10 again must neither wrap nor move the amount.
    for (const K key : {K::Digit9, K::DoubleZero, K::Zero}) {
        entry.Press(key, kBig);
        EXPECT_EQ(entry.Amount, kBig);
    }
}

using KeypadTest = StockScreensTest;

// Prices and average costs are in hundredths of the deposit's unit, so 100 shares at 1234 take
// 1234 from the deposit while AvgCost also reads 1234. The steps build on each other, each
// starting from the holding the last one left.
TEST_F(KeypadTest, BuyingAndSellingMoveTheDepositAndKeepTheAverageCost) {
    OpenStockMarket();
    ASSERT_EQ(Top(), StockMarket);

    TradeOn(kStock, true, {K::Digit1, K::Zero, K::Zero});  // 100 at 12.34
    EXPECT_EQ(Holding().Shares, 100);
    EXPECT_EQ(Holding().AvgCost, 1234);
    EXPECT_EQ(Seat().Deposit, 100000 - 1234);
    EXPECT_EQ(StockMarket->Selected, kStock);

    // A different price makes the second purchase show that the average is weighted by shares and
    // not simply replaced.
    GameData.StockStates[kStock].Price = 1000.0f;
    TradeOn(kStock, true, {K::Digit1, K::DoubleZero});  // 100 more at 10.00
    EXPECT_EQ(Holding().Shares, 200);
    EXPECT_EQ(Holding().AvgCost, 1117);  // (123400 + 100000) / 200
    EXPECT_EQ(Seat().Deposit, 100000 - 1234 - 1000);

    TradeOn(kStock, false, {K::Digit5, K::Zero});  // part of them: the average stays
    EXPECT_EQ(Holding().Shares, 150);
    EXPECT_EQ(Holding().AvgCost, 1117);
    EXPECT_EQ(Seat().Deposit, 100000 - 1234 - 1000 + 500);

    TradeOn(kStock, false, {K::Max});  // the rest: no average without shares
    EXPECT_EQ(Holding().Shares, 0);
    EXPECT_EQ(Holding().AvgCost, 0);
    EXPECT_EQ(Seat().Deposit, 100000 - 1234 - 1000 + 500 + 1500);

    EXPECT_EQ(Seat().Cash, 777);  // trades never touch the cash
    // A trade booked to the wrong row would show here, as the fixture starts every holding at
    // zero.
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
        std::vector<K> keys;
        // What must go through after the cap, without a sign; the direction comes from buy.
        int32_t tradedShares;
    };
    // The most a deposit buys is deposit * 100 / price, rounded down: 123400 / 1234 = 100, but
    // 123300 / 1234 gives 99. Cases that end at 0 still confirm, and TradeOn expects the keypad to
    // close all the same.
    const Case cases[] = {
        {"a deposit of exactly 100 shares' cost buys 100", true, 1234, 0, {K::Max}, 100},
        {"a unit less buys 99", true, 1233, 0, {K::Max}, 99},
        {"typing past the deposit is cut", true, 2468, 0, {K::Digit9, K::Digit9, K::Digit9}, 200},
        {"an empty deposit buys nothing", true, 0, 0, {K::Digit5}, 0},
        {"a debt buys nothing", true, -500, 0, {K::Max}, 0},
        {"a holding stops at the most shares a record holds", true, 100000, kMoneyLimit - 3, {K::Max}, 3},
        {"selling more than held sells what is held", false, 0, 50, {K::Digit9, K::Digit9, K::Digit9}, 50},
        {"nothing held, nothing sold", false, 10, 0, {K::Max}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seat().Deposit = c.deposit;
        Holding().Shares = c.shares;
        // Keeps the rule that a seat without shares has no average cost.
        Holding().AvgCost = c.shares > 0 ? 1000 : 0;
        OpenStockMarket();
        TradeOn(kStock, c.buy, c.keys);
        // The division drops the fraction for buying and selling alike: 99 shares cost 122166 /
        // 100 = 1221, and 50 sold bring 61700 / 100 = 617.
        const int32_t cost = c.tradedShares * 1234 / 100;
        EXPECT_EQ(Holding().Shares, c.shares + (c.buy ? c.tradedShares : -c.tradedShares));
        EXPECT_EQ(Seat().Deposit, c.deposit + (c.buy ? -cost : cost));
        // A deposit that began as a debt stays negative, so the floor of zero is checked just for
        // the others.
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
    Key(*keypad, K::Digit7);
    // Proves the key was taken, 7 being within the 30 held, so the cancel below has a real entry
    // to throw away.
    EXPECT_EQ(keypad->Entry.Amount, 7);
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
