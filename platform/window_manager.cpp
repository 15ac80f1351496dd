#include "platform/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

int IgnoreError(Display* /*display*/, XErrorEvent* /*event*/) { return 0; }

// The window named by the window's _NET_SUPPORTING_WM_CHECK property, or
// None. A window manager that has gone may have left the property behind on
// the root, naming a window that no longer exists: the error that reading
// it raises is caught here rather than reported.
Window SupportingWindow(Display* display, Window window, Atom check) {
    XSync(display, False);
    const XErrorHandler previous = XSetErrorHandler(&IgnoreError);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) {
        XFree(data);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    return named;
}

}  // namespace

bool WindowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    // The window manager names a window of its own on the root, and that
    // window names itself.
    const Window own = SupportingWindow(display, DefaultRootWindow(display), check);
    return own != None && SupportingWindow(display, own, check) == own;
}

}  // namespace platform
