/*
 * Turns the X server's Expose events, passed on by SDL, into rectangles to redraw.
 */
#include "platform/exposed_part.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include "platform/x11_window.h"

namespace platform {

void WatchExposedParts() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

bool ExposedPart(const SDL_Event& event, SDL_Window* window, SDL_Rect& out) {
    const XEvent* x11 = X11EventOf(event);
    X11Window game;
    // The order matters: x11 is read only once known to be non-null, and game only after ToX11
    // succeeds.
    if (x11 == nullptr || x11->type != Expose || !ToX11(window, game) || x11->xexpose.window != game.window) {
        return false;
    }
    out = {x11->xexpose.x, x11->xexpose.y, x11->xexpose.width, x11->xexpose.height};
    return true;
}

}  // namespace platform
