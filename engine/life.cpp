// The engine's life: start, pixel format, shutdown, and handing a finished
// frame to the surface.

#include <cstring>

#include "engine/draw.h"
#include "engine/life.h"
#include "engine/picture_store.h"
#include "engine/pixels.h"
#include "engine/vx.h"

namespace vx {
namespace {

// Set by zo_Init and emptied by zo_Free, whereas the pixel format below outlasts zo_Free and
// changes only in zo_CheckMMX_Bit16.
ScreenSetup gScreen;
bool gIs565 = true;

// 5- or 6-bit channel to 8 bits, filling the low bits from the high ones so
// that full white stays full white.
uint32_t Widen5(uint32_t v) { return v << 3 | v >> 2; }
// 63 gives 252 | 3 = 255, where the shift alone would stop at 252.
uint32_t Widen6(uint32_t v) { return v << 2 | v >> 4; }

// Source rows are packed at width pixels, while surface rows lie surfacePitch bytes apart and may
// have padding. A bytesPerPixel other than 4 is written as 3.
template <class F>
void ConvertRows(uint8_t* surface, const uint16_t* src, int32_t surfacePitch, int32_t width,
                 int32_t height, int bytesPerPixel) {
    for (int32_t row = 0; row < height; ++row) {
        const uint16_t* in = src + static_cast<size_t>(row) * width;
        uint8_t* out = surface + static_cast<intptr_t>(row) * surfacePitch;
        for (int32_t i = 0; i < width; ++i) {
            const uint16_t p = in[i];
            const uint32_t r = Widen5(pixels::Red<F>(p));
            // Only the 565 format has six bits of green; in 555 it widens like red and blue.
            const uint32_t g = F::kGreenMask == 0x3F ? Widen6(pixels::Green<F>(p)) : Widen5(pixels::Green<F>(p));
            const uint32_t b = Widen5(pixels::Blue(p));
            if (bytesPerPixel == 4) {
                const uint32_t value = 0xFF000000u | r << 16 | g << 8 | b;
                // Copied bytewise because a surface row need not be aligned for 32-bit writes.
                std::memcpy(out + 4 * i, &value, 4);
            } else {
                out[3 * i] = static_cast<uint8_t>(b);
                out[3 * i + 1] = static_cast<uint8_t>(g);
                out[3 * i + 2] = static_cast<uint8_t>(r);
            }
        }
    }
}

}  // namespace

bool PixelsAre565() { return gIs565; }

const ScreenSetup& Screen() { return gScreen; }

}  // namespace vx

int32_t zo_Init(int32_t width, int32_t height, void* window) {
    vx::gScreen = vx::ScreenSetup{width, height, window};
    return 1;
}

// Only stores the flag: pixels already drawn into a buffer are not converted.
int32_t zo_CheckMMX_Bit16(uint16_t is565) {
    vx::gIs565 = is565 != 0;
    return 1;
}

void zo_Free() {
    vx::ReleasePictures();
    vx::gScreen = vx::ScreenSetup{};
}

// Copies row by row because the two sides may differ in row length. Depths other than 16, 24 and
// 32 leave the surface untouched.
void zo_Copy_Memory_to_SurfaceMemory(void* surface, const uint16_t* src, int32_t surfacePitch,
                                     int32_t width, int32_t height, uint8_t bpp) {
    if (!surface || !src || width <= 0 || height <= 0) return;
    auto* out = static_cast<uint8_t*>(surface);
    // The words go over unchanged, so a 16-bit surface must have the same 565 or 555 layout as the
    // buffers.
    if (bpp == 16) {
        for (int32_t row = 0; row < height; ++row) {
            std::memcpy(out + static_cast<intptr_t>(row) * surfacePitch, src + static_cast<size_t>(row) * width,
                        static_cast<size_t>(width) * sizeof(uint16_t));
        }
    } else if (bpp == 24 || bpp == 32) {
        if (vx::PixelsAre565()) {
            vx::ConvertRows<vx::pixels::Rgb565>(out, src, surfacePitch, width, height, bpp / 8);
        } else {
            vx::ConvertRows<vx::pixels::Rgb555>(out, src, surfacePitch, width, height, bpp / 8);
        }
    }
}
