// Tick flags: one byte per timer period, raised by zo_Make_Tick_Data when the
// period has come round. Animations, count-downs and fades are paced by them
// rather than by the frame rate.

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/vx.h"
#include "platform/platform.h"

namespace {

struct TickState {
    std::array<uint8_t, kTickFlagCount> flags{};  // handed out to the game: never moves
    std::array<uint32_t, kTickFlagCount> nextDue{};
    bool started = false;
    bool fullPending = false;
};

TickState& Ticks() {
    static TickState state;
    return state;
}

// Wrap-safe "now has reached due" on the 32-bit millisecond clock.
bool Reached(uint32_t now, uint32_t due) { return static_cast<int32_t>(now - due) >= 0; }

void RestartTimers(TickState& ticks, uint32_t now) {
    for (int i = 0; i < kTickFlagCount; ++i) ticks.nextDue[i] = now + zo_Tick_Period(i);
    ticks.started = true;
}

}  // namespace

// Flag i comes round every 10·i ms: flag 8 (fades, boxes, pauses) every 80 ms,
// so a fade of eight steps takes 0.64 s; flag 0 comes with every Make.
uint32_t zo_Tick_Period(int index) {
    if (index < 0 || index >= kTickFlagCount) return 0;
    return 10u * static_cast<uint32_t>(index);
}

void zo_Make_Tick_Data() {
    TickState& ticks = Ticks();
    const uint32_t now = platform::GetTickCount();
    if (ticks.fullPending || !ticks.started) {
        const bool full = ticks.fullPending;
        ticks.fullPending = false;
        RestartTimers(ticks, now);
        ticks.flags.fill(full ? 1 : 0);
        ticks.flags[0] = 1;
        return;
    }
    for (int i = 0; i < kTickFlagCount; ++i) {
        if (!Reached(now, ticks.nextDue[i])) continue;
        ticks.flags[i] = 1;
        // Timers keep their cadence without drift; after a stall of a whole
        // period or more (a movie, a fade, an inactive spell) a timer starts
        // again from now, so late events never arrive in a burst.
        const uint32_t period = zo_Tick_Period(i);
        const uint32_t next = ticks.nextDue[i] + period;
        ticks.nextDue[i] = Reached(now, next) ? now + period : next;
    }
}

uint32_t zo_Tick_Next_Due() {
    const TickState& ticks = Ticks();
    const uint32_t now = platform::GetTickCount();
    if (ticks.fullPending || !ticks.started) return now;
    int32_t soonest = INT32_MAX;
    for (int i = 1; i < kTickFlagCount; ++i) {
        soonest = std::min(soonest, static_cast<int32_t>(ticks.nextDue[i] - now));
    }
    return now + static_cast<uint32_t>(std::max(soonest, 0));
}

uint8_t* zo_Get_Tick_Data() { return Ticks().flags.data(); }

void zo_Tick_Data_Clear() { Ticks().flags.fill(0); }

void zo_Tick_Data_Full() { Ticks().fullPending = true; }
