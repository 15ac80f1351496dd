#pragma once
// A timed box that closes by itself can vanish just as the player clicks at
// it. That click would land on whatever lay beneath, and on the save screen
// the box's marker stands over a slot: the running game would be written over
// the game kept there. So when such a box runs out, the left button acts on
// nothing for a short while: presses and releases in that time are hidden
// from the screens, and so is the rest of any press made in it or while the
// box was shown (its hold and, whenever it comes, its release). A box closed
// by a click arms nothing: the click is used up by the box and the next one
// counts at once.
// A box that waits for a click closes on the press, and the screens act on
// the release: that release would land beneath too (on the load screen, the
// box's marker stands over a slot that would be loaded over the running
// game). So the press that closes such a box is wholly the box's: its hold
// and its release are hidden, with no quiet time after; the next press
// counts at once.

#include <cstdint>

#include "frame/global_data.h"

// How long after a timed box ran out the left button acts on nothing.
constexpr uint32_t kClickGuardMs = 500;

class T_ClickGuard {
public:
    // A timed box has run out in this frame (input as that frame has it).
    void BoxRanOut(const GLOBAL_DATA& input, uint32_t now);
    // A box has closed on the press of this frame (input as that frame has
    // it): the rest of that press is held back.
    void BoxClosedByPress(const GLOBAL_DATA& input);
    // Once a frame, before the top screen runs: hides from input what the
    // guard holds back.
    void Filter(GLOBAL_DATA& input, uint32_t now);

private:
    bool guarding_ = false;  // within kClickGuardMs of closedAt_
    uint32_t closedAt_ = 0;
    // A held-back press is still down: its release is held back too.
    bool pressHeld_ = false;
};
