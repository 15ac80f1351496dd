// Any bytes into the picture package reader: it must accept or reject them
// without reading past the end, and whatever it accepts must be consistent.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/draw.h"
#include "engine/formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfmt::Package package;
    std::string error;
    if (!vxfmt::ReadPackage(data, size, package, &error)) {
        if (error.empty() || !package.pictures.empty()) std::abort();
        return 0;
    }
    uint16_t pixels[16 * 16] = {};
    const vx::BufferView view{pixels, 16, 16, 32};
    for (const vxfmt::Picture& picture : package.pictures) {
        const size_t count = size_t{picture.width} * picture.height;
        if (picture.pixels.size() != count) std::abort();
        if ((picture.kind == vxfmt::PixelKind::Alpha) != (picture.alpha.size() == count)) std::abort();
        vx::DrawPicture(view, picture, picture.ownX % 20 - 4, picture.ownY % 20 - 4, 0x80FFFFFF, 7, 100);
    }
    // What was read writes back to the same bytes.
    const std::vector<uint8_t> again = vxfmt::WritePackage(package);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    return 0;
}
