#pragma once
// A rectangle of the screen, in screen pixels.

#include <cstdint>

// x Left..Right, y Top..Bottom (Right and Bottom excluded).
struct ScreenBox {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// Whether the two boxes share a pixel.
inline bool Overlaps(const ScreenBox& a, const ScreenBox& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}
