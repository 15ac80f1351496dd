#pragma once
// Small helpers every rule file needs.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/record/game_state.h"

// Seats in play; never more than the record holds.
inline int SeatCount() { return std::min<int>(GameData.PlayerCount, kSeatCount); }

// The current seat as a 0-based index into the record's seat arrays, or -1
// when CurPlayerNo names none.
inline int CurrentSeatIndex() {
    const int seat = GameData.CurPlayerNo - 1;
    return seat >= 0 && seat < kSeatCount ? seat : -1;
}

// Money stays a 32-bit amount: a sum beyond it stops at the limit instead of
// wrapping round to the other sign (and stays negatable).
inline int32_t ClampedSum(int64_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, -std::numeric_limits<int32_t>::max(),
                                                    std::numeric_limits<int32_t>::max()));
}
