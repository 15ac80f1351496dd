/*
 * Draws the closing marker, then zeroes a pending LeftUp so that code running later does not act
 * on the same click.
 */
#include "game/screens/info_click.h"

#include <cstdint>

#include "frame/global_data.h"
#include "game/vorn_main.h"

namespace {
constexpr int32_t kClickMarkerX = 722;
constexpr int32_t kClickMarkerY = 522;
}  // namespace

bool ClickMarkerTakesClick() {
    GameMain->DrawMouseClick(kClickMarkerX, kClickMarkerY);
    if (GData.LeftUp <= 0) {
        return false;
    }
    GData.LeftUp = 0;
    return true;
}
