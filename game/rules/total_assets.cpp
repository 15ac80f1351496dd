#include "game/rules/total_assets.h"

#include <algorithm>

#include "game/record/game_state.h"

int32_t LandValueOf(int seat) {
    int64_t value = 0;
    const int lands = std::clamp(GameData.LandCount, 0, kMaxLands);
    for (int k = 0; k < lands; ++k) {
        const T_LandData& land = GameData.Lands[k];
        if (static_cast<int16_t>(land.Owner) != seat + 1) {
            continue;
        }
        if (land.LandType == ltGoldLot) {
            value += int64_t{land.Price} + land.BuildCost;
        } else if (land.LandType == ltLot) {
            value += land.Price + int64_t{static_cast<int16_t>(land.Level)} * land.BuildCost;
        }
    }
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

int32_t TotalAssetsOf(int seat) {
    if (seat < 0 || seat >= kSeatCount) {
        return 0;
    }
    const T_PlayerData& player = GameData.Players[seat];
    const int64_t total = int64_t{player.Cash} + player.Deposit + player.StockValue + LandValueOf(seat);
    return static_cast<int32_t>(static_cast<uint32_t>(total));
}
