#include "platform/lost_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "platform/termination.h"

namespace platform {

namespace {

pid_t gamePid = 0;
std::atomic<bool> lost{false};

int OnConnectionLost(Display* /*display*/) {
    if (::getpid() != gamePid) {
        // A helper process SDL forked to show an error box: it has nothing
        // to shut down.
        ::_exit(1);
    }
    std::fprintf(stderr, "The connection to the display was lost.\n");
    lost = true;
    RequestTermination();
    return 0;
}

// Xlib ends the process once the handler above returns, unless the
// connection has a handler of its own for that: the game then shuts down
// at its next frame like any other time it is closed.
void KeepRunningToShutDown(Display* /*display*/, void* /*unused*/) {}

// The handler SDL (or Xlib) had for protocol errors.
XErrorHandler protocolErrorHandler = nullptr;

// Calls still under way when the connection broke (the renderer's last
// presentation, say) report errors of their own; they would end the
// process before it has shut down.
int OnProtocolError(Display* display, XErrorEvent* event) {
    if (lost || protocolErrorHandler == nullptr) {
        return 0;
    }
    return protocolErrorHandler(display, event);
}

}  // namespace

void EndGameOnLostDisplay(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || SDL_strcmp(driver, "x11") != 0) {
        return;
    }
    gamePid = ::getpid();
    XSetIOErrorHandler(&OnConnectionLost);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorExitHandler(info.info.x11.display, &KeepRunningToShutDown, nullptr);
        if (protocolErrorHandler == nullptr) {
            protocolErrorHandler = XSetErrorHandler(&OnProtocolError);
        }
    }
}

bool DisplayLost() { return lost; }

}  // namespace platform
