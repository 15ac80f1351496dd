#include "platform/window_manager.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <vector>

#include "platform/x11_window.h"

namespace platform {

namespace {

int IgnoreError(Display* /*display*/, XErrorEvent* /*event*/) { return 0; }

// Reading another client's windows may fail (a window manager that has gone
// leaves its property on the root, naming a window that no longer exists):
// while one lives, such errors are caught here rather than reported.
class CaughtErrors {
public:
    explicit CaughtErrors(Display* display) : display_(display) {
        XSync(display_, False);
        previous_ = XSetErrorHandler(&IgnoreError);
    }
    ~CaughtErrors() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    CaughtErrors(const CaughtErrors&) = delete;
    CaughtErrors& operator=(const CaughtErrors&) = delete;

private:
    Display* display_;
    XErrorHandler previous_ = nullptr;
};

// The 32-bit items of a window's property of the given type; empty when it
// has none.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type) {
    std::vector<unsigned long> items;
    const Atom property = XInternAtom(display, name, True);
    if (property == None) {
        return items;
    }
    // Read a piece at a time until the server says nothing is left: a
    // manager's list of what it supports runs to eighty items and more.
    constexpr long kPieceItems = 64;
    for (;;) {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const bool read = XGetWindowProperty(display, window, property, static_cast<long>(items.size()), kPieceItems,
                                             False, type, &actual, &format, &count, &after, &data) == Success &&
                          actual == type && format == 32 && data != nullptr;
        if (read) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            items.insert(items.end(), values, values + count);
        }
        if (data != nullptr) {
            XFree(data);
        }
        if (!read || count == 0 || after == 0) {
            return items;
        }
    }
}

// The window named by a window's _NET_SUPPORTING_WM_CHECK, or None.
Window SupportingWindow(Display* display, Window window) {
    const std::vector<unsigned long> named = Property(display, window, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return named.size() == 1 ? static_cast<Window>(named[0]) : None;
}

// A manager that supports the full-screen state names a window of its own
// on the root, and that window names itself.
bool FullScreenManagerRuns(Display* display) {
    const Window own = SupportingWindow(display, DefaultRootWindow(display));
    return own != None && SupportingWindow(display, own) == own;
}

// The ancestor of the window that is a child of the root: the manager's
// frame, or the window itself when nobody framed it. None on an error.
Window TopLevel(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    Window top = window;
    for (;;) {
        Window rootReturn = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, top, &rootReturn, &parent, &children, &count) == 0) {
            return None;
        }
        if (children != nullptr) {
            XFree(children);
        }
        if (parent == root || parent == None) {
            return top;
        }
        top = parent;
    }
}

// The window the manager gave its WM_STATE: NormalState, IconicState, or
// WithdrawnState when it has none.
long WmState(Display* display, Window window) {
    const Atom property = XInternAtom(display, "WM_STATE", True);
    if (property == None) {
        return WithdrawnState;
    }
    const std::vector<unsigned long> state = Property(display, window, "WM_STATE", property);
    return state.empty() ? WithdrawnState : static_cast<long>(state[0]);
}

bool InFullScreenState(Display* display, Window window) {
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (fullScreen == None) {
        return false;
    }
    for (const unsigned long atom : Property(display, window, "_NET_WM_STATE", XA_ATOM)) {
        if (atom == fullScreen) {
            return true;
        }
    }
    return false;
}

// Where the picture area lies inside the frame, as the manager counts it
// when it places the frame: the frame sizes it announces, or else the
// offset the server shows.
bool OffsetInFrame(Display* display, Window window, Window frame, int& left, int& above) {
    const std::vector<unsigned long> extents = Property(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() == 4 && (extents[0] != 0 || extents[2] != 0)) {
        left = static_cast<int>(extents[0]);
        above = static_cast<int>(extents[2]);
        return true;
    }
    Window child = None;
    return XTranslateCoordinates(display, window, frame, 0, 0, &left, &above, &child) != 0;
}

