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

// The game's own connection to the display and its window, once the window
// is open; the window is forgotten once the game closes it itself.
Display* gameDisplay = nullptr;
Window gameWindow = None;
std::atomic<bool> windowGone{false};

// Another program destroyed the game's window (`xdotool windowclose` does
// that): the game has nothing left to show and ends, as when the display
// goes away. Said once, however many of its requests on the window fail.
void EndGameWithoutWindow() {
    if (windowGone.exchange(true)) {
        return;
    }
    std::fprintf(stderr, "The game's window was destroyed by another program.\n");
    RequestTermination();
}

// The server's news that the game's window is gone: all that ends a game
// that asks nothing of its window meanwhile (a hidden one waiting for input,
// say). SDL passes it on while the game pumps its events, in the frame pump
// as in a fade or a movie.
int WatchForDestroyedWindow(void* /*unused*/, SDL_Event* event) {
    const XEvent* x11 = X11EventOf(*event);
    if (x11 != nullptr && x11->type == DestroyNotify && gameWindow != None &&
        x11->xdestroywindow.window == gameWindow) {
        EndGameWithoutWindow();
    }
    return 0;
}

// A request on the game's window that fails because the window no longer
// exists: it was destroyed, and the news of it is still on its way.
bool WindowWasDestroyed(const XErrorEvent& event) {
    return gameWindow != None && event.resourceid == gameWindow &&
           (event.error_code == BadWindow || event.error_code == BadDrawable);
}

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
// not worth a word. A request on the game's window that another program
// destroyed tells of that, often before the server's event does, and ends
// the game; after it nothing more is said. Errors on any other connection,
// or in a helper process SDL forked, go to the handler that was there
// before.
int OnProtocolError(Display* display, XErrorEvent* event) {
    if (lost) {
        return 0;
    }
    if ((gameDisplay == nullptr || display == gameDisplay) && ::getpid() == gamePid) {
        if (WindowWasDestroyed(*event)) {
            EndGameWithoutWindow();
        }
        if (windowGone) {
            return 0;
        }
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
        gameWindow = x11.window;
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        SDL_DelEventWatch(&WatchForDestroyedWindow, nullptr);
        SDL_AddEventWatch(&WatchForDestroyedWindow, nullptr);
    }
    // SDL sets a handler of its own for a while around some calls and then
    // puts back the one it found: this one, once it is set.
    const XErrorHandler previous = XSetErrorHandler(&OnProtocolError);
    if (previous != &OnProtocolError) {
        protocolErrorHandler = previous;
    }
}

void ClosingGameWindow() { gameWindow = None; }

bool WindowLost() { return lost || windowGone; }

}  // namespace platform
