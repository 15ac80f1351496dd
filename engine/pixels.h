#pragma once
// Per-row pixel kernels shared by the fills, blits, pictures and text.
//
// Blending works per colour channel in the buffer's own 5/6-bit channel
// space with exact rounding: out = (d·(255−w) + s·w) / 255. Every step stays
// below 2^16, which lets the compiler keep eight pixels in a vector register;
// the loops are written plainly (no early exits, selects instead of
// branches) so that it does.

#include <cstdint>

#include "engine/formats.h"

namespace vx::pixels {

// The two 16-bit layouts. Both keep blue in bits 0..4 and green from bit 5.
struct Rgb565 {
    static constexpr int kRedShift = 11;
    static constexpr uint16_t kGreenMask = 0x3F;
};
struct Rgb555 {
    static constexpr int kRedShift = 10;
    static constexpr uint16_t kGreenMask = 0x1F;
};

// round(x / 255) for 0 <= x <= 255·255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

template <class F>
constexpr uint16_t Red(uint16_t p) {
    return static_cast<uint16_t>((p >> F::kRedShift) & 0x1F);
}
template <class F>
constexpr uint16_t Green(uint16_t p) {
    return static_cast<uint16_t>((p >> 5) & F::kGreenMask);
}
constexpr uint16_t Blue(uint16_t p) { return static_cast<uint16_t>(p & 0x1F); }

template <class F>
constexpr uint16_t Pack(uint32_t r, uint32_t g, uint32_t b) {
    return static_cast<uint16_t>(r << F::kRedShift | g << 5 | b);
}

// A picture pixel (RGB565) in buffer format F.
template <class Src, class F>
constexpr uint16_t Convert(uint16_t p) {
    if constexpr (Src::kRedShift == F::kRedShift) {
        return p;
    } else {
        static_assert(Src::kRedShift == 11, "only RGB565 sources are converted");
        return static_cast<uint16_t>((p >> 1 & 0x7FE0) | (p & 0x1F));  // drops green's low bit
    }
}

// An 8-bit colour in buffer format.
template <class F>
constexpr uint16_t FromRgb888(uint8_t r, uint8_t g, uint8_t b) {
    return Pack<F>(r >> 3, F::kGreenMask == 0x3F ? g >> 2 : g >> 3, b >> 3);
}

// d moved toward s by w/255.
template <class F>
inline uint16_t Mix(uint16_t d, uint16_t s, uint32_t w) {
    const uint32_t iw = 255 - w;
    return Pack<F>(Div255(Red<F>(d) * iw + Red<F>(s) * w), Div255(Green<F>(d) * iw + Green<F>(s) * w),
                   Div255(Blue(d) * iw + Blue(s) * w));
}

// Mixing many pixels toward one colour: the colour's share is worked out once.
template <class F>
struct ConstantMix {
    uint32_t keep = 255;  // 255 − w
    uint32_t red = 0, green = 0, blue = 0;  // channel · w

    ConstantMix(uint16_t colour, uint32_t w)
        : keep(255 - w), red(Red<F>(colour) * w), green(Green<F>(colour) * w), blue(Blue(colour) * w) {}

    uint16_t Apply(uint16_t d) const {
        return Pack<F>(Div255(Red<F>(d) * keep + red), Div255(Green<F>(d) * keep + green),
                       Div255(Blue(d) * keep + blue));
    }
};

template <class F>
inline void MixRowToward(uint16_t* dst, int32_t count, const ConstantMix<F>& mix) {
    for (int32_t i = 0; i < count; ++i) dst[i] = mix.Apply(dst[i]);
}

// How one row of a source is laid onto the buffer.
template <class F>
struct RowStyle {
    ConstantMix<F> tint{0, 0};  // used when Tinted
    uint32_t opacity = 255;     // used when Blended (1..254)
};

// One row of source pixels (format Src) onto the buffer (format F).
//   Keyed:   source pixels equal to the colour key leave the buffer alone.
//   Plane:   blend by the per-pixel alpha plane.
//   Tinted:  move each source pixel toward the style's tint first.
//   Blended: draw at the style's constant opacity (combined with the plane).
template <class F, class Src, bool Keyed, bool Plane, bool Tinted, bool Blended>
void LayRow(uint16_t* dst, const uint16_t* src, const uint8_t* alpha, int32_t count,
            const RowStyle<F>& style) {
    for (int32_t i = 0; i < count; ++i) {
        const uint16_t raw = src[i];
        uint16_t s = Convert<Src, F>(raw);
        if constexpr (Tinted) s = style.tint.Apply(s);
        uint16_t out = s;
        if constexpr (Plane) {
            const uint32_t w = Blended ? Div255(uint32_t{alpha[i]} * style.opacity) : alpha[i];
            out = Mix<F>(dst[i], s, w);
        } else if constexpr (Blended) {
            out = Mix<F>(dst[i], s, style.opacity);
        }
        if constexpr (Keyed) out = raw == vxfmt::kColourKey ? dst[i] : out;
        dst[i] = out;
    }
}

template <class F>
using LayRowFn = void (*)(uint16_t*, const uint16_t*, const uint8_t*, int32_t, const RowStyle<F>&);

// The row routine for a combination of the four switches.
template <class F, class Src>
LayRowFn<F> PickLayRow(bool keyed, bool plane, bool tinted, bool blended) {
    static constexpr LayRowFn<F> kTable[16] = {
        LayRow<F, Src, false, false, false, false>, LayRow<F, Src, true, false, false, false>,
        LayRow<F, Src, false, true, false, false>,  LayRow<F, Src, true, true, false, false>,
        LayRow<F, Src, false, false, true, false>,  LayRow<F, Src, true, false, true, false>,
        LayRow<F, Src, false, true, true, false>,   LayRow<F, Src, true, true, true, false>,
        LayRow<F, Src, false, false, false, true>,  LayRow<F, Src, true, false, false, true>,
        LayRow<F, Src, false, true, false, true>,   LayRow<F, Src, true, true, false, true>,
        LayRow<F, Src, false, false, true, true>,   LayRow<F, Src, true, false, true, true>,
        LayRow<F, Src, false, true, true, true>,    LayRow<F, Src, true, true, true, true>,
    };
    return kTable[(keyed ? 1 : 0) | (plane ? 2 : 0) | (tinted ? 4 : 0) | (blended ? 8 : 0)];
}

}  // namespace vx::pixels
