#pragma once
// The renderer that puts the game's frames in the SDL window.

#include <SDL.h>

namespace platform {

// A GPU renderer that waits for the vertical blank where the machine has a
// real GPU; SDL's own software renderer, drawing straight into the window,
// where it has none (no GPU device, no GPU renderer at all, or one whose
// driver only emulates a GPU on the processor). Null when neither can be made.
SDL_Renderer* CreateFrameRenderer(SDL_Window* window);

}  // namespace platform
