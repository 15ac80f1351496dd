#pragma once
// Range checks on the game record. The rules index arrays with the record's
// seats, lands, roles, cards and counts without testing them, and do their
// money and price sums in 32-bit integers and single floats, which is safe
// only for records the game made itself; a save slot or a data file from
// elsewhere passes these checks before the game uses it.
//
// Besides the indexes, every amount must lie within what play can reach
// (docs/save_slots.md gives the reasons for each bound) and every float must
// be a finite number.

#include <cstdint>
#include <optional>
#include <string>

#include "game/record/game_data.h"
#include "game/record/record_limits.h"

constexpr int kMapCount = 2;

// A land's price, building cost and tolls.
constexpr int32_t kLandMoneyLimit = 50'000;
// Share prices in hundredths: the average cost paid is kept in 16 bits.
constexpr int32_t kHighestSharePrice = 32767;
// A stock's daily change, as a fraction of its price, and the market's mean
// daily change in per cent.
constexpr float kLargestDailyChange = 2.0f;
constexpr float kLargestMeanChange = 200.0f;

// The first field of a land outside its range, named like "Owner = 7".
std::optional<std::string> CheckLand(const T_LandData& land);
// The first field of a stock record that would break the daily price step.
std::optional<std::string> CheckStock(const T_StockData& stock);
// The first damaged field of a whole record, named by its path in the record
// ("Players[2].Role = 9"), or nothing when every value is in range.
std::optional<std::string> CheckGameData(const T_GameData& record);
