// Bitmap text: Big5 double-byte characters from the full-width font, single
// bytes from the half-width font, backslash-n line breaks.

#include <cstdint>

#include "engine/draw.h"
#include "engine/formats.h"
#include "engine/pixels.h"
#include "engine/vx.h"

namespace vx {
namespace {

enum class Ink { Solid, Blended };

struct TextLayout {
    int32_t cellHeight = 0;
    int32_t halfWidth = 0;
    int32_t fullWidth = 0;
    int32_t lineGap = 0;  // Style3
    int32_t charGap = 0;  // Style4
};

// Coverage at or above this is ink in solid text.
constexpr uint8_t kSolidThreshold = 128;

template <class F>
void DrawGlyph(const BufferView& view, const vxfmt::FontView& font, const uint8_t* glyph, int64_t x, int64_t y,
               uint16_t colour, Ink ink) {
    // The pen can run far off the buffer on a long line; only a glyph that
    // may touch it goes on to the clip.
    if (x >= view.width || y >= view.height || x + font.cellWidth <= 0 || y + font.cellHeight <= 0) return;
    const ClippedBox box =
        ClipBox(view, static_cast<int32_t>(x), static_cast<int32_t>(y), font.cellWidth, font.cellHeight);
    for (int32_t row = 0; row < box.height; ++row) {
        const uint8_t* coverage = glyph + static_cast<size_t>(box.srcY + row) * font.cellWidth + box.srcX;
        uint16_t* out = view.Row(box.dstY + row) + box.dstX;
        for (int32_t col = 0; col < box.width; ++col) {
            if (ink == Ink::Solid) {
                out[col] = coverage[col] >= kSolidThreshold ? colour : out[col];
            } else {
                out[col] = pixels::Mix<F>(out[col], colour, coverage[col]);
            }
        }
    }
}

template <class F>
void DrawText(const BufferView& view, const uint8_t* text, int32_t x, int32_t y, uint32_t colour,
              const TextLayout& layout, const uint8_t* fullFont, const uint8_t* halfFont, Ink ink) {
    vxfmt::FontView full;
    vxfmt::FontView half;
    const bool haveFull = ViewFont(fullFont, full) && full.encoding == vxfmt::FontEncoding::Big5;
    const bool haveHalf = ViewFont(halfFont, half) && half.encoding == vxfmt::FontEncoding::SingleByte;
    // Callers pass both plain 0xFFFFFF and alpha-255 colours for full ink, so
    // the colour's alpha byte means nothing here.
    const uint16_t pixel = pixels::FromRgb888<F>(static_cast<uint8_t>(colour >> 16),
                                                 static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour));
    int64_t penX = x;
    int64_t penY = y;
    for (const uint8_t* p = text; *p != 0;) {
        if (p[0] == '\\' && p[1] == 'n') {
            penX = x;
            penY += layout.cellHeight + layout.lineGap;
            p += 2;
        } else if (p[0] > 0x7F) {
            if (p[1] == 0) break;  // a lead byte without its trail byte
            const uint8_t* glyph = haveFull ? full.Glyph(vxfmt::Big5Slot(p[0], p[1])) : nullptr;
            if (glyph) DrawGlyph<F>(view, full, glyph, penX, penY, pixel, ink);
            penX += layout.fullWidth + layout.charGap;
            p += 2;
        } else {
            const uint8_t* glyph = haveHalf ? half.Glyph(p[0]) : nullptr;
            if (glyph) DrawGlyph<F>(view, half, glyph, penX, penY, pixel, ink);
            penX += layout.halfWidth + layout.charGap;
            p += 1;
        }
    }
}

void ShowText(int32_t dstWidth, int32_t dstHeight, uint16_t* dst, const char* text, int32_t x, int32_t y,
              int32_t colour, uint16_t cellHeight, uint16_t halfWidth, uint16_t fullWidth,
              const uint8_t* fullFont, const uint8_t* halfFont, uint8_t style3, uint8_t style4, Ink ink) {
    if (!dst || !text || dstWidth <= 0 || dstHeight <= 0) return;
    const BufferView view{dst, dstWidth, dstHeight, dstWidth * 2};
    const TextLayout layout{cellHeight, halfWidth, fullWidth, style3, style4};
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);
    if (PixelsAre565()) {
        DrawText<pixels::Rgb565>(view, bytes, x, y, static_cast<uint32_t>(colour), layout, fullFont, halfFont, ink);
    } else {
        DrawText<pixels::Rgb555>(view, bytes, x, y, static_cast<uint32_t>(colour), layout, fullFont, halfFont, ink);
    }
}

}  // namespace
}  // namespace vx

// Style1 and Style2 only echo which of the two functions is called.
void zo_Show_Text(int32_t dstWidth, int32_t dstHeight, uint16_t* dst, const char* text, int32_t x, int32_t y,
                  int32_t colour, uint16_t cellHeight, uint16_t halfWidth, uint16_t fullWidth,
                  const uint8_t* fullFont, const uint8_t* halfFont, uint8_t /*style1*/, uint8_t /*style2*/,
                  uint8_t style3, uint8_t style4) {
    vx::ShowText(dstWidth, dstHeight, dst, text, x, y, colour, cellHeight, halfWidth, fullWidth, fullFont, halfFont,
                 style3, style4, vx::Ink::Solid);
}

void zo_Show_AlphaText(int32_t dstWidth, int32_t dstHeight, uint16_t* dst, const char* text, int32_t x,
                       int32_t y, int32_t colour, uint16_t cellHeight, uint16_t halfWidth, uint16_t fullWidth,
                       const uint8_t* fullFont, const uint8_t* halfFont, uint8_t /*style1*/,
                       uint8_t /*style2*/, uint8_t style3, uint8_t style4) {
    vx::ShowText(dstWidth, dstHeight, dst, text, x, y, colour, cellHeight, halfWidth, fullWidth, fullFont, halfFont,
                 style3, style4, vx::Ink::Blended);
}
