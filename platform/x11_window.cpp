/*
 * Reaches through SDL's window-manager structures to the raw X11 handles and events, and reports
 * failure when SDL is running on another video backend.
 */
#include "platform/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

bool ToX11(SDL_Window* window, X11Window& out) {
    SDL_SysWMinfo info;
    // SDL reads this version before filling the struct and fails the call without it.
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    out = {info.info.x11.display, info.info.x11.window};
    return true;
}

const XEvent* X11EventOf(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    return &event.syswm.msg->msg.x11.event;
}

}  // namespace platform
