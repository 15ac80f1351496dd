#pragma once
// Range checks on the game record. The rules index arrays with the record's
// seats, lands, roles, cards and counts without testing them, which is safe
// only for records the game made itself; a save slot or a data file from
// elsewhere passes these checks before the game uses it.

#include <optional>
#include <string>

#include "game/record/game_data.h"

constexpr int kMapCount = 2;

// The first field of a land outside its range, named like "Owner = 7".
std::optional<std::string> CheckLand(const T_LandData& land);
// The first field of a stock record that would break the daily price step.
std::optional<std::string> CheckStock(const T_StockData& stock);
// The first damaged field of a whole record, named by its path in the record
// ("Players[2].Role = 9"), or nothing when every value the rules index with
// is in range.
std::optional<std::string> CheckGameData(const T_GameData& record);
