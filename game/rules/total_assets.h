#pragma once
// What a seat is worth: the ranking and the player information sheet both
// add cash, deposit, shares and lands the same way.

#include <cstdint>

// Sum of the seat's (0-based) lots: a golden-area plot counts its price and
// one building cost whatever stands on it, an ordinary plot its price and one
// building cost per floor.
int64_t LandValueOf(int seat);

// Cash + deposit + the StockValue last stored in the record + land value.
// Each part fits 32 bits but their sum need not, so it is kept in 64.
int64_t TotalAssetsOf(int seat);

// A total as the screens write it: the panels have room for a 32-bit number,
// so a larger total shows as the largest of those.
int32_t ShownTotal(int64_t total);
