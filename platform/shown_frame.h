#pragma once
// The picture a window shows, kept so that an unchanged frame need not be
// pushed through the renderer again. Between two tick events most frames of
// an idle screen are the same picture, and where no display blank paces the
// renderer (a software one, a virtual display) presenting it again is nearly
// all the time an idle game takes.

#include <cstdint>
#include <vector>

namespace platform {

class ShownFrame {
public:
    // True when the frame differs from the picture shown, or the window's
    // picture was forgotten; the frame is then taken as the one shown.
    bool Changes(const uint16_t* pixels, int width, int height);
    // The window lost or spoilt its picture (uncovered, resized, switched):
    // the next frame is shown whatever it holds.
    void Forget();

private:
    std::vector<uint16_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
