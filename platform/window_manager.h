#pragma once
// The game's window as the X server shows it, and who looks after it: a
// window manager frames the window (it reparents it into a frame of its
// own), may take it to full screen and back, and moves it as the player
// drags it. Every answer here comes from the server itself, never from what
// SDL last heard: SDL learns of a move only from events, some managers send
// none for the moves they make, and SDL's frame sizes come from a property
// that some managers never set.

#include <cstdint>

#include "platform/platform.h"

struct SDL_Window;
union SDL_Event;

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
    // The window is mapped (shown, or inside a frame not shown yet).
    bool mapped = false;
    // The manager keeps it as an icon (the player minimised it).
    bool iconic = false;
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
// measured on the server as the frame is now. A manager that takes the
// standard move request is sent that; others see the window itself moved.
// False when the window is not on an X server.
bool MoveShownWindow(SDL_Window* window, int x, int y, int width, int height);

// Maps the window on an X server and waits up to <milliseconds> for the
// server to show it mapped, asking again every tenth of a second: a manager
// that is just starting may hold the first request unanswered until another
// one reaches it. True when the window is mapped, or not on an X server
// (SDL shows it there). Until it is mapped SDL must not be asked to show
// it: SDL waits for the map without end.
bool MapWindowOnServer(SDL_Window* window, uint32_t milliseconds);

// Asks again for an unmapped window to be mapped.
void MapAgain(SDL_Window* window);

// Lets the window's events tell when a manager starts, ends or is replaced:
// one that starts names itself on the root (_NET_SUPPORTING_WM_CHECK).
void WatchManagers(SDL_Window* window);

// True for the X server's news that a manager named itself on the root or
// left, or that the window was put into a frame or taken out of one (a
// manager that names itself nowhere, as twm, is known only by its frame).
bool ManagerChanged(const SDL_Event& event, SDL_Window* window);

// Before the window is mapped, and while no manager with a full-screen
// state of its own runs, the window says itself whether it is full screen
// (_NET_WM_STATE): a manager reads it when it takes the window over, also
// one that starts later. A shown window's state is otherwise the
// manager's, and nothing is written.
void NoteFullScreenState(SDL_Window* window, bool fullScreen);

// Asks the manager to take the window into or out of its full-screen state.
void AskForFullScreenState(SDL_Window* window, bool fullScreen);

// Where the keyboard's presses go now.
enum class KeyboardHolder {
    // The game's window, or the focus follows the pointer and it is there.
    Game,
    // Another program's window.
    Other,
    // Nothing, the root, or a window of the manager's own where it parks the
    // focus: the one it names itself by, or any no one sees (off the
    // display). Also the answer where the window is not on an X server.
    Nobody,
};
KeyboardHolder KeyboardHolderNow(SDL_Window* window);

// True for the X server's news that the window gained or lost the focus,
// including with the focus following the pointer.
bool FocusMoved(const SDL_Event& event, SDL_Window* window);

// Asks for the window to become the active one, holding the keyboard: a
// manager that names itself is sent the standard activation request, as
// the application asking, stamped with the server's time now; where none
// runs the focus is put on the window itself.
void AskToBeActive(SDL_Window* window);

}  // namespace platform
