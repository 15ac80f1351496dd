#pragma once
// The pointer across a switch between full screen and a window: it stays
// over the same spot of the game's picture, so a player who switches with
// the pointer on a button finds it on that button, and the pointer is over
// the game's window after the switch (where the focus follows the mouse,
// the keys keep going to the game). The spot is found again once the window
// has its new place and size, which a manager may give it a while later;
// until then the pointer stays where the player left it. On other video
// systems than X11 the pointer is left alone.

#include <cstdint>
#include <optional>

#include "platform/platform.h"

struct SDL_Window;

namespace platform {

// A point of the frame, in frame pixels with their fractions.
struct PictureSpot {
    double x = 0;
    double y = 0;
};

class PicturePointer {
public:
    // Before the switch: notes the spot of the picture under the pointer,
    // the frame shown in <area>.
    void BeforeSwitch(SDL_Window* window, const WindowPlacement& area, int frameWidth, int frameHeight);
    // Right after SDL switched: SDL puts the pointer at the place it had
    // in the window before, counted from wherever the window stands at that
    // moment; the pointer goes back where the player left it.
    void AfterSwitch(SDL_Window* window);
    // Once the window shows the frame in <target>, the pointer is put over
    // the noted spot, unless the player has moved it meanwhile. Given up
    // when the window has not got there within a few seconds.
    void Keep(SDL_Window* window, const WindowPlacement& target);
    // A switch's spot is still to be found again.
    bool Waiting() const { return spot_.has_value() && left_.has_value(); }

private:
    std::optional<PictureSpot> spot_;
    int frameWidth_ = 1;
    int frameHeight_ = 1;
    // Where the player left the pointer, on the display.
    struct Place {
        int x = 0;
        int y = 0;
    };
    std::optional<Place> left_;
    uint64_t due_ = 0;  // SDL ticks
};

}  // namespace platform
