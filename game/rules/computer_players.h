#pragma once
// How a seat played by the computer decides: fixed rules carried out at once
// and reported in timed boxes. Seats are 0-based indices here.
//
// Who counts as the computer: T_PlayerData::Computer says who plays the seat
// now and chooses the walking, buying, building, banking and casino paths;
// T_PlayerStatus::ComputerSeat says who played it at set-up, and only such
// seats trade shares, shop for cards and use cards.

#include <cstdint>

// The arrival of the current computer seat on land landIndex of landType.
void ComputerLandAction(int16_t seatIndex, int32_t landIndex, int32_t landType);
// Buys the empty plot or builds on the current seat's own plot.
void ComputerBuyOrBuild(int32_t landIndex, int32_t landType);

// Facility visits of the current seat, on every land stepped on.
void ComputerBank();
void ComputerStockTrade();
void ComputerCardShop();

// The card decision at the start of a turn (once per turn).
void ComputerUseCard(int16_t seatIndex);

// The result of a computer's visit to the beginners' casino (10) and the
// first-class casino (11); both end the turn.
void ComputerCasinoLow(int16_t seatIndex, int32_t landType);
void ComputerCasinoMid(int16_t seatIndex, int32_t landType);
