/*
 * Holds the screen size, 800 by 600 at first; a new size counts only if both sides are positive.
 */
#include "engine/draw.h"

namespace vx {

namespace {
int32_t gWidth = 800;
int32_t gHeight = 600;
}  // namespace

void SetScreenSize(int32_t width, int32_t height) {
    if (width > 0 && height > 0) {
        gWidth = width;
        gHeight = height;
    }
}

int32_t ScreenWidth() { return gWidth; }
int32_t ScreenHeight() { return gHeight; }

}  // namespace vx