// A manager that names itself and lists the move request among what it
// supports (_NET_SUPPORTED).
bool ManagerTakesMoveRequests(Display* display) {
    const Atom request = XInternAtom(display, "_NET_MOVERESIZE_WINDOW", True);
    if (request == None || !FullScreenManagerRuns(display)) {
        return false;
    }
    for (const unsigned long atom : Property(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM)) {
        if (atom == request) {
            return true;
        }
    }
    return false;
}

// The source a request to the manager names: an ordinary program (not a
// pager acting for the player).
constexpr long kSourceApplication = 1;

// Sends the manager a request about the window (a ClientMessage to the
// root, as managers expect requests from the windows they look after).
void SendToManager(const X11Window& x11, const char* request, const std::array<long, 5>& data) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = x11.window;
    message.xclient.message_type = XInternAtom(x11.display, request, False);
    message.xclient.format = 32;
    for (size_t i = 0; i < data.size(); ++i) {
        message.xclient.data.l[i] = data[i];
    }
    XSendEvent(x11.display, DefaultRootWindow(x11.display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &message);
}

// Asks the manager to put the frame's top left corner at x, y and size the
// window: the manager moves the frame and records the new place as its own,
// where a move of the framed window itself may pass it by (the manager
// then starts the player's next drag from the place it last knew).
void AskForMove(const X11Window& x11, int x, int y, int width, int height) {
    constexpr long kNorthWestGravity = 1;
    constexpr long kPlaceAndSize = 0xF << 8;
    constexpr int kSourceShift = 12;  // where this request's flags carry its source
    SendToManager(x11, "_NET_MOVERESIZE_WINDOW",
                  {kNorthWestGravity | kPlaceAndSize | (kSourceApplication << kSourceShift), x, y, width, height});
}

// Whether a person could see the top-level window: it is shown and some of
// it lies on the display. A manager parks the focus on a window of its own
// that lies off the display when no window is to have it.
bool SeenOnDisplay(Display* display, Window top) {
    XWindowAttributes attributes;
    XWindowAttributes rootAttributes;
    if (XGetWindowAttributes(display, top, &attributes) == 0 ||
        XGetWindowAttributes(display, DefaultRootWindow(display), &rootAttributes) == 0) {
        return false;
    }
    return attributes.map_state == IsViewable && attributes.x + attributes.width > 0 &&
           attributes.y + attributes.height > 0 && attributes.x < rootAttributes.width &&
           attributes.y < rootAttributes.height;
}

Bool IsTimeNote(Display* /*display*/, XEvent* event, XPointer note) {
    const auto* wanted = reinterpret_cast<const XPropertyEvent*>(note);
    const bool isNote = event->type == PropertyNotify && event->xproperty.window == wanted->window &&
                        event->xproperty.atom == wanted->atom;
    return isNote ? True : False;
}

// The server's time now, for a request that the manager weighs against the
// player's last input. The server stamps the news of a change to one of the
// window's properties (appending nothing changes nothing); that news is
// taken from the queue here. CurrentTime when it does not come within a
// fifth of a second.
Time ServerTime(const X11Window& x11) {
    XPropertyEvent note{};
    note.window = x11.window;
    note.atom = XInternAtom(x11.display, "_VORN_TIME_NOTE", False);
    const unsigned long nothing = 0;
    XChangeProperty(x11.display, x11.window, note.atom, XA_CARDINAL, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char*>(&nothing), 0);
    XFlush(x11.display);
    const Uint64 end = SDL_GetTicks64() + 200;
    XEvent event;
    while (XCheckIfEvent(x11.display, &event, &IsTimeNote, reinterpret_cast<XPointer>(&note)) == False) {
        if (SDL_GetTicks64() >= end) {
            return CurrentTime;
        }
        SDL_Delay(1);
    }
    return event.xproperty.time;
}

}  // namespace

WindowManager WindowManagerOf(SDL_Window* window) {
    X11Window x11;
    if (!ToX11(window, x11)) {
        return WindowManager::Absent;
    }
    const CaughtErrors caught(x11.display);
    if (FullScreenManagerRuns(x11.display)) {
        return WindowManager::FullScreen;
    }
    const Window top = TopLevel(x11.display, x11.window);
    return top != None && top != x11.window ? WindowManager::Frames : WindowManager::Absent;
}

