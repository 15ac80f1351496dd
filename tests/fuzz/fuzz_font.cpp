// Any bytes as a font file: validation must hold without reading past the
// end, and a font it passes must draw text without leaving its bytes.

#include <cstdint>
#include <vector>

#include "engine/formats.h"
#include "engine/vx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!vxfmt::ValidateFont(data, size)) return 0;
    // An exact-size copy so that any read past the end is caught.
    const std::vector<uint8_t> font(data, data + size);
    std::vector<uint16_t> buffer(40 * 30, 0);
    const char* text = "Ab\xA4\x40\\n\xB3\x5C" "n\x81";
    for (const int32_t x : {-5, 3, 35}) {
        // The same file serves as either font; the engine takes it by its encoding.
        zo_Show_Text(40, 30, buffer.data(), text, x, x - 2, 0xFFFFFF, 12, 6, 12, font.data(), font.data(), 2, 1,
                     1, 1);
        zo_Show_AlphaText(40, 30, buffer.data(), text, x, 20, zo_ARGB(255, 49, 81, 156), 18, 10, 18, font.data(),
                          font.data(), 0, 0, 4, 1);
    }
    return 0;
}
