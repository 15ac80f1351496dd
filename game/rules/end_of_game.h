#pragma once
// The checks that end a game (no person's seat left, one seat left, the day
// limit passed) and the settling of seats whose cash plus deposit is below
// zero: first their shares, then their lands one per tick by court auction,
// then bankruptcy.

#include <cstdint>

// Returned by CheckGameState when the turn machine must do nothing more in
// this tick.
constexpr uint8_t kTickTaken = 255;

// The first thing of every rules tick. Returns kTickTaken when it ended the
// game (game over, the last seat standing, the final ranking), held a court
// auction or settled a bankruptcy, else 0. Also refreshes every seat's
// StockValue.
uint8_t CheckGameState();

// Close routine of the final ranking: the winner's screen for TopPlayer.
void FinalRankingDone();
