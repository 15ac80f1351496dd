// The buffer-level pixel operations: fill, plain blit and keyed blend blit.

#include <algorithm>
#include <cstring>

#include "engine/draw.h"
#include "engine/pixels.h"
#include "engine/vx.h"

namespace vx {

// Cuts a box to the buffer and records how far into the source the visible part begins. A box 30
// wide at x -10 on a buffer 800 wide gives dstX 0, srcX 10 and width 20. The untouched default box
// is the answer when nothing is visible.
ClippedBox ClipBox(const BufferView& dst, int32_t x, int32_t y, int32_t boxWidth, int32_t boxHeight) {
    ClippedBox box;
    if (!dst.pixels || boxWidth <= 0 || boxHeight <= 0) return box;
    // 64-bit so that a box far off the buffer cannot wrap around into it.
    const int64_t left = std::max<int64_t>(x, 0);
    const int64_t top = std::max<int64_t>(y, 0);
    const int64_t right = std::min<int64_t>(int64_t{x} + boxWidth, dst.width);
    const int64_t bottom = std::min<int64_t>(int64_t{y} + boxHeight, dst.height);
    // A box wholly outside ends up with its edges crossed: x 900 with width 20 on a buffer 800
    // wide gives left 900 and right 800.
    if (right <= left || bottom <= top) return box;
    box.dstX = static_cast<int32_t>(left);
    box.dstY = static_cast<int32_t>(top);
    // A visible part means left - x is below boxWidth, so the narrowing casts lose nothing.
    box.srcX = static_cast<int32_t>(left - x);
    box.srcY = static_cast<int32_t>(top - y);
    box.width = static_cast<int32_t>(right - left);
    box.height = static_cast<int32_t>(bottom - top);
    return box;
}

namespace {

template <class F>
void FillBlend(const BufferView& view, const ClippedBox& box, uint32_t colour, uint32_t alpha) {
    const uint16_t pixel = pixels::FromRgb888<F>(static_cast<uint8_t>(colour >> 16),
                                                 static_cast<uint8_t>(colour >> 8),
                                                 static_cast<uint8_t>(colour));
    // Full alpha replaces the pixels outright, so the buffer is not read at all.
    if (alpha == 255) {
        for (int32_t row = 0; row < box.height; ++row) {
            uint16_t* line = view.Row(box.dstY + row) + box.dstX;
            std::fill(line, line + box.width, pixel);
        }
        return;
    }
    // The colour's share is worked out once for the whole box. At alpha 128 over a black fill, a
    // blue of 31 becomes 31·127 / 255, rounded to 15.
    const pixels::ConstantMix<F> mix(pixel, alpha);
    for (int32_t row = 0; row < box.height; ++row) {
        pixels::MixRowToward<F>(view.Row(box.dstY + row) + box.dstX, box.width, mix);
    }
}

// The source rectangle (left, top, right, bottom; right and bottom
// exclusive) placed at (x, y), clipped to the buffer and to the source's
// top-left corner. The source has no stated size: the caller vouches for
// its right and bottom edges.
struct BlitPlan {
    ClippedBox box;
    const uint16_t* srcOrigin = nullptr;  // top-left of the visible part
};

// Turns a source rectangle and a target position into a clipped box and a source pointer. With a
// null source or rectangle, or nothing visible, srcOrigin stays null and must not be used.
BlitPlan PlanBlit(const BufferView& view, const uint16_t* src, int32_t srcPitch, int32_t x, int32_t y,
                  const int32_t* rect) {
    BlitPlan plan;
    if (!src || !rect) return plan;
    int32_t left = rect[0], top = rect[1];
    const int32_t right = rect[2], bottom = rect[3];
    // The cut-off columns move the target by the same amount, so the remaining pixels land where
    // they would have anyway: left -5 at x 100 becomes left 0 at x 105.
    if (left < 0) {
        x -= left;
        left = 0;
    }
    if (top < 0) {
        y -= top;
        top = 0;
    }
    // A rectangle with right <= left or bottom <= top gives a size of zero or less, which ClipBox
    // turns into an empty box.
    plan.box = ClipBox(view, x, y, right - left, bottom - top);
    if (plan.box.Empty()) return plan;
    // The pitch counts bytes but columns count pixels, so the row step is made on a byte pointer
    // and the column step after the cast back. Row 5 at pitch 128 is byte 640, and column 5 adds
    // 10 more.
    const auto* base = reinterpret_cast<const uint8_t*>(src);
    plan.srcOrigin = reinterpret_cast<const uint16_t*>(
                         base + static_cast<intptr_t>(top + plan.box.srcY) * srcPitch) +
                     left + plan.box.srcX;
    return plan;
}

const uint16_t* SourceRow(const uint16_t* origin, int32_t pitch, int32_t row) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(origin) +
                                             static_cast<intptr_t>(row) * pitch);
}

