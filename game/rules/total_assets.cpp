/*
 * Adds up a seat's wealth in 64 bits from its record fields and a pass over the lands it owns;
 * ShownTotal narrows a total only for display. StockValue is read as stored, so it must be
 * refreshed beforehand for a new share price to count.
 */
#include "game/rules/total_assets.h"

#include <algorithm>
#include <limits>

#include "game/record/game_state.h"

int64_t LandValueOf(int seat) {
    int64_t value = 0;
    const int lands = std::clamp(GameData.LandCount, 0, kMaxLands);
    for (int k = 0; k < lands; ++k) {
        const T_LandData& land = GameData.Lands[k];
        // Owner holds a 1-based seat number, while seat is 0-based.
        if (static_cast<int16_t>(land.Owner) != seat + 1) {
            continue;
        }
        if (land.LandType == ltGoldLot) {
            value += int64_t{land.Price} + land.BuildCost;
        } else if (land.LandType == ltLot) {
            // Price 2000, building cost 500 and level 3 give 3500; a golden plot with the same
            // figures gives 2500 at any level.
            value += land.Price + int64_t{static_cast<int16_t>(land.Level)} * land.BuildCost;
        }
    }
    return value;
}

int64_t TotalAssetsOf(int seat) {
    if (seat < 0 || seat >= kSeatCount) {
        return 0;
    }
    const T_PlayerData& player = GameData.Players[seat];
    return int64_t{player.Cash} + player.Deposit + player.StockValue + LandValueOf(seat);
}

int32_t ShownTotal(int64_t total) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
