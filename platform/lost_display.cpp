#include "platform/lost_display.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "platform/termination.h"
#include "platform/x11_window.h"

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

// The game's own connection to the display, once its window is open.
Display* gameDisplay = nullptr;

// The handler SDL (or Xlib) had for protocol errors: it prints the error and
// ends the process.
XErrorHandler protocolErrorHandler = nullptr;

// The name Xlib knows for a core request; an extension's request has none
// it could give without asking the server.
void RequestName(Display* display, int requestCode, char* name, int size) {
    char number[16];
    std::snprintf(number, sizeof number, "%d", requestCode);
    XGetErrorDatabaseText(display, "XRequest", number, "unnamed", name, size);
}

// A request the server refuses on the game's connection (asking for the
// focus for a window the manager has just hidden, say) costs that request
// alone: the game notes it and plays on rather than ending and losing the
// game in progress. Until the window is open the game's connection is the
// only one in the process (the focus SDL asks for as the window first
// shows, while a manager that is just starting has not shown its frame, is
// refused so). Calls still under way when the connection broke (the
// renderer's last presentation, say) report errors of their own; those are
// not worth a word. Errors on any other connection, or in a helper process
// SDL forked, go to the handler that was there before.
int OnProtocolError(Display* display, XErrorEvent* event) {
    if (lost) {
        return 0;
    }
    if ((gameDisplay == nullptr || display == gameDisplay) && ::getpid() == gamePid) {
        char error[128];
        XGetErrorText(display, event->error_code, error, sizeof error);
        char request[128];
        RequestName(display, event->request_code, request, sizeof request);
        std::fprintf(stderr,
                     "The X server refused a request and the game carries on: request %s (code %d.%d), error %s "
                     "(code %d).\n",
                     request, event->request_code, event->minor_code, error, event->error_code);
        return 0;
    }
    return protocolErrorHandler != nullptr ? protocolErrorHandler(display, event) : 0;
}

}  // namespace

void EndGameOnLostDisplay(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || SDL_strcmp(driver, "x11") != 0) {
        return;
    }
    gamePid = ::getpid();
    XSetIOErrorHandler(&OnConnectionLost);
    X11Window x11;
    if (ToX11(window, x11)) {
        XSetIOErrorExitHandler(x11.display, &KeepRunningToShutDown, nullptr);
        gameDisplay = x11.display;
    }
    // SDL sets a handler of its own for a while around some calls and then
    // puts back the one it found: this one, once it is set.
    const XErrorHandler previous = XSetErrorHandler(&OnProtocolError);
    if (previous != &OnProtocolError) {
        protocolErrorHandler = previous;
    }
}

bool DisplayLost() { return lost; }

}  // namespace platform
