#pragma once
// Drawing inside the engine: a buffer view and the picture drawer that the
// picture store, map animations, sprites and figures all share. Clipping is
// done once, in ClipBox, and every routine calls it first.

#include <cstdint>

#include "engine/formats.h"

namespace vx {

// A 16-bit pixel buffer: a pointer, a size and a pitch in bytes.
struct BufferView {
    uint16_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pitch = 0;  // bytes per row

    uint16_t* Row(int32_t y) const {
        return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<intptr_t>(y) * pitch);
    }
};

// The part of a w x h box at (x, y) that lies inside the buffer, and where it
// starts inside the box. Empty when nothing is visible.
struct ClippedBox {
    int32_t dstX = 0, dstY = 0;  // top-left in the buffer
    int32_t srcX = 0, srcY = 0;  // top-left inside the box
    int32_t width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};
ClippedBox ClipBox(const BufferView& dst, int32_t x, int32_t y, int32_t boxWidth, int32_t boxHeight);

// Draws a picture with its top-left at (x, y), in the picture modes of
// zo_Show_Picture_By_Number (colour and alpha as that function takes them).
void DrawPicture(const BufferView& dst, const vxfmt::Picture& picture, int32_t x, int32_t y,
                 uint32_t colour, int32_t mode, uint8_t alpha);

// True when (px, py) hits a non-transparent pixel of the picture drawn at (x, y).
bool PictureHitsPixel(const vxfmt::Picture& picture, int32_t x, int32_t y, int32_t px, int32_t py);

// The pixel format of every buffer (set by zo_CheckMMX_Bit16).
bool PixelsAre565();

}  // namespace vx
