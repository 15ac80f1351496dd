/*
 * Stands in for a real desktop by keeping its state in plain members. The Queue methods append to
 * events_, and PumpEvents hands the batch to the sink in the order queued. Time is the counter
 * clock_, which moves only through AdvanceClock, SetClock, Sleep and a WaitForEvents that finds
 * nothing queued. Present copies the frame so that it can be inspected or written as a PNG, and
 * message boxes are recorded without waiting for an answer.
 */
#include "platform/headless.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/png_writer.h"

namespace platform {

void HeadlessBackend::QueueMouseMove(int x, int y) {
    events_.push_back({.kind = EventKind::MouseMove, .x = x, .y = y});
}

void HeadlessBackend::QueueMouseDown(MouseButton button) {
    events_.push_back({.kind = EventKind::MouseDown, .button = button});
}

void HeadlessBackend::QueueMouseUp(MouseButton button) {
    events_.push_back({.kind = EventKind::MouseUp, .button = button});
}

void HeadlessBackend::QueueClick(int x, int y) {
    QueueMouseMove(x, y);
    QueueMouseDown(MouseButton::Left);
    QueueMouseUp(MouseButton::Left);
}

void HeadlessBackend::QueueKey(uint16_t key, bool alt, bool shift, bool ctrl) {
    events_.push_back({.kind = EventKind::Key, .key = key, .alt = alt, .shift = shift, .ctrl = ctrl});
}

void HeadlessBackend::QueueActivate(bool active) {
    events_.push_back({.kind = EventKind::Activate, .active = active});
}

void HeadlessBackend::QueueCloseRequest() { events_.push_back({.kind = EventKind::CloseRequest}); }

size_t HeadlessBackend::PendingEvents() const { return events_.size(); }

// Unsigned arithmetic wraps: from 4294967295, one more millisecond gives 0.
void HeadlessBackend::AdvanceClock(uint32_t milliseconds) { clock_ += milliseconds; }

void HeadlessBackend::SetClock(uint32_t milliseconds) { clock_ = milliseconds; }

const std::vector<uint16_t>& HeadlessBackend::LastFrame() const { return lastFrame_; }

int HeadlessBackend::LastFrameWidth() const { return lastFrameWidth_; }

int HeadlessBackend::LastFrameHeight() const { return lastFrameHeight_; }

uint64_t HeadlessBackend::PresentCount() const { return presentCount_; }

bool HeadlessBackend::WriteLastFramePng(const std::string& path) const {
    // Present ignores empty frames, so an empty buffer means that nothing has been shown yet.
    if (lastFrame_.empty()) {
        return false;
    }
    return WritePngRgb565(path, lastFrame_.data(), lastFrameWidth_, lastFrameHeight_);
}

const std::vector<std::pair<std::string, std::string>>& HeadlessBackend::MessageBoxes() const {
    return messageBoxes_;
}

bool HeadlessBackend::OpenWindow(const std::string&, int width, int height, bool fullScreen) {
    hasWindow_ = true;
    fullScreen_ = fullScreen;
    // The first window stands in the middle of the 1024x768 display.
    const DisplayMode display = GetDisplayMode();
    // A 640x480 window lands at x (1024 - 640) / 2 = 192 and y (768 - 480) / 2 = 144. One wider
    // than the display, say 1280, would get -128, which is raised to 0 to keep its left edge
    // visible.
    placement_ = {.x = std::max(0, (display.width - width) / 2),
                  .y = std::max(0, (display.height - height) / 2),
                  .width = width,
                  .height = height};
    return true;
}

// The placement and the full-screen flag stay as they were, which is why IsFullScreen tests
// hasWindow_ as well.
void HeadlessBackend::CloseWindow() { hasWindow_ = false; }

bool HeadlessBackend::HasWindow() const { return hasWindow_; }

bool HeadlessBackend::IsFullScreen() const { return hasWindow_ && fullScreen_; }

void HeadlessBackend::SetFullScreen(bool fullScreen, int clientWidth, int clientHeight) {
    if (!hasWindow_) {
        return;
    }
    fullScreen_ = fullScreen;
    // Entering full screen leaves the placement alone; going back to a window sets the size but
    // keeps the position.
    if (!fullScreen) {
        placement_.width = clientWidth;
        placement_.height = clientHeight;
    }
    // Same promise as the real window: active again once the switch settles.
    QueueActivate(true);
}

bool HeadlessBackend::GetWindowPlacement(WindowPlacement& out) const {
    if (!hasWindow_) {
        return false;
    }
    out = placement_;
    return true;
}

void HeadlessBackend::SetWindowPlacement(const WindowPlacement& placement) {
    if (hasWindow_) {
        placement_ = placement;
    }
}

DisplayMode HeadlessBackend::GetDisplayMode() const {
    return {.width = 1024, .height = 768, .refresh = 60, .bitsPerPixel = 32};
}

void* HeadlessBackend::NativeWindow() const { return nullptr; }

void HeadlessBackend::PumpEvents(InputSink& sink) {
    // Events queued while these are delivered wait for the next pump, as
    // events that arrive during a real pump would.
    const std::vector<Event> events = std::exchange(events_, {});
    // The loop walks a local vector, so a sink that queues more events cannot invalidate the
    // iteration by growing events_.
    for (const Event& event : events) {
        switch (event.kind) {
        case EventKind::MouseMove: sink.OnMouseMove(event.x, event.y); break;
        case EventKind::MouseDown: sink.OnMouseDown(event.button); break;
        case EventKind::MouseUp: sink.OnMouseUp(event.button); break;
        case EventKind::Key: sink.OnKeyDown(event.key, event.alt, event.shift, event.ctrl); break;
        case EventKind::Activate: sink.OnActivate(event.active); break;
        case EventKind::CloseRequest: sink.OnCloseRequest(); break;
        }
    }
}

bool HeadlessBackend::WaitForEvents(uint32_t milliseconds) {
    if (!events_.empty()) {
        return true;
    }
    // With nothing queued the whole timeout passes at once: a wait of 16 at clock 1000 returns
    // false with the clock at 1016. When events are pending, the clock stands still.
    clock_ += milliseconds;
    return false;
}

void HeadlessBackend::Present(const uint16_t* pixels, int width, int height) {
    // An unusable frame changes nothing: the previous picture, its size and the count all stay.
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return;
    }
    // Rows must follow each other without padding, since width * height pixels are read in one
    // run. The factors are widened before multiplying so that the product is not computed in int.
    // The copy leaves the caller free to reuse its buffer.
    lastFrame_.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
    lastFrameWidth_ = width;
    lastFrameHeight_ = height;
    ++presentCount_;
}

uint32_t HeadlessBackend::TickCount() { return clock_; }

void HeadlessBackend::Sleep(uint32_t milliseconds) { clock_ += milliseconds; }

void HeadlessBackend::ShowMessageBox(const std::string& caption, const std::string& text) {
    messageBoxes_.emplace_back(caption, text);
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void UseHeadlessBackend() { SetBackend(std::make_unique<HeadlessBackend>()); }

// The cast is made on a pointer, so a backend of another type yields null instead of an exception.
HeadlessBackend* CurrentHeadless() { return dynamic_cast<HeadlessBackend*>(&CurrentBackend()); }

}  // namespace platform
