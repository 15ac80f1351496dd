#include "game/record/record_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/map_format.h"

namespace {

// A figure stands on the map: no map is wider or taller than this.
constexpr int32_t kMapSideLimit = int32_t{vxfmt::kMaxMapBlocks} * vxfmt::kMaxMapBlockSide;
constexpr int kHighestPeriod = 100;
constexpr int kPeriodStep = 20;
constexpr uint32_t kLongestDayLimit = 1200;
constexpr uint32_t kDayLimitStep = 100;
constexpr uint16_t kFirstYear = 1000;
// Every day's step keeps the whole history: the new game's pre-run fills it.
constexpr int16_t kFullHistory = kHistorySize - 1;
// Facings are keypad digits; 0: none saved.
constexpr int kHighestFacing = 9;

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
    // Shares x price, stopped at the money bound.
    if (!InRange(player.StockValue, 0, kMoneyLimit)) {
        return Field("StockValue", player.StockValue);
    }
    for (int k = 0; k < kStockSlots; ++k) {
        if (auto damage = CheckHolding(player.Holdings[k])) {
            return Indexed("Holdings", k) + "." + *damage;
        }
    }
    return std::nullopt;
}

bool IsFlag(int value) { return value == 0 || value == 1; }

// The counts and flags the turn machine and the cards keep for a seat.
std::optional<std::string> CheckStatus(const T_PlayerStatus& status) {
    const std::pair<const char*, int16_t> flags[] = {
        {"CardDecided", status.CardDecided}, {"Bankrupt", status.Bankrupt},   {"Asleep", status.Asleep},
        {"ComputerSeat", status.ComputerSeat}, {"SkipArrival", status.SkipArrival}, {"StayCard", status.StayCard},
    };
    for (const auto& [name, value] : flags) {
        if (!IsFlag(value)) {
            return Field(name, value);
        }
    }
    const std::pair<const char*, int16_t> spells[] = {
        {"SleepTurns", status.SleepTurns},          {"HalfPriceDays", status.HalfPriceDays},
        {"ExtraFloorDays", status.ExtraFloorDays},  {"DoubleTollDays", status.DoubleTollDays},
        {"OwnerAsleepDays", status.OwnerAsleepDays}, {"TollFreeDays", status.TollFreeDays},
    };
    for (const auto& [name, value] : spells) {
        if (!InRange(value, 0, kLongestSpell)) {
            return Field(name, value);
        }
    }
    // Nothing ever blocks a seat: a blocked one would never roll again.
    if (status.Blocked1 != 0) {
        return Field("Blocked1", status.Blocked1);
    }
    if (status.Blocked2 != 0) {
        return Field("Blocked2", status.Blocked2);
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
    // The turn machine plays a seat for a person (0) or the computer (1).
    if (!IsFlag(player.Computer)) {
        return seat + Field("Computer", player.Computer);
    }
    if (auto damage = CheckStatus(record.Status[index])) {
        return Indexed("Status", index) + "." + *damage;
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

// No two seats in play share a character (seats out of play hold zeros).
std::optional<std::string> CheckRoleShared(const T_GameData& record, int index) {
    const T_PlayerData& player = record.Players[index];
    const std::string seat = Indexed("Players", index) + ".";
    for (int other = 0; other < index; ++other) {
        if (record.Players[other].Role == player.Role) {
            return seat + Field("Role", player.Role);
        }
    }
    return std::nullopt;
}

// A land is owned by a seat in play that is still in the game.
std::optional<std::string> CheckOwner(const T_GameData& record, const T_LandData& land) {
    if (land.Owner == 0) {
        return std::nullopt;
    }
    if (land.Owner > record.PlayerCount || record.Status[land.Owner - 1].Bankrupt != 0) {
        return Field("Owner", land.Owner);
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

// The days follow the turns: a round of every seat makes a day, and the
// daily work and the interest never run ahead of today. (Year, month and day
// are worked out again from the day at the next round.)
std::optional<std::string> CheckCalendar(const T_GameData& record) {
    // Counting on from it never wraps the calendar back to day 1.
    if (record.TurnCount > kMostTurns) {
        return Field("TurnCount", record.TurnCount);
    }
    if (record.Year < kFirstYear) {
        return Field("Year", record.Year);
    }
    if (!InRange(record.DayCount, 1, std::max<uint32_t>(record.TurnCount / record.PlayerCount, 1))) {
        return Field("DayCount", record.DayCount);
    }
    if (record.LastDay > record.DayCount) {
        return Field("LastDay", record.LastDay);
    }
    if (record.LastInterestDay > record.DayCount) {
        return Field("LastInterestDay", record.LastInterestDay);
    }
    // Bank and market close for no day the rules know of.
    if (record.BankClosed != 0) {
        return Field("BankClosed", record.BankClosed);
    }
    if (record.StockMarketClosed != 0) {
        return Field("StockMarketClosed", record.StockMarketClosed);
    }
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
    // Every land of a board has a name: a nameless one lies past the board.
    if (land.LandName[0] == '\0') {
        return "LandName is empty";
    }
    if (!InRange(land.TargetX, 0, kMapSideLimit - 1)) {
        return Field("TargetX", land.TargetX);
    }
    if (!InRange(land.TargetY, 0, kMapSideLimit - 1)) {
        return Field("TargetY", land.TargetY);
    }
    // Only a plot is bought and built on, and a plot nobody owns is bare.
    const bool plot = land.LandType == ltLot || land.LandType == ltGoldLot;
    if (!InRange(land.Owner, 0, plot ? kSeatCount : 0)) {
        return Field("Owner", land.Owner);
    }
    // The level picks a toll column: floors 0..3 on a plot, a building kind
    // 0..4 on a golden-area plot.
    const int maxLevel = land.Owner == 0 ? 0 : land.LandType == ltLot ? 3 : bkMall;
    if (!InRange(land.Level, 0, maxLevel)) {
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
    if (record.HistoryCount != kFullHistory) {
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
    for (int index = 0; index < record.PlayerCount; ++index) {
        if (auto damage = CheckRoleShared(record, index)) {
            return damage;
        }
    }
    for (int index = 0; index < kSeatCount; ++index) {
        if (!InRange(record.Facing[index], 0, kHighestFacing)) {
            return Field(Indexed("Facing", index), record.Facing[index]);
        }
    }
    for (int k = 0; k < record.LandCount; ++k) {
        auto damage = CheckLand(record.Lands[k]);
        if (!damage) {
            damage = CheckOwner(record, record.Lands[k]);
        }
        if (damage) {
            return Indexed("Lands", k) + "." + *damage;
        }
    }
    return CheckMarket(record);
}
