// Pictures onto buffers: the draw modes and the pixel hit test.

#include "engine/draw.h"

#include "engine/pixels.h"

namespace vx {
namespace {

// Draw modes of zo_Show_Picture_By_Number.
constexpr int32_t kModeKeyed = 0;
constexpr int32_t kModeOpaqueCopy = 1;
constexpr int32_t kModeFaded = 3;   // keyed, at the colour's alpha
constexpr int32_t kModeTinted = 7;  // keyed, moved toward the colour's RGB

// How far mode 7 moves a picture toward the colour: three fifths of the
// colour's alpha. At the full alpha the hover tints ask for (155 yellow on
// buttons, slots and cards) a picture went 61% of the way and its dark text
// and light field nearly met in one flat block; at 36% the hovered picture
// keeps nearly two thirds of its contrast and still reads plainly as lit,
// and the seat-coloured chips and lamps (alpha 175) keep a clear hue.
uint32_t TintWeight(uint32_t colour) { return (colour >> 24) * 3 / 5; }

template <class F>
void Draw(const BufferView& dst, const ClippedBox& box, const vxfmt::Picture& picture, bool keyed,
          bool plane, bool tinted, uint32_t colour, uint32_t opacity) {
    pixels::RowStyle<F> style;
    style.opacity = opacity;
    if (tinted) {
        const uint16_t tint = pixels::FromRgb888<F>(static_cast<uint8_t>(colour >> 16),
                                                    static_cast<uint8_t>(colour >> 8),
                                                    static_cast<uint8_t>(colour));
        style.tint = pixels::ConstantMix<F>(tint, TintWeight(colour));
    }
    const auto lay = pixels::PickLayRow<F, pixels::Rgb565>(keyed, plane, tinted, opacity < 255);
    for (int32_t row = 0; row < box.height; ++row) {
        const size_t offset = static_cast<size_t>(box.srcY + row) * picture.width + box.srcX;
        lay(dst.Row(box.dstY + row) + box.dstX, picture.pixels.data() + offset,
            plane ? picture.alpha.data() + offset : nullptr, box.width, style);
    }
}

bool WellFormed(const vxfmt::Picture& picture) {
    const size_t count = size_t{picture.width} * picture.height;
    return picture.pixels.size() == count &&
           (picture.kind != vxfmt::PixelKind::Alpha || picture.alpha.size() == count);
}

}  // namespace

void DrawPicture(const BufferView& dst, const vxfmt::Picture& picture, int32_t x, int32_t y,
                 uint32_t colour, int32_t mode, uint8_t alpha) {
    if (!WellFormed(picture)) return;
    const ClippedBox box = ClipBox(dst, x, y, picture.width, picture.height);
    if (box.Empty()) return;

    // Nearly every caller passes alpha 0 and means "opaque"; only fading
    // pictures pass 1..254 as their opacity.
    uint32_t opacity = (alpha == 0 || alpha == 255) ? 255 : alpha;
    bool keyed = picture.kind == vxfmt::PixelKind::ColourKeyed;
    bool plane = picture.kind == vxfmt::PixelKind::Alpha;
    bool tinted = false;
    switch (mode) {
        case kModeOpaqueCopy:
            keyed = false;
            plane = false;
            break;
        case kModeFaded:
            opacity = pixels::Div255(opacity * (colour >> 24));
            break;
        case kModeTinted:
            tinted = (colour >> 24) != 0;
            break;
        case kModeKeyed:
        default:
            break;
    }
    if (opacity == 0) return;

    if (PixelsAre565()) {
        Draw<pixels::Rgb565>(dst, box, picture, keyed, plane, tinted, colour, opacity);
    } else {
        Draw<pixels::Rgb555>(dst, box, picture, keyed, plane, tinted, colour, opacity);
    }
}

bool PictureHitsPixel(const vxfmt::Picture& picture, int32_t x, int32_t y, int32_t px, int32_t py) {
    if (!WellFormed(picture)) return false;
    const int64_t col = int64_t{px} - x;
    const int64_t row = int64_t{py} - y;
    if (col < 0 || row < 0 || col >= picture.width || row >= picture.height) return false;
    const size_t index = static_cast<size_t>(row) * picture.width + static_cast<size_t>(col);
    switch (picture.kind) {
        case vxfmt::PixelKind::ColourKeyed:
            return picture.pixels[index] != vxfmt::kColourKey;
        case vxfmt::PixelKind::Alpha:
            return picture.alpha[index] != 0;
        case vxfmt::PixelKind::Opaque:
        default:
            return true;
    }
}

}  // namespace vx
