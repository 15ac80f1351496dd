#include "game/record/record_check.h"

#include <cstdio>
#include <cstring>

#include "engine/map_format.h"

namespace {

// A figure stands on the map: no map is wider or taller than this.
constexpr int32_t kMapSideLimit = int32_t{vxfmt::kMaxMapBlocks} * vxfmt::kMaxMapBlockSide;
constexpr int kHighestPeriod = 100;
constexpr int kPeriodStep = 20;
constexpr uint32_t kLongestDayLimit = 1200;
constexpr uint32_t kDayLimitStep = 100;

template <size_t N>
bool IsTerminated(const char (&text)[N]) {
    return std::memchr(text, 0, N) != nullptr;
}

std::string Field(const std::string& name, long long value) {
    return name + " = " + std::to_string(value);
}

std::string FloatField(const std::string& name, float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return name + " = " + text;
}

bool InRange(long long value, long long low, long long high) { return value >= low && value <= high; }

// False for NaN and the infinities as well.
bool FiniteWithin(float value, float low, float high) { return value >= low && value <= high; }

bool IsMoney(int32_t value) { return InRange(value, -kMoneyLimit, kMoneyLimit); }

std::string Indexed(const char* array, int index) {
    return std::string(array) + "[" + std::to_string(index) + "]";
}

std::optional<std::string> CheckHolding(const T_StockHolding& holding) {
    if (!IsTerminated(holding.StockName)) {
        return "StockName has no end";
    }
    if (!InRange(holding.Shares, 0, kMoneyLimit)) {
        return Field("Shares", holding.Shares);
    }
    if (holding.AvgCost < 0) {
        return Field("AvgCost", holding.AvgCost);
    }
    return std::nullopt;
}

std::optional<std::string> CheckPlayerMoney(const T_PlayerData& player) {
    if (!IsMoney(player.Cash)) {
        return Field("Cash", player.Cash);
    }
    if (!IsMoney(player.Deposit)) {
        return Field("Deposit", player.Deposit);
    }
    // Shares x price, cut to what 32 bits hold.
    if (player.StockValue < 0) {
        return Field("StockValue", player.StockValue);
    }
    for (int k = 0; k < kStockSlots; ++k) {
        if (auto damage = CheckHolding(player.Holdings[k])) {
            return Indexed("Holdings", k) + "." + *damage;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckSeat(const T_GameData& record, int index) {
    const T_PlayerData& player = record.Players[index];
    const std::string seat = Indexed("Players", index) + ".";
    if (!InRange(player.Role, 0, kRoleCount - 1)) {
        return seat + Field("Role", player.Role);
    }
    if (!IsTerminated(player.Name)) {
        return seat + "Name has no end";
    }
    if (!InRange(player.CardCount, 0, kCardSlots)) {
        return seat + Field("CardCount", player.CardCount);
    }
    for (int slot = 0; slot < kCardSlots; ++slot) {
        if (!InRange(player.Cards[slot], 0, ckCasinoRed)) {
            return seat + Field(Indexed("Cards", slot), player.Cards[slot]);
        }
    }
    if (auto damage = CheckPlayerMoney(player)) {
        return seat + *damage;
    }
    const T_PlayerMove& move = record.Moves[index];
    const std::string moves = Indexed("Moves", index) + ".";
    if (!InRange(move.Tile, 0, record.LandCount - 1)) {
        return moves + Field("Tile", move.Tile);
    }
    if (!InRange(move.Steps, 0, 12)) {
        return moves + Field("Steps", move.Steps);
    }
    return std::nullopt;
}

// A stock's moving state against its own table row.
std::optional<std::string> CheckStockState(const T_StockState& state, const T_StockData& stock) {
    if (!FiniteWithin(state.Price, static_cast<float>(stock.MinPrice), static_cast<float>(stock.MaxPrice))) {
        return FloatField("Price", state.Price);
    }
    if (!FiniteWithin(state.Change, -kLargestDailyChange, kLargestDailyChange)) {
        return FloatField("Change", state.Change);
    }
    if (!InRange(state.Period, kPeriodStep, kHighestPeriod) || state.Period % kPeriodStep != 0) {
        return Field("Period", state.Period);
    }
    if (state.Trend != 1 && state.Trend != -1) {
        return Field("Trend", state.Trend);
    }
    if (!InRange(state.DayCounter, 0, state.Period - 1)) {
        return Field("DayCounter", state.DayCounter);
    }
    return std::nullopt;
}

std::optional<std::string> CheckMarket(const T_GameData& record) {
    for (int s = 0; s < kStockSlots; ++s) {
        if (auto damage = CheckStock(record.Stocks[s])) {
            return Indexed("Stocks", s) + "." + *damage;
        }
        if (auto damage = CheckStockState(record.StockStates[s], record.Stocks[s])) {
            return Indexed("StockStates", s) + "." + *damage;
        }
    }
    for (int day = 0; day < kHistorySize; ++day) {
        if (!FiniteWithin(record.MarketHistory[day], -kLargestMeanChange, kLargestMeanChange)) {
            return FloatField(Indexed("MarketHistory", day), record.MarketHistory[day]);
        }
    }
    if (!FiniteWithin(record.TodayChange, -kLargestMeanChange, kLargestMeanChange)) {
        return FloatField("TodayChange", record.TodayChange);
    }
    return std::nullopt;
}

std::optional<std::string> CheckCalendar(const T_GameData& record) {
    if (!InRange(record.Month, 1, 12)) {
        return Field("Month", record.Month);
    }
    if (!InRange(record.Day, 1, 31)) {
        return Field("Day", record.Day);
    }
    if (record.DayLimit > kLongestDayLimit || record.DayLimit % kDayLimitStep != 0) {
        return Field("DayLimit", record.DayLimit);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckLand(const T_LandData& land) {
    if (!IsTerminated(land.LandName)) {
        return "LandName has no end";
    }
    if (!InRange(land.TargetX, 0, kMapSideLimit - 1)) {
        return Field("TargetX", land.TargetX);
    }
    if (!InRange(land.TargetY, 0, kMapSideLimit - 1)) {
        return Field("TargetY", land.TargetY);
    }
    if (!InRange(land.Owner, 0, kSeatCount)) {
        return Field("Owner", land.Owner);
    }
    // The level picks a toll column: floors 0..3 on a plot, a building kind
    // 0..4 on a golden-area plot.
    const int maxLevel = land.LandType == ltLot ? 3 : land.LandType == ltGoldLot ? bkMall : 0;
    if ((land.LandType == ltLot || land.LandType == ltGoldLot) && !InRange(land.Level, 0, maxLevel)) {
        return Field("Level", land.Level);
    }
    if (!InRange(land.Price, 0, kLandMoneyLimit)) {
        return Field("Price", land.Price);
    }
    if (!InRange(land.BuildCost, 0, kLandMoneyLimit)) {
        return Field("BuildCost", land.BuildCost);
    }
    for (int column = 0; column < 5; ++column) {
        if (!InRange(land.Toll[column], 0, kLandMoneyLimit)) {
            return Field(Indexed("Toll", column), land.Toll[column]);
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckStock(const T_StockData& stock) {
    // The daily step takes a random number modulo the volatility.
    if (stock.Volatility < 1) {
        return Field("Volatility", stock.Volatility);
    }
    // The daily step keeps a price between its limits; a trade averages the
    // prices paid into 16 bits.
    if (!InRange(stock.MaxPrice, 1, kHighestSharePrice)) {
        return Field("MaxPrice", stock.MaxPrice);
    }
    if (!InRange(stock.MinPrice, 1, stock.MaxPrice)) {
        return Field("MinPrice", stock.MinPrice);
    }
    if (!InRange(stock.StartPrice, stock.MinPrice, stock.MaxPrice)) {
        return Field("StartPrice", stock.StartPrice);
    }
    return std::nullopt;
}

std::optional<std::string> CheckGameData(const T_GameData& record) {
    if (!InRange(record.MapNo, 1, kMapCount)) {
        return Field("MapNo", record.MapNo);
    }
    if (!InRange(record.PlayerCount, 2, kSeatCount)) {
        return Field("PlayerCount", record.PlayerCount);
    }
    if (!InRange(record.CurPlayerNo, 1, record.PlayerCount)) {
        return Field("CurPlayerNo", record.CurPlayerNo);
    }
    if (!InRange(record.NextPlayerNo, 1, record.PlayerCount)) {
        return Field("NextPlayerNo", record.NextPlayerNo);
    }
    // A flag: slots saved before it existed hold 0 there.
    if (record.TurnSettled > 1) {
        return Field("TurnSettled", record.TurnSettled);
    }
    if (auto damage = CheckCalendar(record)) {
        return damage;
    }
    if (!InRange(record.GameLevel, 0, 4)) {
        return Field("GameLevel", record.GameLevel);
    }
    if (!FiniteWithin(record.PriceIndex, kLowestPriceIndex, kHighestPriceIndex)) {
        return FloatField("PriceIndex", record.PriceIndex);
    }
    if (!InRange(record.Jackpot, 0, kMoneyLimit)) {
        return Field("Jackpot", record.Jackpot);
    }
    // Entry HistoryCount - 1 is written each day; 272 entries exist.
    if (!InRange(record.HistoryCount, 0, kHistorySize - 1)) {
        return Field("HistoryCount", record.HistoryCount);
    }
    if (!InRange(record.LandCount, 1, kMaxLands)) {
        return Field("LandCount", record.LandCount);
    }
    // Seats out of play are checked too: a few rules walk all four.
    for (int index = 0; index < kSeatCount; ++index) {
        if (auto damage = CheckSeat(record, index)) {
            return damage;
        }
    }
    for (int k = 0; k < record.LandCount; ++k) {
        if (auto damage = CheckLand(record.Lands[k])) {
            return Indexed("Lands", k) + "." + *damage;
        }
    }
    return CheckMarket(record);
}