template <class F>
void KeyedBlend(const BufferView& view, const BlitPlan& plan, int32_t srcPitch, uint8_t alpha) {
    pixels::RowStyle<F> style;
    style.opacity = alpha;
    // Source and buffer share format F, so pixels pass through unconverted. At alpha 255 the
    // unblended routine is picked, and style.opacity is then not read.
    const auto lay = pixels::PickLayRow<F, F>(true, false, false, alpha < 255);
    for (int32_t row = 0; row < plan.box.height; ++row) {
        // The alpha plane may be null because the routine picked has Plane off and never reads it.
        lay(view.Row(plan.box.dstY + row) + plan.box.dstX, SourceRow(plan.srcOrigin, srcPitch, row),
            nullptr, plan.box.width, style);
    }
}

}  // namespace
}  // namespace vx

uint32_t zo_ARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    // Each byte is widened before its shift; as a plain int, an alpha of 128 or more would run
    // into the sign bit. For example, (128, 255, 0, 0) gives 0x80FF0000.
    return uint32_t{a} << 24 | uint32_t{r} << 16 | uint32_t{g} << 8 | b;
}

void zo_Clipper_Alpha_Fill(int32_t width, int32_t height, uint16_t* buffer, int32_t pitch, int32_t x,
                           int32_t y, int32_t boxWidth, int32_t boxHeight, uint32_t colour,
                           int32_t /*flags: always 0*/) {
    // The colour's top byte is the opacity, so a plain 0xFFFFFF has alpha 0 and draws nothing;
    // full white is 0xFFFFFFFF.
    const uint32_t alpha = colour >> 24;
    const vx::BufferView view{buffer, width, height, pitch};
    const vx::ClippedBox box = vx::ClipBox(view, x, y, boxWidth, boxHeight);
    if (box.Empty() || alpha == 0) return;
    if (vx::PixelsAre565()) {
        vx::FillBlend<vx::pixels::Rgb565>(view, box, colour, alpha);
    } else {
        vx::FillBlend<vx::pixels::Rgb555>(view, box, colour, alpha);
    }
}

void zo_Clipper_Blt(int32_t width, int32_t height, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
                    int32_t srcPitch, int32_t x, int32_t y, const int32_t* rect) {
    const vx::BufferView view{dst, width, height, dstPitch};
    const vx::BlitPlan plan = vx::PlanBlit(view, src, srcPitch, x, y, rect);
    // There is no separate check for an empty plan: its height of 0 keeps the loop from touching
    // the null srcOrigin.
    for (int32_t row = 0; row < plan.box.height; ++row) {
        // Pixels are copied as they are, colour key included. memmove allows the source and target
        // parts of a row to overlap.
        std::memmove(view.Row(plan.box.dstY + row) + plan.box.dstX,
                     vx::SourceRow(plan.srcOrigin, srcPitch, row),
                     static_cast<size_t>(plan.box.width) * sizeof(uint16_t));
    }
}

void zo_Clipper_Alpha_ColorKey_Blt(int32_t width, int32_t height, uint16_t* dst, const uint16_t* src,
                                   int32_t dstPitch, int32_t srcPitch, int32_t x, int32_t y,
                                   const int32_t* rect, uint8_t alpha) {
    // Returning here keeps alpha within 1..255, so KeyedBlend only has to tell full opacity from
    // partial.
    if (alpha == 0) return;
    const vx::BufferView view{dst, width, height, dstPitch};
    const vx::BlitPlan plan = vx::PlanBlit(view, src, srcPitch, x, y, rect);
    if (plan.box.Empty()) return;
    if (vx::PixelsAre565()) {
        vx::KeyedBlend<vx::pixels::Rgb565>(view, plan, srcPitch, alpha);
    } else {
        vx::KeyedBlend<vx::pixels::Rgb555>(view, plan, srcPitch, alpha);
    }
}
