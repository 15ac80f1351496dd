#include "platform/picture_pointer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/window_manager.h"
#include "platform/x11_window.h"

namespace platform {

namespace {

// As long as a manager may take to put the window in place.
constexpr uint64_t kWaitMs = 3000;

// Where the frame lies in the area, in display pixels: scaled to fit,
// centred, bars on two sides when the aspects differ.
struct FrameLayout {
    double left = 0;
    double top = 0;
    double scale = 1;
};

FrameLayout LayoutIn(const WindowPlacement& area, int frameWidth, int frameHeight) {
    const double scale = std::min(static_cast<double>(area.width) / frameWidth,
                                  static_cast<double>(area.height) / frameHeight);
    return {.left = area.x + (area.width - frameWidth * scale) / 2,
            .top = area.y + (area.height - frameHeight * scale) / 2,
            .scale = scale};
}

// The frame point under a display point, for a window area that shows the
// frame laid out so; a point on the bars beside the frame counts as the
// frame's nearest edge. Nothing when the point is outside the area.
std::optional<PictureSpot> SpotUnder(const WindowPlacement& area, int frameWidth, int frameHeight, int x, int y) {
    if (area.width <= 0 || area.height <= 0 || frameWidth <= 0 || frameHeight <= 0 || x < area.x ||
        y < area.y || x >= area.x + area.width || y >= area.y + area.height) {
        return std::nullopt;
    }
    const FrameLayout layout = LayoutIn(area, frameWidth, frameHeight);
    // The middle of the display pixel, so that the way back lands on it.
    const double spotX = (x + 0.5 - layout.left) / layout.scale;
    const double spotY = (y + 0.5 - layout.top) / layout.scale;
    return PictureSpot{.x = std::clamp(spotX, 0.0, frameWidth - 0.5), .y = std::clamp(spotY, 0.0, frameHeight - 0.5)};
}

// The display point over a frame point, for such a window area.
void PointOver(const WindowPlacement& area, int frameWidth, int frameHeight, const PictureSpot& spot, int& x,
               int& y) {
    const FrameLayout layout = LayoutIn(area, frameWidth, frameHeight);
    x = static_cast<int>(std::floor(layout.left + spot.x * layout.scale));
    y = static_cast<int>(std::floor(layout.top + spot.y * layout.scale));
}

// The pointer's place on the display, asked of the server (SDL's own note
// of it may lag behind). False when the window is not on an X server.
bool PointerPlace(const X11Window& x11, int& x, int& y) {
    Window root = None;
    Window child = None;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    return XQueryPointer(x11.display, DefaultRootWindow(x11.display), &root, &child, &x, &y, &windowX, &windowY,
                         &buttons) != 0;
}

void PutPointer(const X11Window& x11, int x, int y) {
    XWarpPointer(x11.display, None, DefaultRootWindow(x11.display), 0, 0, 0, 0, x, y);
    XFlush(x11.display);
}

}  // namespace

void PicturePointer::BeforeSwitch(SDL_Window* window, const WindowPlacement& area, int frameWidth,
                                  int frameHeight) {
    spot_.reset();
    left_.reset();
    X11Window x11;
    int x = 0;
    int y = 0;
    if (!ToX11(window, x11) || !PointerPlace(x11, x, y)) {
        return;
    }
    left_ = {x, y};
    spot_ = SpotUnder(area, frameWidth, frameHeight, x, y);
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
}

void PicturePointer::AfterSwitch(SDL_Window* window) {
    X11Window x11;
    if (left_ && ToX11(window, x11)) {
        PutPointer(x11, left_->x, left_->y);
    }
    due_ = SDL_GetTicks64() + kWaitMs;
}

void PicturePointer::Keep(SDL_Window* window, const WindowPlacement& target) {
    if (!spot_ || !left_) {
        return;
    }
    X11Window x11;
    if (SDL_GetTicks64() >= due_ || !ToX11(window, x11)) {
        spot_.reset();
        return;
    }
    ShownWindow shown;
    if (!ReadShownWindow(window, shown) || shown.area != target) {
        return;
    }
    int x = 0;
    int y = 0;
    if (PointerPlace(x11, x, y) && x == left_->x && y == left_->y) {
        PointOver(target, frameWidth_, frameHeight_, *spot_, x, y);
        PutPointer(x11, x, y);
    }
    spot_.reset();
}

}  // namespace platform
