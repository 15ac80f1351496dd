#include "game/screens/text_places.h"

#include <algorithm>

#include "frame/text.h"

namespace {

// The outline adds a pixel on every side.
constexpr int32_t kOutline = 1;
// One label above the other, with a pixel between their outlines.
constexpr int32_t kLineStep = 12 + 2 * kOutline + 1;
// Far enough for four seats on one land.
constexpr int32_t kMaxSteps = 8;

int32_t LinesOf(const std::string& text) {
    int32_t lines = 1;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\\' && text[i + 1] == 'n') {
            ++lines;
        }
    }
    return lines;
}

// A start that keeps `size` pixels (outline included) inside first..limit.
int32_t Inside(int32_t start, int32_t size, int32_t limit, int32_t first = 0) {
    return std::clamp(start, first + kOutline, std::max(first + kOutline, limit - size - kOutline));
}

// The box of a text drawn at (x, y), its outline included.
ScreenBox BoxAt(int32_t x, int32_t y, int32_t width, int32_t height) {
    return {x - kOutline, y - kOutline, x + width + kOutline, y + height + kOutline};
}

}  // namespace

void PlaceBoardLabels(std::vector<BoardLabel>& labels, const LabelBounds& bounds) {
    std::vector<ScreenBox> placed;
    for (BoardLabel& label : labels) {
        const int32_t width = TText::Width12(label.Text);
        const int32_t height = TText::Height12(1);
        const int32_t x = Inside(label.X, width, bounds.Right, bounds.Left);
        const int32_t highest = bounds.Top + kOutline;
        const int32_t lowest = Inside(bounds.Bottom, height, bounds.Bottom, bounds.Top);
        const int32_t home = Inside(label.Y, height, bounds.Bottom, bounds.Top);
        // Up first, as the board reads labels above the figures; down where
        // up runs off the top.
        int32_t y = home;
        for (int32_t step = 0; step <= kMaxSteps; ++step) {
            const int32_t up = home - step * kLineStep;
            const int32_t down = home + step * kLineStep;
            auto free = [&](int32_t top) {
                const ScreenBox box = BoxAt(x, top, width, height);
                return std::none_of(placed.begin(), placed.end(),
                                    [&](const ScreenBox& other) { return Overlaps(box, other); });
            };
            if (up >= highest && free(up)) {
                y = up;
                break;
            }
            if (down <= lowest && free(down)) {
                y = down;
                break;
            }
        }
        label.X = x;
        label.Y = y;
        placed.push_back(BoxAt(x, y, width, height));
    }
}

ScreenBox BoardLabelBox(const BoardLabel& label) {
    return BoxAt(label.X, label.Y, TText::Width12(label.Text), TText::Height12(1));
}

TooltipPlace TooltipAtMouse(const std::string& text, int32_t mouseX, int32_t mouseY, int32_t screenW,
                            int32_t screenH) {
    return {Inside(mouseX, TText::Width12(text), screenW), Inside(mouseY, TText::Height12(LinesOf(text)), screenH)};
}

TooltipPlace FrameAtMouse(int32_t frameW, int32_t frameH, int32_t mouseX, int32_t mouseY, int32_t screenW,
                          int32_t screenH) {
    return {std::min(mouseX, screenW - frameW), std::min(mouseY, screenH - frameH)};
}
