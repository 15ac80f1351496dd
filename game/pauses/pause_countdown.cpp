/*
 * Counts a pause down in the caller's own variable, repainting the background first.
 */
#include "game/pauses/pause_countdown.h"

#include <algorithm>

#include "engine/vx.h"
#include "frame/quit_flag.h"

namespace {
constexpr int kCountdownTickFlag = 8;
}  // namespace

bool RunPauseFrame(int32_t& ticks, const T_UI_Event& onBackground) {
    if (QuitFlag != 0) {
        return false;
    }
    onBackground.Call();
    // Keeps the end a single event: from 1, one flagged frame returns true, later ones false.
    if (ticks <= 0) {
        return false;
    }
    if (zo_Get_Tick_Data()[kCountdownTickFlag] != 0) {
        --ticks;
    }
    return ticks <= 0;
}

int32_t PauseTicks(int32_t requested) { return std::max(requested, 1); }
