#pragma once
// The X server connection and window behind an SDL window, for the few
// things SDL does not do itself.

#include <X11/Xlib.h>

struct SDL_Window;

namespace platform {

struct X11Window {
    Display* display = nullptr;
    Window window = None;
};

// False when there is no window or it is not on an X server.
bool ToX11(SDL_Window* window, X11Window& out);

}  // namespace platform
