#pragma once
// The X server connection and window behind an SDL window, for the few
// things SDL does not do itself.

#include <X11/Xlib.h>

struct SDL_Window;
union SDL_Event;

namespace platform {

struct X11Window {
    Display* display = nullptr;
    Window window = None;
};

// False when there is no window or it is not on an X server.
bool ToX11(SDL_Window* window, X11Window& out);

// The X server's own event behind an SDL system event; nullptr for any
// other event.
const XEvent* X11EventOf(const SDL_Event& event);

}  // namespace platform
