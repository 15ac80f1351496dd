#pragma once
// The game's window as the X server shows it, and who looks after it: a
// window manager frames the window (it reparents it into a frame of its
// own), may take it to full screen and back, and moves it as the player
// drags it. Every answer here comes from the server itself, never from what
// SDL last heard: SDL learns of a move only from events, some managers send
// none for the moves they make, and SDL's frame sizes come from a property
// that some managers never set.

#include "platform/platform.h"

struct SDL_Window;

namespace platform {

enum class WindowManager {
    // A bare X server, or a video system other than X11: the game places
    // and sizes its window itself.
    Absent,
    // A manager frames the window but has no full-screen state of its own:
    // the game covers the display itself and moves the window by its
    // picture area, the frame around it.
    Frames,
    // A manager that takes windows to full screen and back (it names itself
    // on the root with _NET_SUPPORTING_WM_CHECK).
    FullScreen,
};

// Who looks after the window. A manager that announces itself is believed
// even before it has framed the window (at start, before the window is
// shown); one that does not is told by the frame it put around the window.
WindowManager WindowManagerOf(SDL_Window* window);

// The window as the server shows it now.
struct ShownWindow {
    // The picture area's place and size on the display.
    WindowPlacement area;
    // A manager's frame surrounds the picture area.
    bool framed = false;
    // The window is in the manager's full-screen state (_NET_WM_STATE).
    bool fullScreenState = false;
};

// False when the window is not on an X server (or has gone).
bool ReadShownWindow(SDL_Window* window, ShownWindow& out);

// Whether the window can be given the input focus now. On an X server only
// a viewable window can take it: a window whose frame the manager has
// unmapped (on another workspace, say) is mapped yet not viewable, and the
// server refuses to focus it. True on other video systems, which decide
// that for themselves.
bool MayTakeFocus(SDL_Window* window);

// Asks for the window's picture area to stand at x, y with the given size.
// A manager places the frame where it is asked, so the request is made for
// the frame: the picture area's place less its offset inside the frame,
// measured on the server as the frame is now. False when the window is not
// on an X server.
bool MoveShownWindow(SDL_Window* window, int x, int y, int width, int height);

}  // namespace platform