bool ReadShownWindow(SDL_Window* window, ShownWindow& out) {
    X11Window x11;
    if (!ToX11(window, x11)) {
        return false;
    }
    const CaughtErrors caught(x11.display);
    XWindowAttributes attributes;
    Window child = None;
    const Window top = TopLevel(x11.display, x11.window);
    if (top == None || XGetWindowAttributes(x11.display, x11.window, &attributes) == 0 ||
        XTranslateCoordinates(x11.display, x11.window, DefaultRootWindow(x11.display), 0, 0, &out.area.x, &out.area.y,
                              &child) == 0) {
        return false;
    }
    out.area.width = attributes.width;
    out.area.height = attributes.height;
    out.framed = false;
    XWindowAttributes frame;
    if (top != x11.window && XGetWindowAttributes(x11.display, top, &frame) != 0) {
        out.framed = frame.width > attributes.width || frame.height > attributes.height;
    }
    out.fullScreenState = InFullScreenState(x11.display, x11.window);
    out.mapped = attributes.map_state != IsUnmapped;
    out.iconic = WmState(x11.display, x11.window) == IconicState;
    return true;
}

bool MayTakeFocus(SDL_Window* window) {
    X11Window x11;
    if (!ToX11(window, x11)) {
        return true;
    }
    const CaughtErrors caught(x11.display);
    XWindowAttributes attributes;
    return XGetWindowAttributes(x11.display, x11.window, &attributes) != 0 && attributes.map_state == IsViewable;
}

bool MoveShownWindow(SDL_Window* window, int x, int y, int width, int height) {
    X11Window x11;
    if (!ToX11(window, x11) || width <= 0 || height <= 0) {
        return false;
    }
    const CaughtErrors caught(x11.display);
    const Window top = TopLevel(x11.display, x11.window);
    int left = 0;
    int above = 0;
    if (top != None && top != x11.window && !OffsetInFrame(x11.display, x11.window, top, left, above)) {
        return false;
    }
    if (top != None && top != x11.window && ManagerTakesMoveRequests(x11.display)) {
        AskForMove(x11, x - left, y - above, width, height);
    } else {
        XMoveResizeWindow(x11.display, x11.window, x - left, y - above, static_cast<unsigned>(width),
                          static_cast<unsigned>(height));
    }
    XFlush(x11.display);
    return true;
}

bool MapWindowOnServer(SDL_Window* window, uint32_t milliseconds) {
    X11Window x11;
    if (!ToX11(window, x11)) {
        return true;
    }
    const CaughtErrors caught(x11.display);
    const Uint64 end = SDL_GetTicks64() + milliseconds;
    for (Uint64 asked = 0;;) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(x11.display, x11.window, &attributes) == 0) {
            return false;
        }
        if (attributes.map_state != IsUnmapped) {
            return true;
        }
        const Uint64 now = SDL_GetTicks64();
        if (now >= end) {
            return false;
        }
        if (now >= asked + 100) {
            XMapRaised(x11.display, x11.window);
            XFlush(x11.display);
            asked = now;
        }
        SDL_Delay(5);
    }
}

void MapAgain(SDL_Window* window) {
    X11Window x11;
    if (!ToX11(window, x11)) {
        return;
    }
    XMapRaised(x11.display, x11.window);
    XFlush(x11.display);
}

void WatchManagers(SDL_Window* window) {
    X11Window x11;
    if (!ToX11(window, x11)) {
        return;
    }
    const Window root = DefaultRootWindow(x11.display);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(x11.display, root, &attributes) != 0) {
        XSelectInput(x11.display, root, attributes.your_event_mask | PropertyChangeMask);
        XFlush(x11.display);
    }
}

