// The real program's backend: one SDL window with a renderer that scales the
// 800x600 RGB565 frame to the window or the whole desktop. A frame the same
// as the picture shown is not presented again.

#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "platform/exposed_part.h"
#include "platform/focus_gate.h"
#include "platform/lost_display.h"
#include "platform/no_display.h"
#include "platform/picture_pointer.h"
#include "platform/platform.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_renderer.h"
#include "platform/shown_frame.h"
#include "platform/termination.h"
#include "platform/window_manager.h"

namespace platform {

namespace {

// Frames are widened to 32 bits on the way in: every renderer scales those
// on its fast path, while a 16-bit picture takes the software renderer's
// slow one.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_RGB888;

class SdlBackend : public Backend {
public:
    SdlBackend() {
        videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!videoReady_) {
            std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        } else if (NoDisplayFound(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
            std::fprintf(stderr, "No display was found: Vorn needs a graphical desktop (X11 or Wayland) to show "
                                 "its window.\n");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            videoReady_ = false;
        } else {
            EndGameOnLostDisplay(nullptr);
        }
    }

    ~SdlBackend() override {
        CloseWindow();
        if (videoReady_ && !WindowLost()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when there is no display to show the game on.
    bool VideoReady() const { return videoReady_; }

    bool OpenWindow(const std::string& title, int width, int height, bool fullScreen) override {
        if (!videoReady_ || window_) {
            return window_ != nullptr;
        }
        // Smooth scaling: the desktop is rarely a whole multiple of 800x600.
        // A full-screen window starts at the desktop's size (see CoverDisplay).
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // The click that brings the game back to the front reaches it (see
        // FocusGate for when it acts).
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Created hidden and mapped here (see ShowWindow).
        const Uint32 flags = SDL_WINDOW_HIDDEN | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        SDL_Rect area{0, 0, width, height};
        if (fullScreen) {
            SDL_GetDisplayBounds(0, &area);
        }
        window_.reset(SDL_CreateWindow(title.c_str(), area.x, area.y, area.w, area.h, flags));
        if (!window_) {
            std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
            return false;
        }
        renderer_.reset(CreateFrameRenderer(window_.get()));
        if (!renderer_) {
            std::fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
            window_.reset();
            return false;
        }
        EndGameOnLostDisplay(window_.get());
        WatchExposedParts();
        WatchManagers(window_.get());
        SDL_RenderSetLogicalSize(renderer_.get(), width, height);
        logicalWidth_ = width;
        logicalHeight_ = height;
        fullScreen_ = fullScreen;
        placementDue_ = 0;
        ShowWindow();
        // The first window stands in the middle of the display, as a new
        // window would.
        SDL_Rect display{0, 0, width, height};
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &display);
        windowed_ = {.x = display.x + std::max(0, (display.w - width) / 2),
                     .y = display.y + std::max(0, (display.h - height) / 2),
                     .width = width,
                     .height = height};
        if (fullScreen && WindowManagerOf(window_.get()) == WindowManager::Frames) {
            CoverDisplay();  // the manager framed the window as it came up
        }
        // Keys arrive as key presses, never swallowed by an input method.
        SDL_StopTextInput();
        return true;
    }

    void CloseWindow() override {
        shown_.Forget();
        if (WindowLost()) {
            // Left to the end of the process: destroying them would wait
            // for a server, or news of a window, that is gone.
            static_cast<void>(texture_.release());
            static_cast<void>(renderer_.release());
            static_cast<void>(window_.release());
            return;
        }
        ClosingGameWindow();
        texture_.reset();
        renderer_.reset();
        window_.reset();
    }

    bool HasWindow() const override { return window_ != nullptr; }

    bool IsFullScreen() const override { return window_ && fullScreen_; }

    void SetFullScreen(bool fullScreen, int clientWidth, int clientHeight) override {
        if (!window_ || fullScreen == fullScreen_) {
            return;
        }
        const WindowManager manager = WindowManagerOf(window_.get());
        placementDue_ = 0;
        pointer_.BeforeSwitch(window_.get(), ShownPlacement(), logicalWidth_, logicalHeight_);
        if (fullScreen) {
            RememberWindowedPlacement();
            if (manager != WindowManager::FullScreen) {
                CoverDisplay();
            }
            SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
            NoteFullScreenState(window_.get(), true);
        } else {
            windowed_.width = clientWidth;
            windowed_.height = clientHeight;
            // Asked while still full screen, SDL only keeps size and place
            // for the window: the size becomes the one the manager may give
            // it, and no request races the manager's own way back.
            SDL_SetWindowSize(window_.get(), windowed_.width, windowed_.height);
            SDL_SetWindowPosition(window_.get(), windowed_.x, windowed_.y);
            SDL_SetWindowFullscreen(window_.get(), 0);
            NoteFullScreenState(window_.get(), false);
            SDL_SetWindowBordered(window_.get(), SDL_TRUE);
            if (manager == WindowManager::FullScreen) {
                placementDue_ = SDL_GetTicks64() + kPlacementWatchMs;
            } else {
                ApplyWindowedPlacement();
            }
        }
        fullScreen_ = fullScreen;
        pointer_.AfterSwitch(window_.get());
        shown_.Forget();
        gate_.PictureDamaged();
        // The window is active once the switch has settled, whatever focus
        // events the switch itself caused.
        activateAfterSwitch_ = true;
    }

    // While full screen this is the placement the window will have when it
    // becomes a window again.
    bool GetWindowPlacement(WindowPlacement& out) const override {
        if (!window_) {
            return false;
        }
        if (fullScreen_) {
            out = windowed_;
        } else {
            out = ShownPlacement();
        }
        return true;
    }

    void SetWindowPlacement(const WindowPlacement& placement) override {
        if (!window_) {
            return;
        }
        windowed_ = placement;
        if (!fullScreen_ && placementDue_ == 0) {
            ApplyWindowedPlacement();
        }
    }

    DisplayMode GetDisplayMode() const override {
        SDL_DisplayMode mode{};
        const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_.get())) : 0;
        if (!videoReady_ || SDL_GetDesktopDisplayMode(display, &mode) != 0) {
            return {};
        }
        // The bits a pixel takes in memory: a 24-bit colour kept in 32-bit
        // pixels counts as 32.
        const int bytes = static_cast<int>(SDL_BYTESPERPIXEL(mode.format));
        const int bits = bytes > 0 ? bytes * 8 : static_cast<int>(SDL_BITSPERPIXEL(mode.format));
        return {.width = mode.w, .height = mode.h, .refresh = mode.refresh_rate, .bitsPerPixel = bits};
    }

