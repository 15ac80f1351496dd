// The hold-back after a timed box ran out with the button down: once the half
// second is over, the press that was down is over with its release, however
// the release and the next press fall into frames; the next press counts.

#include <gtest/gtest.h>

#include <cstdint>

#include "frame/global_data.h"
#include "game/boxes/click_guard.h"

namespace {

constexpr uint32_t kClosedAt = 10000;
constexpr uint32_t kLater = kClosedAt + kClickGuardMs + 200;

// The left-button flags of one frame, as the window's handlers leave them.
struct Flags {
    int32_t down;
    int32_t up;
    int32_t held;
    uint8_t releasePending;
};

GLOBAL_DATA Input(const Flags& f) {
    GLOBAL_DATA input;
    input.LeftDown = f.down;
    input.LeftUp = f.up;
    input.LeftHeld = f.held;
    input.LeftReleasePending = f.releasePending;
    return input;
}

TEST(ClickGuard, AfterTheHalfSecondOnlyTheReleaseOfTheHeldPressIsHidden) {
    struct Case {
        const char* what;
        Flags frame;      // the first frame that brings the button's news
        Flags seen;       // what the screens see of it
    };
    const Case cases[] = {
        {"released", {0, 1, 0, 0}, {0, 0, 0, 0}},
        {"released and pressed again: the new press counts", {1, 1, 1, 0}, {1, 0, 1, 0}},
        {"pressed, its release lost: the new press counts", {1, 0, 1, 0}, {1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T_ClickGuard guard;
        guard.BoxRanOut(Input({0, 0, 1, 0}), kClosedAt);  // the button is down

        GLOBAL_DATA held = Input({0, 0, 1, 0});
        guard.Filter(held, kLater - 100);
        EXPECT_EQ(held.LeftHeld, 0) << "still down: hidden";

        GLOBAL_DATA input = Input(c.frame);
        guard.Filter(input, kLater);
        EXPECT_EQ(input.LeftDown, c.seen.down);
        EXPECT_EQ(input.LeftUp, c.seen.up);
        EXPECT_EQ(input.LeftHeld, c.seen.held);

        // From here on every click counts.
        GLOBAL_DATA click = Input({1, 1, 1, 1});
        guard.Filter(click, kLater + 100);
        EXPECT_EQ(click.LeftDown, 1);
        EXPECT_EQ(click.LeftUp, 1);
    }
}

}  // namespace
