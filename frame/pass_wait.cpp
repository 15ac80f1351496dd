/*
 * Ends a pass in up to two waits: while the application is active, a sleep until the frame is due,
 * then an event wait for what is left until the next tick.
 */
#include "frame/pass_wait.h"

#include "engine/vx.h"
#include "frame/input.h"
#include "platform/platform.h"

namespace {

// Wrap-safe "a comes before b" on the 32-bit millisecond clock.
bool Before(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

void WaitForInputUntil(platform::Backend& backend, uint32_t due) {
    // The clock is read afresh because the sleep may have used up the time; testing first keeps
    // due - now from wrapping to a huge wait.
    const uint32_t now = backend.TickCount();
    if (Before(now, due)) {
        backend.WaitForEvents(due - now);
    }
}

}  // namespace

void WaitForNextPass(uint32_t passStart) {
    platform::Backend& backend = platform::CurrentBackend();
    if (AppActive != 0) {
        const uint32_t frameDue = passStart + kFrameIntervalMs;
        const uint32_t now = backend.TickCount();
        if (Before(now, frameDue)) {
            backend.Sleep(frameDue - now);
        }
    }
    WaitForInputUntil(backend, zo_Tick_Next_Due());
}