    void* NativeWindow() const override { return window_.get(); }

    void PumpEvents(InputSink& sink) override {
        if (waited_) {
            const SDL_Event event = *waited_;
            waited_.reset();
            Dispatch(event, sink);
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Dispatch(event, sink);
        }
        if (activateAfterSwitch_) {
            activateAfterSwitch_ = false;
            gate_.Activate(sink);
        }
        KeepWindowedPlacement();
        if (pointer_.Waiting()) {
            pointer_.Keep(window_.get(), SettledArea());
        }
        KeepShownMode();
        if (std::exchange(pictureSpoilt_, false) && !gate_.Active()) {
            ShowLastPicture();
        }
    }

    bool WaitForEvents(uint32_t milliseconds) override {
        if (activateAfterSwitch_ || waited_) {
            return true;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min<uint32_t>(milliseconds, INT32_MAX))) != 1) {
            return false;
        }
        waited_ = event;  // the first of the next PumpEvents
        return true;
    }

    void Present(const uint16_t* pixels, int width, int height) override {
        if (!renderer_ || pixels == nullptr || width <= 0 || height <= 0) {
            return;
        }
        if (!shown_.Changes(pixels, width, height)) {
            gate_.PictureShown();  // it is on the window already
            return;
        }
        if (!texture_ || width != textureWidth_ || height != textureHeight_) {
            texture_.reset(SDL_CreateTexture(renderer_.get(), kTextureFormat, SDL_TEXTUREACCESS_STREAMING, width, height));
            textureWidth_ = width;
            textureHeight_ = height;
            if (!texture_) {
                shown_.Forget();
                return;
            }
        }
        void* texels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_.get(), nullptr, &texels, &pitch) != 0) {
            shown_.Forget();
            return;
        }
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB565, pixels, width * 2, kTextureFormat, texels, pitch);
        SDL_UnlockTexture(texture_.get());
        pictureSpoilt_ = false;
        ShowLastPicture();
    }

    uint32_t TickCount() override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const uint64_t milliseconds =
            static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
        return static_cast<uint32_t>(milliseconds);  // wraps after 49.7 days
    }

    void Sleep(uint32_t milliseconds) override { SDL_Delay(milliseconds); }

    void ShowMessageBox(const std::string& caption, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        if (TerminationRequested()) {
            return;  // nobody is waiting for it any more
        }
        // Before the window exists the box stands on its own: an error at
        // start-up is seen even when the game was started from a menu.
        const OpenBoxScope open;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), window_.get());
    }

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    // Where the window stands now, as the X server shows it (SDL's own
    // idea lags behind the manager's moves).
    WindowPlacement ShownPlacement() const {
        ShownWindow shown;
        if (ReadShownWindow(window_.get(), shown)) {
            return shown.area;
        }
        WindowPlacement placement;
        SDL_GetWindowPosition(window_.get(), &placement.x, &placement.y);
        SDL_GetWindowSize(window_.get(), &placement.width, &placement.height);
        return placement;
    }

    void RememberWindowedPlacement() { windowed_ = ShownPlacement(); }

    // The texture holds the last frame presented. An inactive game runs no
    // frames, so a window uncovered, framed or resized meanwhile is drawn
    // from it: the player sees the picture the game left, never black.
    void ShowLastPicture() {
        if (!texture_) {
            return;
        }
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
        gate_.PictureShown();
    }

    // Where the window shows the picture once a switch has settled: the
    // whole display, or the window's own placement.
    WindowPlacement SettledArea() const {
        SDL_Rect display{};
        const int index = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
        if (!fullScreen_ || SDL_GetDisplayBounds(index, &display) != 0) {
            return windowed_;
        }
        return {.x = display.x, .y = display.y, .width = display.w, .height = display.h};
    }

    // Unless a manager takes the window to full screen, the game covers the
    // display with the window's picture area itself; a frame, if any, is
    // left beyond the display's edges. SDL lays the picture out for the
    // desktop's size at once, but there nobody else resizes the window.
    void CoverDisplay() {
        SDL_Rect area{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &area) != 0) {
            return;
        }
        if (!MoveShownWindow(window_.get(), area.x, area.y, area.w, area.h)) {
            SDL_SetWindowPosition(window_.get(), area.x, area.y);
            SDL_SetWindowSize(window_.get(), area.w, area.h);
        }
    }

    void ApplyWindowedPlacement() {
        if (!MoveShownWindow(window_.get(), windowed_.x, windowed_.y, windowed_.width, windowed_.height)) {
            SDL_SetWindowSize(window_.get(), windowed_.width, windowed_.height);
            SDL_SetWindowPosition(window_.get(), windowed_.x, windowed_.y);
        }
    }

    // A manager that took the window to full screen brings it back by
    // itself, with the size and place it had before; the first time (the
    // game started full screen) it knows only the full-screen size. Once the
    // manager has framed the window again, a window that does not stand
    // where it should, at its size, is asked there once; from then on the
    // place is the player's. A window the manager has not framed again
    // within the watch stays as the manager left it.
    void KeepWindowedPlacement() {
        if (placementDue_ == 0) {
            return;
        }
        ShownWindow shown;
        const bool settled =
            !fullScreen_ && ReadShownWindow(window_.get(), shown) && !shown.fullScreenState && shown.framed;
        if (!settled) {
            if (fullScreen_ || SDL_GetTicks64() >= placementDue_) {
                placementDue_ = 0;
            }
            return;
        }
        placementDue_ = 0;
        if (shown.area != windowed_) {
            ApplyWindowedPlacement();
        }
    }

    // The window is shown by mapping it here, where the wait is bounded:
    // SDL would wait for the map without end, and a manager starting at
    // that moment may leave the request unanswered until some other
    // request reaches it, which nothing then sends. The window
    // says beforehand whether it is full screen, so a manager that takes
    // it over while starting knows. A window that is not mapped in time is
    // left to the watch below; SDL notes by itself when it shows.
    void ShowWindow() {
        NoteFullScreenState(window_.get(), fullScreen_);
        if (MapWindowOnServer(window_.get(), kMapWaitMs)) {
            SDL_ShowWindow(window_.get());
            NoteKeyboardHolder();
        } else {
            WatchShownMode();
        }
    }

    // Whether the game holds the keyboard, as far as the server tells: the
    // focus on the game's window or following the pointer onto it, or on
    // another program's window. The focus on nobody (a manager starting
    // parks it so for a moment) changes nothing.
    void NoteKeyboardHolder() {
        switch (KeyboardHolderNow(window_.get())) {
        case KeyboardHolder::Game: keyboardHeld_ = true; break;
        case KeyboardHolder::Other: keyboardHeld_ = false; break;
        case KeyboardHolder::Nobody: break;
        }
    }

    // A manager came, went or took the window over: for a while the window
    // is checked against the mode the game shows and put back into it. The
    // keyboard goes back to the game if the game held it when the change
    // began, whoever the focus is with meanwhile.
    void WatchShownMode() {
        if (modeWatchEnd_ == 0) {
            reclaimKeyboard_ = keyboardHeld_;
            keyboardBack_ = false;
        }
        modeWatchEnd_ = SDL_GetTicks64() + kModeWatchMs;
        nextModeCheck_ = 0;
    }

    // While the watch lasts: an unmapped window (not one the player
    // minimised) is mapped again; a full-screen game covers the display, in
    // the manager's full-screen state where it has one (a manager may frame
    // the window before it names itself, and then keep it where the game
    // put it as for a manager without that state); a windowed game is not
    // in that state; and a game that held the keyboard is made the active
    // window again whenever nobody holds it (a manager may park the focus
    // well after naming itself, the pointer meanwhile still giving the game
    // the keys), or another program does before the game had it back.
    void KeepShownMode() {
        if (modeWatchEnd_ == 0 || !window_) {
            return;
        }
        const Uint64 now = SDL_GetTicks64();
        if (now < nextModeCheck_) {
            return;
        }
        nextModeCheck_ = now + kModeCheckMs;
        if (now >= modeWatchEnd_) {
            modeWatchEnd_ = 0;
        }
        ShownWindow shown;
        if (!ReadShownWindow(window_.get(), shown)) {
            return;
        }
        if (!shown.mapped) {
            if (!shown.iconic) {
                MapAgain(window_.get());
            }
            return;
        }
        const WindowManager manager = WindowManagerOf(window_.get());
        NoteFullScreenState(window_.get(), fullScreen_);
        if (manager == WindowManager::FullScreen && shown.fullScreenState != fullScreen_) {
            AskForFullScreenState(window_.get(), fullScreen_);
        } else if (fullScreen_ && !CoversDisplay(shown.area)) {
            CoverDisplay();
        }
        const KeyboardHolder holder = KeyboardHolderNow(window_.get());
        if (holder == KeyboardHolder::Game) {
            keyboardBack_ = true;
        } else if (reclaimKeyboard_ && (holder == KeyboardHolder::Nobody || !keyboardBack_) &&
                   MayTakeFocus(window_.get())) {
            AskToBeActive(window_.get());
        }
    }

    bool CoversDisplay(const WindowPlacement& area) const {
        SDL_Rect display{};
        return SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &display) == 0 &&
               area == WindowPlacement{.x = display.x, .y = display.y, .width = display.w, .height = display.h};
    }

    // Mouse positions in frame pixels; the bars around a scaled frame count
    // as its nearest edge.
    void MouseMove(int x, int y, InputSink& sink) {
        gate_.MouseMove(sink, std::clamp(x, 0, logicalWidth_ - 1), std::clamp(y, 0, logicalHeight_ - 1));
    }

    static bool ToButton(Uint8 sdlButton, MouseButton& out) {
        switch (sdlButton) {
        case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
        case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
        case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
        default: return false;
        }
    }

    void WindowEvent(Uint8 what, InputSink& sink) {
        // Uncovered, resized, shown again: the picture must be drawn anew.
        shown_.Forget();
        pictureSpoilt_ = true;
        switch (what) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: gate_.Activate(sink); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: gate_.Deactivate(sink); break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The parts the server asked for are known already.
            if (!std::exchange(exposedPartSeen_, false)) {
                gate_.PictureDamaged();
            }
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: gate_.PictureDamaged(); break;
        default: break;
        }
    }

    // A part of the window to draw again, from window to frame pixels.
    void PartExposed(const SDL_Rect& part) {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
        SDL_RenderWindowToLogical(renderer_.get(), part.x, part.y, &left, &top);
        SDL_RenderWindowToLogical(renderer_.get(), part.x + part.w, part.y + part.h, &right, &bottom);
        const int x = static_cast<int>(std::floor(left));
        const int y = static_cast<int>(std::floor(top));
        gate_.PictureDamaged({.x = x,
                              .y = y,
                              .width = static_cast<int>(std::ceil(right)) - x,
                              .height = static_cast<int>(std::ceil(bottom)) - y});
        exposedPartSeen_ = true;
    }

    // A press on the window while the game is inactive: on an X server
    // without a window manager nothing else gives the focus back. A window
    // the manager has just hidden cannot take the focus, so it is not asked
    // for.
    void AskForFocus() {
        if (window_) {
            SDL_RaiseWindow(window_.get());
            if (MayTakeFocus(window_.get())) {
                SDL_SetWindowInputFocus(window_.get());
            }
        }
    }

    void Dispatch(const SDL_Event& event, InputSink& sink) {
        MouseButton button{};
        SDL_Rect exposed{};
        switch (event.type) {
        case SDL_MOUSEMOTION: MouseMove(event.motion.x, event.motion.y, sink); break;
        case SDL_MOUSEBUTTONDOWN:
            if (ToButton(event.button.button, button)) {
                gate_.MouseDown(sink, button, std::clamp(event.button.x, 0, logicalWidth_ - 1),
                                std::clamp(event.button.y, 0, logicalHeight_ - 1));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (ToButton(event.button.button, button)) {
                gate_.MouseUp(sink, button);
            }
            break;
        case SDL_KEYDOWN: {
            // A held key's auto-repeats come as presses too.
            const Uint16 mod = event.key.keysym.mod;
            gate_.KeyDown(sink, GameKeyCode(event.key.keysym), (mod & KMOD_ALT) != 0, (mod & KMOD_SHIFT) != 0,
                           (mod & KMOD_CTRL) != 0);
            break;
        }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            shown_.Forget();
            gate_.PictureDamaged();
            break;
        case SDL_WINDOWEVENT: WindowEvent(event.window.event, sink); break;
        case SDL_SYSWMEVENT:
            if (renderer_ && ExposedPart(event, window_.get(), exposed)) {
                shown_.Forget();
                pictureSpoilt_ = true;
                PartExposed(exposed);
            } else if (ManagerChanged(event, window_.get())) {
                WatchShownMode();
            } else if (FocusMoved(event, window_.get())) {
                NoteKeyboardHolder();
            }
            break;
        case SDL_QUIT:  // the close button, Alt+F4 or an interrupt
            sink.OnCloseRequest();
            break;
        default: break;
        }
    }

    bool videoReady_ = false;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int logicalWidth_ = 1;
    int logicalHeight_ = 1;
    bool fullScreen_ = false;
    bool activateAfterSwitch_ = false;
    std::optional<SDL_Event> waited_;  // taken from the queue by WaitForEvents
    WindowPlacement windowed_;
    static constexpr Uint64 kPlacementWatchMs = 3000;
    Uint64 placementDue_ = 0;  // while non-zero, KeepWindowedPlacement waits for the manager
    static constexpr Uint32 kMapWaitMs = 1000;
    static constexpr Uint64 kModeWatchMs = 3000;
    static constexpr Uint64 kModeCheckMs = 200;
    Uint64 modeWatchEnd_ = 0;  // while non-zero, KeepShownMode checks the window
    Uint64 nextModeCheck_ = 0;
    // The game held the keyboard when the server last told who did; a new
    // window is meant to have it.
    bool keyboardHeld_ = true;
    bool reclaimKeyboard_ = false;  // while the watch lasts: the game held it when the change began
    bool keyboardBack_ = false;     // and has held it since
    ShownFrame shown_;
    PicturePointer pointer_;
    // The server named the parts to draw again before SDL's own note that
    // the window was exposed.
    bool exposedPartSeen_ = false;
    // The window lost its picture since the last was shown.
    bool pictureSpoilt_ = false;
    FocusGate gate_{[this] { AskForFocus(); }};
};

}  // namespace

bool UseSdlBackend() {
    auto backend = std::make_unique<SdlBackend>();
    const bool ready = backend->VideoReady();
    SetBackend(std::move(backend));
    return ready;
}

}  // namespace platform
