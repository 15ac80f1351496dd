#pragma once
// Whether a window manager looks after the game's window.

struct SDL_Window;

namespace platform {

// True when the window sits on an X server that a window manager runs on.
// A window manager frames, places and sizes the window itself (and puts it
// back where it was when it leaves full screen); on a bare X server the game
// has to. False for other video systems.
bool WindowManagerRuns(SDL_Window* window);

}  // namespace platform
