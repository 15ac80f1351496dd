/*
 * Builds a zeroed T_GameData and fills it so that its counts, owners, levels and prices agree with
 * one another. A test can then change one field and know that a refusal comes from that change
 * alone.
 */
#pragma once
// A small game record that passes every range check, for tests to damage.

#include <cstring>

#include "game/record/game_data.h"

namespace record_test {

inline T_GameData SoundRecord() {
    T_GameData record{};
    record.Year = 1000;
    record.Month = 1;
    record.Day = 1;
    record.DayCount = 1;
    record.MapNo = 1;
    record.PlayerCount = 3;
    record.CurPlayerNo = 1;
    record.NextPlayerNo = 2;
    record.LandCount = 5;
    // The check takes exactly 271; 270 and 272 are both refused.
    record.HistoryCount = 271;
    record.PriceIndex = 1.0f;
    record.Jackpot = 100;
    for (int seat = 0; seat < 3; ++seat) {
        // Roles 2, 3 and 4 differ because two seats may not share one.
        record.Players[seat].Role = static_cast<int16_t>(seat + 2);
        record.Players[seat].CardCount = 3;
        record.Players[seat].Cards[0] = ckLimitUp;
        record.Players[seat].Cards[1] = ckLimitDown;
        record.Players[seat].Cards[2] = ckDice;
        // The last land of the board, as five lands are numbered 0 to 4.
        record.Moves[seat].Tile = 4;
    }
    for (int k = 0; k < 5; ++k) {
        T_LandData& land = record.Lands[k];
        std::strcpy(land.LandName, "land");
        land.LandType = k % 2 == 0 ? ltLot : ltGoldLot;
        // Owners run 0, 1, 2, 3, 0. Land 2 is thus a plot with three floors, lands 1 and 3 are
        // golden plots with a mall, and the two unowned lands stay bare.
        land.Owner = k % 4;  // lands 0 and 4 are for sale
        land.Level = land.Owner == 0 ? 0 : k % 2 == 0 ? 3 : bkMall;
    }
    for (int s = 0; s < kStockSlots; ++s) {
        T_StockData& stock = record.Stocks[s];
        stock.Volatility = 1;
        stock.MinPrice = 100;
        stock.StartPrice = 500;
        stock.MaxPrice = 1000;
        T_StockState& state = record.StockStates[s];
        state.Price = 500;
        state.Period = 20;
        state.Trend = 1;
    }
    return record;
}

}  // namespace record_test
