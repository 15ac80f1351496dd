/*
 * Drives the stock market rules directly on the global game record, without a board or a screen.
 * The tests fill in stock slots, run a day step, a history step or a whole new day, and read
 * prices, changes and history back from the same record. The generator starts from seed 0, so the
 * draws repeat from run to run and results can be compared as exact floats.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/random.h"
#include "game/record/board_files.h"
#include "game/record/game_state.h"
#include "game/rules/stock_market_model.h"

namespace {

class MarketModel : public testing::Test {
protected:
    // Some tests call this again for each case: it puts back the seed as well as the record, so
    // every case meets the same draws.
    void SetUp() override {
        GameData = T_GameData{};
        RandSeed = 0;
        for (int k = 0; k < kStockSlots; ++k) {
            T_StockData& stock = GameData.Stocks[k];
            stock.StartPrice = 10000;
            stock.MaxPrice = 1000000;
            stock.MinPrice = 100;
            stock.Volatility = 900;
            T_StockState& state = GameData.StockStates[k];
            state.Price = 10000;
            state.Period = 100;
            state.Trend = k % 2 == 0 ? 1 : -1;
        }
    }
};

TEST_F(MarketModel, DrawsUpDirectionThenTwoMovesPerSlotInThatOrder) {
    // The first three values of a fresh generator at 1000 are 0, 31 and 861:
    // a falling coin, a move of 31 and a drift of 61 (volatility 100).
    const float d1 = -static_cast<float>(31 / 1000.0);
    // Both parts are cut to single precision before they are added, because the comparison below
    // allows no tolerance. Their sum is -0.031 + 0.0427 = 0.0117, which takes 1000 to 1011.7.
    const float d2 = static_cast<float>(61 / 1000.0 * 0.7);
    struct Case {
        float price, moved;
    };
    // The new price is rounded to single precision once: rounding the
    // product first would give 1012.71167 for 1001.
    for (const Case c : {Case{1000, 1011.70001f}, Case{1001, 1012.71173f}}) {
        SetUp();
        GameData.Stocks[0].Volatility = 100;
        GameData.StockStates[0].Price = c.price;
        StockDayStep();
        EXPECT_EQ(GameData.StockStates[0].Change, d1 + d2) << c.price;
        EXPECT_EQ(GameData.StockStates[0].Price, c.moved) << c.price;
    }
}

// Prices are in hundredths, so the products are 65 * 33.310625 = 2165.190625 and 75 * 66.269375 =
// 4970.203125. The true sum, 7135.39375, lies between two neighbouring floats, 7135.39355 and
// 7135.39404, so the precision of the steps between decides which one comes out.
TEST_F(MarketModel, ShareSumAddsExtendedProductsIntoASinglePrecisionSum) {
    T_PlayerData player{};
    player.Holdings[0].Shares = 65;
    player.Holdings[1].Shares = 75;
    GameData.StockStates[0].Price = 3331.0625f;
    GameData.StockStates[1].Price = 6626.9375f;
    // Products formed in double would sum to 7135.39355.
    EXPECT_EQ(ShareSumOf(player), 7135.39404f);
    EXPECT_EQ(ShareValueOf(player), 7135);
}

TEST_F(MarketModel, BoomLiftsEveryStockAndCrashOverridesIt) {
    struct Case {
        uint8_t boom, crash;
        bool rises;
    };
    // With both counters running, as in the 2 and 2 case, the crash must win.
    for (const Case c : {Case{3, 0, true}, Case{0, 3, false}, Case{2, 2, false}}) {
        SetUp();
        GameData.StockBoomDays = c.boom;
        GameData.StockCrashDays = c.crash;
        StockDayStep();
        int moved = 0;
        for (const T_StockState& state : GameData.StockStates) {
            if (c.rises) {
                EXPECT_GE(state.Price, 10000.0f);
            } else {
                EXPECT_LE(state.Price, 10000.0f);
            }
            moved += state.Price != 10000.0f ? 1 : 0;
        }
        // The checks above also pass for a price that stayed put, so this one makes sure that the
        // step really moved the slots.
        EXPECT_GT(moved, 15) << int(c.boom) << "/" << int(c.crash);
    }
}

TEST_F(MarketModel, PriceStopsAtItsLimitsAndTheDayCountsAsFlat) {
    // A move of one thousandth is already 10 at a price of 10000, while the limits leave room for
    // only 1 either way.
    for (int k = 0; k < kStockSlots; ++k) {
        GameData.Stocks[k].MaxPrice = 10001;
        GameData.Stocks[k].MinPrice = 9999;
    }
    GameData.StockBoomDays = 1;
    StockDayStep();
    for (const T_StockState& state : GameData.StockStates) {
        // A slot whose draws came to nothing may still stand at 10000; one that moved must sit on
        // the upper limit, with its change recorded as 0.
        if (state.Price != 10000.0f) {
            EXPECT_EQ(state.Price, 10001.0f);
            EXPECT_EQ(state.Change, 0.0f);
        }
    }
    GameData.StockBoomDays = 0;
    GameData.StockCrashDays = 1;
    StockDayStep();
    // Here no slot is excused: each must reach the lower limit, and even a fall from 10001 to 9999
    // is recorded as a change of 0.
    for (const T_StockState& state : GameData.StockStates) {
        EXPECT_EQ(state.Price, 9999.0f);
        EXPECT_EQ(state.Change, 0.0f);
    }
}

TEST_F(MarketModel, SwingTurnsWhenItsPeriodIsOver) {
    // The counter goes from 18 to 19 without a turn. The next step reaches the period of 20, which
    // sets the counter back to 0 and flips the trend.
    GameData.StockStates[0].Period = 20;
    GameData.StockStates[0].DayCounter = 18;
    StockDayStep();
    EXPECT_EQ(GameData.StockStates[0].DayCounter, 19);
    EXPECT_EQ(GameData.StockStates[0].Trend, 1);
    StockDayStep();
    EXPECT_EQ(GameData.StockStates[0].DayCounter, 0);
    EXPECT_EQ(GameData.StockStates[0].Trend, -1);
}

TEST_F(MarketModel, SlotWithoutVolatilityKeepsItsPrice) {
    GameData.Stocks[5].Volatility = 0;
    StockDayStep();
    EXPECT_EQ(GameData.StockStates[5].Price, 10000.0f);
    EXPECT_EQ(GameData.StockStates[5].Change, 0.0f);
}

TEST_F(MarketModel, HistoryRecordsTheMeanChangeOfTheTradedStocksInPerCent) {
    GameData.HistoryCount = 5;
    for (int k = 0; k < kStockSlots; ++k) {
        // The slots after the traded ones get a change of 900 per cent, which would swamp the mean
        // if they were counted.
        GameData.StockStates[k].Change = k < kTradedStocks ? 0.01f * static_cast<float>(k) : 9.0f;
    }
    MarketHistoryStep(true);
    // The last counted entry is the day still open: with a count of 5 the mean goes into index 4,
    // and the count then grows to open the next day.
    EXPECT_NEAR(GameData.MarketHistory[4], 5.5, 1e-5);  // mean of 0..11 per cent
    EXPECT_EQ(GameData.HistoryCount, 6);
}

TEST_F(MarketModel, NewGameWarmsUp270DaysAndPlayKeepsTheLatest270) {
    ReadStockFile(GameData);
    SetUpNewMarket();
    // 270 finished days at indices 0 to 269, plus the open day at index 270, which stays 0 until
    // it is written.
    EXPECT_EQ(GameData.HistoryCount, 271);
    EXPECT_EQ(GameData.MarketHistory[0], 0.0f);
    EXPECT_EQ(GameData.MarketHistory[270], 0.0f);
    for (int k = 0; k < kStockSlots; ++k) {
        const T_StockState& state = GameData.StockStates[k];
        const T_StockData& stock = GameData.Stocks[k];
        EXPECT_TRUE(state.Period % 20 == 0 && state.Period >= 20 && state.Period <= 100) << k;
        EXPECT_TRUE(state.Trend == 1 || state.Trend == -1) << k;
        EXPECT_GE(state.Price, static_cast<float>(stock.MinPrice)) << k;
        EXPECT_LE(state.Price, static_cast<float>(stock.MaxPrice)) << k;
    }
    // Taken before play begins, to show that the first new day moves the history down by one
    // place: index 1 goes to 0 and index 269 to 268.
    const float secondDay = GameData.MarketHistory[1];
    const float lastDay = GameData.MarketHistory[269];
    for (uint32_t day = 1; day <= 400; ++day) {
        MarketNewDay(day);
        ASSERT_EQ(GameData.HistoryCount, 271);
        ASSERT_EQ(GameData.MarketHistory[270], 0.0f);
        // The entry after the open day must stay 0 as well, so moving the history may leave
        // nothing behind there.
        ASSERT_EQ(GameData.MarketHistory[271], 0.0f);
        if (day == 1) {
            EXPECT_EQ(GameData.MarketHistory[0], secondDay);
            EXPECT_EQ(GameData.MarketHistory[268], lastDay);
        }
    }
    for (int k = 0; k < kStockSlots; ++k) {
        EXPECT_GE(GameData.StockStates[k].Price, static_cast<float>(GameData.Stocks[k].MinPrice));
        EXPECT_LE(GameData.StockStates[k].Price, static_cast<float>(GameData.Stocks[k].MaxPrice));
    }
}

TEST_F(MarketModel, EveryFifteenthDayMayAddABoomDayOnTopOfTheRunningOnes) {
    int added = 0;
    int kept = 0;
    // The seed is not put back between rounds, so the thirty draws differ and both outcomes can
    // turn up.
    for (int draw = 0; draw < 30; ++draw) {
        GameData.StockBoomDays = 2;
        MarketNewDay(14);
        // One day is added before the move when the draw says boom; the
        // day's count-down then takes one.
        ASSERT_TRUE(GameData.StockBoomDays == 1 || GameData.StockBoomDays == 2);
        (GameData.StockBoomDays == 2 ? added : kept) += 1;
    }
    EXPECT_GT(added, 0);
    EXPECT_GT(kept, 0);
    // Day 15 must add nothing. The two boom days run out after two steps, and the other 28 show
    // that the counter stays at 0 and does not wrap round.
    GameData.StockBoomDays = 2;
    for (int draw = 0; draw < 30; ++draw) {
        MarketNewDay(15);
    }
    EXPECT_EQ(GameData.StockBoomDays, 0);
    EXPECT_EQ(GameData.StockCrashDays, 0);
}

}  // namespace