bool ManagerChanged(const SDL_Event& event, SDL_Window* window) {
    const XEvent* news = X11EventOf(event);
    X11Window x11;
    if (news == nullptr || !ToX11(window, x11)) {
        return false;
    }
    const XEvent& x = *news;
    switch (x.type) {
    case PropertyNotify:
        return x.xproperty.window == DefaultRootWindow(x11.display) &&
               x.xproperty.atom == XInternAtom(x11.display, "_NET_SUPPORTING_WM_CHECK", False);
    case ReparentNotify: return x.xreparent.window == x11.window;
    case UnmapNotify: {
        // A shown window that a manager puts into its frame is unmapped,
        // moved and mapped again, and SDL takes the news of the move for
        // itself: only the unmapping of a window that stands in a frame
        // now tells of it.
        if (x.xunmap.window != x11.window) {
            return false;
        }
        const CaughtErrors caught(x11.display);
        const Window top = TopLevel(x11.display, x11.window);
        return top != None && top != x11.window;
    }
    default: return false;
    }
}

void NoteFullScreenState(SDL_Window* window, bool fullScreen) {
    X11Window x11;
    if (!ToX11(window, x11)) {
        return;
    }
    const CaughtErrors caught(x11.display);
    XWindowAttributes attributes;
    const bool withdrawn = XGetWindowAttributes(x11.display, x11.window, &attributes) != 0 &&
                           attributes.map_state == IsUnmapped && WmState(x11.display, x11.window) == WithdrawnState;
    if (!withdrawn && FullScreenManagerRuns(x11.display)) {
        return;
    }
    const Atom state = XInternAtom(x11.display, "_NET_WM_STATE", False);
    if (fullScreen) {
        const unsigned long fullScreenAtom = XInternAtom(x11.display, "_NET_WM_STATE_FULLSCREEN", False);
        XChangeProperty(x11.display, x11.window, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&fullScreenAtom), 1);
    } else {
        XDeleteProperty(x11.display, x11.window, state);
    }
}

void AskForFullScreenState(SDL_Window* window, bool fullScreen) {
    X11Window x11;
    if (!ToX11(window, x11)) {
        return;
    }
    constexpr long kRemove = 0;
    constexpr long kAdd = 1;
    const auto fullScreenAtom = static_cast<long>(XInternAtom(x11.display, "_NET_WM_STATE_FULLSCREEN", False));
    SendToManager(x11, "_NET_WM_STATE", {fullScreen ? kAdd : kRemove, fullScreenAtom, 0, kSourceApplication, 0});
    XFlush(x11.display);
}

KeyboardHolder KeyboardHolderNow(SDL_Window* window) {
    X11Window x11;
    if (!ToX11(window, x11)) {
        return KeyboardHolder::Nobody;
    }
    const CaughtErrors caught(x11.display);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(x11.display, &focus, &revert);
    const Window root = DefaultRootWindow(x11.display);
    if (focus == PointerRoot) {
        Window rootReturn = None;
        int rootX = 0;
        int rootY = 0;
        int x = 0;
        int y = 0;
        unsigned int buttons = 0;
        if (XQueryPointer(x11.display, root, &rootReturn, &focus, &rootX, &rootY, &x, &y, &buttons) == 0) {
            focus = None;
        }
    }
    if (focus == None || focus == root) {
        return KeyboardHolder::Nobody;
    }
    const Window top = TopLevel(x11.display, focus);
    if (top == None) {
        return KeyboardHolder::Nobody;
    }
    if (top == TopLevel(x11.display, x11.window)) {
        return KeyboardHolder::Game;
    }
    return top == SupportingWindow(x11.display, root) || !SeenOnDisplay(x11.display, top) ? KeyboardHolder::Nobody
                                                                                           : KeyboardHolder::Other;
}

bool FocusMoved(const SDL_Event& event, SDL_Window* window) {
    const XEvent* x = X11EventOf(event);
    X11Window x11;
    return x != nullptr && (x->type == FocusIn || x->type == FocusOut) && ToX11(window, x11) &&
           x->xfocus.window == x11.window;
}

void AskToBeActive(SDL_Window* window) {
    X11Window x11;
    if (!ToX11(window, x11)) {
        return;
    }
    const CaughtErrors caught(x11.display);
    if (FullScreenManagerRuns(x11.display)) {
        SendToManager(x11, "_NET_ACTIVE_WINDOW", {kSourceApplication, static_cast<long>(ServerTime(x11)), 0, 0, 0});
    } else {
        XSetInputFocus(x11.display, x11.window, RevertToParent, CurrentTime);
    }
    XFlush(x11.display);
}

}  // namespace platform
