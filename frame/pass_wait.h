#pragma once
// The pause between two passes of the frame pump. Animation and count-downs
// take their pace from the tick flags, so passes that come sooner than the
// screen can show them, or sooner than any tick flag can change, only burn
// the machine's time.

#include <cstdint>

// About 60 frames a second at most.
inline constexpr uint32_t kFrameIntervalMs = 16;

// Waits after a pass that began at passStart (on the backend's clock). While
// the application is inactive: until the next tick event. While it is active:
// until the next frame is due (at once when presenting already waited for the
// display), and on until the next tick event if none comes sooner. Input that
// arrives ends the wait for the next tick event, so it is never kept waiting
// longer than a frame.
void WaitForNextPass(uint32_t passStart);
