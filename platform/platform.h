#pragma once
// The narrow door between the game and the operating system. Everything the
// game sees of the outside world (window, input, presentation, audio, clock,
// message boxes) passes through one Backend. Two backends exist: SDL2 for the
// real program and a headless one for tests and simulations, which has a
// virtual clock and a queue of scripted input events.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class MouseButton { Left, Right, Middle };

// Receives the window's events, in the order they happened. The frame layer
// implements it and writes GLOBAL_DATA from it.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void OnMouseMove(int x, int y) = 0;
    virtual void OnMouseDown(MouseButton button) = 0;
    virtual void OnMouseUp(MouseButton button) = 0;
    // key is the game's key code (13 Enter, 27 Escape, 'A'..'Z', '0'..'9', ...;
    // platform/sdl_keys.h).
    virtual void OnKeyDown(uint16_t key, bool alt, bool shift, bool ctrl) = 0;
    // Focus gained or lost: the application becomes active or inactive.
    virtual void OnActivate(bool active) = 0;
    // The window's close button.
    virtual void OnCloseRequest() = 0;
};

// Where a window sits and how big it is, saved at the switch to full screen.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlacement&) const = default;
};

// The desktop mode as the display routines see it.
struct DisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    int32_t refresh = 0;
    int32_t bitsPerPixel = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Window. OpenWindow creates the (only) window; full screen at start.
    virtual bool OpenWindow(const std::string& title, int width, int height, bool fullScreen) = 0;
    virtual void CloseWindow() = 0;
    virtual bool HasWindow() const = 0;
    virtual bool IsFullScreen() const = 0;
    // Switches to full screen or to a bordered window of the given client size
    // (at the windowed placement last set or seen; 0, 0 at first). The next
    // PumpEvents ends with OnActivate(true): the game is active after a switch.
    virtual void SetFullScreen(bool fullScreen, int clientWidth, int clientHeight) = 0;
    // Position and client size; while full screen, the placement the window
    // will have when it becomes a window again.
    virtual bool GetWindowPlacement(WindowPlacement& out) const = 0;
    virtual void SetWindowPlacement(const WindowPlacement& placement) = 0;
    virtual DisplayMode GetDisplayMode() const = 0;
    // Opaque handle handed to the engine (an SDL_Window*, or null headless).
    virtual void* NativeWindow() const = 0;

    // Delivers every pending event to the sink, then returns. Mouse positions
    // are in frame pixels; keys are the game's key codes, auto-repeats
    // included; key releases are not delivered.
    virtual void PumpEvents(InputSink& sink) = 0;
    // Waits until an event is pending or the milliseconds have passed,
    // whichever comes first, and leaves the events for PumpEvents. True when
    // one is pending. The headless clock moves on by the whole wait when no
    // scripted event is queued.
    virtual bool WaitForEvents(uint32_t milliseconds) = 0;

    // Shows one frame of 16-bit RGB565 pixels, rows of width*2 bytes, scaled
    // to the window; waits for the display's vertical blank when it can. A
    // window that still shows the same picture may skip it.
    virtual void Present(const uint16_t* pixels, int width, int height) = 0;

    // Milliseconds, monotonic, wrapping at 2^32 like the game expects.
    virtual uint32_t TickCount() = 0;
    // Lets a waiting loop give the machine back a little time.
    virtual void Sleep(uint32_t milliseconds) = 0;

    // A modal message box with one OK button, also written to stderr as one
    // line. Text and caption are UTF-8 (see Big5ToUtf8).
    virtual void ShowMessageBox(const std::string& caption, const std::string& text) = 0;
};

// The backend in use. UseSdlBackend / UseHeadlessBackend replace it.
Backend& CurrentBackend();
void SetBackend(std::unique_ptr<Backend> backend);
// False (said on stderr) when there is no display to show the game on; the
// backend is in use all the same.
bool UseSdlBackend();
void UseHeadlessBackend();

// Shorthands for the current backend's clock.
uint32_t GetTickCount();

}  // namespace platform
