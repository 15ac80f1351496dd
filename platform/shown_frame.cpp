/*
 * Compares each incoming frame with a kept copy and replaces that copy only when they differ.
 */
#include "platform/shown_frame.h"

#include <algorithm>
#include <cstddef>

namespace platform {

bool ShownFrame::Changes(const uint16_t* pixels, int width, int height) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Dimensions are compared too, since 2x6 and 3x4 frames hold equally many pixels.
    if (width == width_ && height == height_ && pixels_.size() == count && std::equal(pixels, pixels + count, pixels_.begin())) {
        return false;
    }
    pixels_.assign(pixels, pixels + count);
    width_ = width;
    height_ = height;
    return true;
}

void ShownFrame::Forget() {
    pixels_.clear();
    width_ = 0;
    height_ = 0;
}

}  // namespace platform
