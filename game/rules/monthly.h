#pragma once
// The two payments the turn machine triggers: the bank interest when a new
// month begins (with the ranking), and the kingdom's subsidy or tax on the
// start square.

#include <cstdint>

// When a new month has begun since the last payment (once a month, never in
// the first month): raises the price index, pays every deposit its
// interest, shows the notice and opens the ranking, and returns 0. On any
// other tick lets the current seat consider its item cards (the computer's
// card use) and returns -1.
int32_t MonthlyInterest();

// When the current seat's figure has just stepped onto land 0 after the first
// day: pays the subsidy of the game's level, or at the hardest level takes
// the business tax, straight from and to cash.
void StartTileBonus();
