#include "game/rules/stock_market_model.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "frame/random.h"
#include "game/record/game_state.h"
#include "game/record/record_limits.h"

namespace {

constexpr int kWarmUpDays = 270;
// HistoryCount once the record holds the latest 270 days; entry 271 is
// never written and stays 0.
constexpr int16_t kFullHistory = 271;

// Every 15th day the market may turn: a third of the time a boom, a third a
// crash. Play adds a day to what is running; the warm-up sets one day.
void DrawBoomOrCrash(uint32_t dayCount, bool add) {
    if ((dayCount + 1) % 15 != 0) {
        return;
    }
    const int32_t r = Random(100) % 3;
    if (r == 0) {
        GameData.StockBoomDays = add ? static_cast<uint8_t>(GameData.StockBoomDays + 1) : 1;
    } else if (r == 2) {
        GameData.StockCrashDays = add ? static_cast<uint8_t>(GameData.StockCrashDays + 1) : 1;
    }
}

void CountDownBoomAndCrash() {
    if (GameData.StockBoomDays > 0) {
        --GameData.StockBoomDays;
    }
    if (GameData.StockCrashDays > 0) {
        --GameData.StockCrashDays;
    }
}

void MoveOneStock(const T_StockData& table, T_StockState& state) {
    int32_t up = Random(1000) & 1;
    int32_t dir = state.Trend;
    if (GameData.StockBoomDays > 0) {
        dir = 1;
        up = 1;
    }
    if (GameData.StockCrashDays > 0) {
        dir = 0;
        up = 0;
    }
    // A slot without volatility (a short stock table) would divide by zero;
    // it keeps its price but still takes its draws, so the sequence matches.
    const int32_t volatility = std::max<int32_t>(table.Volatility, 1);
    float d1 = static_cast<float>((Random(1000) % volatility) / 1000.0);
    if (up == 0) {
        d1 = -d1;
    }
    const float d2 = static_cast<float>((Random(1000) % volatility) / 1000.0 * 0.7);
    const float change = dir == 1 ? d1 + d2 : d1 - d2;
    state.Change = change;
    // Worked out in extended precision and rounded to single once, when
    // stored: rounding the product first can shift the price by a unit.
    float price = static_cast<float>(static_cast<long double>(state.Price) +
                                     static_cast<long double>(state.Price) * change);
    if (static_cast<double>(price) > table.MaxPrice) {
        price = static_cast<float>(table.MaxPrice);
        state.Change = 0;
    }
    if (static_cast<double>(price) < table.MinPrice) {
        price = static_cast<float>(table.MinPrice);
        state.Change = 0;
    }
    state.Price = price;
    ++state.DayCounter;
    if (state.DayCounter >= static_cast<int32_t>(state.Period)) {
        state.DayCounter = 0;
        state.Trend = static_cast<int16_t>(-state.Trend);
    }
}

}  // namespace

void StockDayStep() {
    for (int k = 0; k < kStockSlots; ++k) {
        MoveOneStock(GameData.Stocks[k], GameData.StockStates[k]);
    }
}

void MarketHistoryStep(bool keepLatest270) {
    auto& history = GameData.MarketHistory;
    // The count runs from 0 to 271 while a new game warms up and stays at
    // 271 from then on; the load check refuses a kept game with any other.
    // The clamp only keeps a record whose count was set by hand in memory
    // from writing outside the history.
    GameData.HistoryCount = std::clamp<int16_t>(GameData.HistoryCount, 0, kFullHistory);
    if (GameData.HistoryCount == 0) {
        history[0] = 0;
        GameData.HistoryCount = 1;
    } else {
        GameData.TodayChange = 0;
        for (int k = 0; k < kTradedStocks; ++k) {
            GameData.TodayChange = static_cast<float>(
                GameData.TodayChange + static_cast<double>(GameData.StockStates[k].Change) * 100.0);
        }
        GameData.TodayChange /= 12;
        history[GameData.HistoryCount - 1] = GameData.TodayChange;
    }
    ++GameData.HistoryCount;
    if (keepLatest270 && GameData.HistoryCount >= kFullHistory) {
        std::copy(std::begin(history) + 1, std::end(history), std::begin(history));
        history[kHistorySize - 1] = 0;
        --GameData.HistoryCount;
    }
}

void MarketNewDay(uint32_t dayCount) {
    DrawBoomOrCrash(dayCount, true);
    StockDayStep();
    CountDownBoomAndCrash();
    MarketHistoryStep(true);
}

void SetUpNewMarket() {
    GameData.HistoryCount = 0;
    for (int k = 0; k < kStockSlots; ++k) {
        T_StockState& state = GameData.StockStates[k];
        state.Price = static_cast<float>(GameData.Stocks[k].StartPrice);
        state.Period = static_cast<uint16_t>((Random(1000) % 5 + 1) * 20);
        state.Trend = (Random(1000) & 1) != 0 ? 1 : -1;
    }
    for (uint32_t d = 0; d < kWarmUpDays; ++d) {
        DrawBoomOrCrash(d, false);
        StockDayStep();
        CountDownBoomAndCrash();
        MarketHistoryStep(false);
    }
}

float ShareSumOf(const T_PlayerData& player) {
    float sum = 0;
    for (int k = 0; k < kTradedStocks; ++k) {
        // Each product in extended precision; the running sum is single.
        const long double price = static_cast<long double>(GameData.StockStates[k].Price) / 100;
        sum = static_cast<float>(sum + player.Holdings[k].Shares * price);
    }
    return sum;
}

int32_t ShareValueOf(const T_PlayerData& player) {
    // Holdings at their bound in several dear companies are worth more than
    // any amount of the record may hold: the value stops at the money bound.
    return ClampedAmount(static_cast<double>(ShareSumOf(player)));
}
