#pragma once
// The six bitmap fonts the game reads from data/font, rendered from one
// TrueType face.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/formats.h"
#include "tools/big5_table.h"

namespace vornbuild {

struct FontSpec {
    const char* fileName;  // under data/font; the game opens them by these exact names
    uint16_t cellWidth;
    uint16_t cellHeight;
    vxfmt::FontEncoding encoding;  // Big5: full-width characters; single byte: ASCII
};

inline constexpr FontSpec kFontSpecs[] = {
    {"CQ2424.Fnt", 24, 24, vxfmt::FontEncoding::Big5},
    {"EQ1224.Fnt", 12, 24, vxfmt::FontEncoding::SingleByte},
    {"UI1818.Fnt", 18, 18, vxfmt::FontEncoding::Big5},
    {"EQ1018.Fnt", 10, 18, vxfmt::FontEncoding::SingleByte},
    {"UI1212.fnt", 12, 12, vxfmt::FontEncoding::Big5},
    {"EM0612.Fnt", 6, 12, vxfmt::FontEncoding::SingleByte},
};

// Renders one font from face 0 of a TrueType file. `big5` is only read for
// Big5 fonts. Throws std::runtime_error when the face cannot be opened.
vxfmt::Font RenderFont(const std::filesystem::path& trueType, const FontSpec& fontSpec,
                       const std::vector<Big5Character>& big5);

}  // namespace vornbuild
