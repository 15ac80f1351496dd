#pragma once
// What a seat is worth: the ranking and the player information sheet both
// add cash, deposit, shares and lands the same way.

#include <cstdint>

// Sum of the seat's (0-based) lots: a golden-area plot counts its price and
// one building cost whatever stands on it, an ordinary plot its price and one
// building cost per floor.
int32_t LandValueOf(int seat);

// Cash + deposit + the StockValue last stored in the record + land value, in
// 32-bit arithmetic (it wraps like the game's own sum).
int32_t TotalAssetsOf(int seat);
