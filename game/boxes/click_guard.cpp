#include "game/boxes/click_guard.h"

void T_ClickGuard::BoxRanOut(const GLOBAL_DATA& input, uint32_t now) {
    guarding_ = true;
    closedAt_ = now;
    // A box runs out only in a frame without a release, so a held button was
    // pressed while the box was shown (or is a press held back already).
    pressHeld_ = pressHeld_ || input.LeftHeld != 0;
}

void T_ClickGuard::BoxClosedByPress(const GLOBAL_DATA& input) {
    // Released in this frame too, the press is over with the frame.
    pressHeld_ = pressHeld_ || (input.LeftHeld != 0 && input.LeftReleasePending == 0);
}

void T_ClickGuard::Filter(GLOBAL_DATA& input, uint32_t now) {
    // Unsigned difference: right across the wrap of the millisecond clock.
    if (guarding_ && now - closedAt_ >= kClickGuardMs) {
        guarding_ = false;
    }
    if (!guarding_ && !pressHeld_) {
        return;
    }
    const bool pressed = input.LeftDown != 0;
    const bool released = input.LeftUp != 0;
    // Pressed and released since the last frame, in that order.
    const bool wholeClick = pressed && released && input.LeftReleasePending != 0;
    if (guarding_) {
        input.LeftDown = 0;
        input.LeftUp = 0;
        input.LeftHeld = 0;
        pressHeld_ = pressed ? !wholeClick : (pressHeld_ && !released);
        return;
    }
    // After the guarded time only the held-back press is still hidden. A
    // release ends it; a new press without one means its release was lost
    // (the game was inactive): the new press counts.
    if (released) {
        input.LeftUp = 0;
        // Released and pressed again: the new press counts. A whole click
        // with it cannot be told from the held-back release: both go.
        if (wholeClick) {
            input.LeftDown = 0;
            input.LeftHeld = 0;
        }
    } else if (!pressed) {
        input.LeftHeld = 0;
    }
    pressHeld_ = !released && !pressed;
}
