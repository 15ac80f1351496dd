#include "game/pauses/dice_place.h"

#include <algorithm>

namespace {

// The dice effects show their die centred 22 pixels left of and 101 above
// the position they are placed at, and never more than 32 pixels from that
// centre (docs/formats.md).
constexpr int32_t kDieCentreX = -22;
constexpr int32_t kDieCentreY = -101;
constexpr int32_t kDieReach = 32;
// A figure's frames end a few pixels below its foot point (its shadow).
constexpr int32_t kBelowFeet = 8;
constexpr int32_t kStep = 4;

ScreenBox Moved(const ScreenBox& box, int32_t dx, int32_t dy) {
    return {box.Left + dx, box.Top + dy, box.Right + dx, box.Bottom + dy};
}

bool Inside(const ScreenBox& box, const ScreenBox& band) {
    return box.Left >= band.Left && box.Top >= band.Top && box.Right <= band.Right && box.Bottom <= band.Bottom;
}

ScreenBox Union(const std::vector<ScreenBox>& boxes) {
    ScreenBox all = boxes.front();
    for (const ScreenBox& box : boxes) {
        all = {std::min(all.Left, box.Left), std::min(all.Top, box.Top), std::max(all.Right, box.Right),
               std::max(all.Bottom, box.Bottom)};
    }
    return all;
}

// The least move along one axis that brings first..last inside low..high
// (towards low when it cannot fit).
int32_t IntoRange(int32_t first, int32_t last, int32_t low, int32_t high) {
    if (first < low || last - first > high - low) {
        return low - first;
    }
    return last > high ? high - last : 0;
}

}  // namespace

ScreenBox DieBoxAt(int32_t x, int32_t y) {
    return {x + kDieCentreX - kDieReach, y + kDieCentreY - kDieReach, x + kDieCentreX + kDieReach,
            y + kDieCentreY + kDieReach};
}

DiceShift PlaceDice(const std::vector<ScreenBox>& dice, int32_t footY, const BoardOpenArea& area) {
    const ScreenBox& band = area.Band;
    if (dice.empty()) {
        return {};
    }
    const ScreenBox all = Union(dice);
    const int32_t dx = IntoRange(all.Left, all.Right, band.Left, band.Right);
    const auto clear = [&](int32_t dy) {
        if (!Inside(Moved(all, dx, dy), band)) {
            return false;
        }
        return std::none_of(dice.begin(), dice.end(), [&](const ScreenBox& die) {
            const ScreenBox moved = Moved(die, dx, dy);
            return std::any_of(area.Labels.begin(), area.Labels.end(),
                               [&](const ScreenBox& label) { return Overlaps(moved, label); });
        });
    };
    // Over the head, risen as far as the labels ask; else under the feet,
    // lowered as far as they ask.
    for (int32_t dy = 0; all.Top + dy >= band.Top; dy -= kStep) {
        if (clear(dy)) {
            return {dx, dy};
        }
    }
    for (int32_t dy = footY + kBelowFeet - all.Top; all.Bottom + dy <= band.Bottom; dy += kStep) {
        if (clear(dy)) {
            return {dx, dy};
        }
    }
    return {dx, IntoRange(all.Top, all.Bottom, band.Top, band.Bottom)};
}
