#pragma once
// Small helpers every rule file needs.

#include <algorithm>
#include <cstdint>

#include "game/record/game_state.h"
#include "game/record/record_limits.h"

// Seats in play; never more than the record holds.
inline int SeatCount() { return std::min<int>(GameData.PlayerCount, kSeatCount); }

// The current seat as a 0-based index into the record's seat arrays, or -1
// when CurPlayerNo names none.
inline int CurrentSeatIndex() {
    const int seat = GameData.CurPlayerNo - 1;
    return seat >= 0 && seat < kSeatCount ? seat : -1;
}
