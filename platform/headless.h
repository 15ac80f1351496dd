#pragma once
// The headless backend: no window, no audio device, a virtual clock that only
// moves when the caller advances it, and scripted input delivered on the next
// PumpEvents. It keeps the last presented frame and can write it as a PNG.
// OpenWindow only records the window; the desktop it reports is a fixed
// 1024x768 at 32 bits per pixel.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace platform {

class HeadlessBackend : public Backend {
public:
    // Scripted input, delivered in order on the next PumpEvents.
    void QueueMouseMove(int x, int y);
    void QueueMouseDown(MouseButton button);
    void QueueMouseUp(MouseButton button);
    void QueueClick(int x, int y);  // move, left down, left up
    void QueueKey(uint16_t key, bool alt = false, bool shift = false, bool ctrl = false);
    void QueueActivate(bool active);
    void QueueCloseRequest();

    // The virtual clock. Sleep and WaitForEvents advance it too, so waiting
    // loops finish.
    void AdvanceClock(uint32_t milliseconds);
    void SetClock(uint32_t milliseconds);

    // The last frame Present was given (empty before the first), and how many
    // frames were presented.
    const std::vector<uint16_t>& LastFrame() const;
    int LastFrameWidth() const;
    int LastFrameHeight() const;
    uint64_t PresentCount() const;
    // Writes the last frame as an RGB PNG. Returns false when it cannot.
    bool WriteLastFramePng(const std::string& path) const;

    // Message boxes shown so far (caption, text), newest last.
    const std::vector<std::pair<std::string, std::string>>& MessageBoxes() const;

    // Backend
    bool OpenWindow(const std::string& title, int width, int height, bool fullScreen) override;
    void CloseWindow() override;
    bool HasWindow() const override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool fullScreen, int clientWidth, int clientHeight) override;
    bool GetWindowPlacement(WindowPlacement& out) const override;
    void SetWindowPlacement(const WindowPlacement& placement) override;
    DisplayMode GetDisplayMode() const override;
    void* NativeWindow() const override;
    void PumpEvents(InputSink& sink) override;
    bool WaitForEvents(uint32_t milliseconds) override;
    void Present(const uint16_t* pixels, int width, int height) override;
    uint32_t TickCount() override;
    void Sleep(uint32_t milliseconds) override;
    void ShowMessageBox(const std::string& caption, const std::string& text) override;

    // Scripted events not yet delivered.
    size_t PendingEvents() const;

private:
    enum class EventKind { MouseMove, MouseDown, MouseUp, Key, Activate, CloseRequest };
    struct Event {
        EventKind kind;
        int x = 0;
        int y = 0;
        MouseButton button = MouseButton::Left;
        uint16_t key = 0;
        bool alt = false;
        bool shift = false;
        bool ctrl = false;
        bool active = false;
    };

    std::vector<Event> events_;
    uint32_t clock_ = 1000;  // an arbitrary, non-zero start like a real tick count
    bool hasWindow_ = false;
    bool fullScreen_ = false;
    WindowPlacement placement_;
    std::vector<uint16_t> lastFrame_;
    int lastFrameWidth_ = 0;
    int lastFrameHeight_ = 0;
    uint64_t presentCount_ = 0;
    std::vector<std::pair<std::string, std::string>> messageBoxes_;
};

// The current backend as a HeadlessBackend, or null when another is in use.
HeadlessBackend* CurrentHeadless();

}  // namespace platform
