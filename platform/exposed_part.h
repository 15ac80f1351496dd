#pragma once
// The part of the game's window the X server asks it to draw again: when a
// window that covered part of it goes away, or the window comes to the front
// over another, only the part that was hidden has lost its picture.

#include <SDL.h>

namespace platform {

// Asks SDL to pass on the X server's own events (SDL_SYSWMEVENT), from which
// ExposedPart reads the parts to draw again.
void WatchExposedParts();

// True when the event is the X server's request to draw a part of the
// window again; out is that part in window pixels.
bool ExposedPart(const SDL_Event& event, SDL_Window* window, SDL_Rect& out);

}  // namespace platform
