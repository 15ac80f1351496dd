#include "game/record/record_check.h"

#include <algorithm>
#include <cstring>

namespace {

template <size_t N>
bool IsTerminated(const char (&text)[N]) {
    return std::memchr(text, 0, N) != nullptr;
}

std::string Field(const std::string& name, long long value) {
    return name + " = " + std::to_string(value);
}

bool InRange(long long value, long long low, long long high) { return value >= low && value <= high; }

std::string Indexed(const char* array, int index) {
    return std::string(array) + "[" + std::to_string(index) + "]";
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
    for (int k = 0; k < kStockSlots; ++k) {
        if (!IsTerminated(player.Holdings[k].StockName)) {
            return seat + Indexed("Holdings", k) + ".StockName has no end";
        }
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

}  // namespace

std::optional<std::string> CheckLand(const T_LandData& land) {
    if (!IsTerminated(land.LandName)) {
        return "LandName has no end";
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
    return std::nullopt;
}

std::optional<std::string> CheckStock(const T_StockData& stock) {
    // The daily step takes a random number modulo the volatility.
    if (stock.Volatility < 1) {
        return Field("Volatility", stock.Volatility);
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
    if (!InRange(record.Month, 1, 12)) {
        return Field("Month", record.Month);
    }
    if (!InRange(record.Day, 1, 31)) {
        return Field("Day", record.Day);
    }
    if (!InRange(record.GameLevel, 0, 4)) {
        return Field("GameLevel", record.GameLevel);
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
    for (int s = 0; s < kStockSlots; ++s) {
        if (auto damage = CheckStock(record.Stocks[s])) {
            return Indexed("Stocks", s) + "." + *damage;
        }
    }
    return std::nullopt;
}
