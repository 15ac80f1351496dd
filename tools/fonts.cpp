#include "tools/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <future>
#include <stdexcept>
#include <string>

#include "tools/freetype_face.h"
#include "tools/generators.h"

namespace vornbuild {

namespace {

constexpr char32_t kFirstAscii = 0x20;
constexpr char32_t kLastAscii = 0x7E;
constexpr int kSingleByteSlots = 256;

// Draws glyphs into cells. The baseline is shared by the full-width and the
// half-width font of one cell height, so mixed Latin and Chinese text lines up:
// it centres the face's ascender-to-descender span in the cell.
class CellRenderer {
public:
    CellRenderer(const std::filesystem::path& path, const FontSpec& fontSpec)
        : face_(path, fontSpec.cellHeight), width_(fontSpec.cellWidth), height_(fontSpec.cellHeight) {
        const FT_Face face = face_.get();
        const double scale = static_cast<double>(height_) / face->units_per_EM;
        baseline_ = static_cast<int>(std::lround(height_ / 2.0 + (face->ascender + face->descender) * scale / 2.0));
        // The 12-pixel styles draw coverage as on or off, so they get sharp
        // one-bit glyphs (the face's own hand-tuned bitmaps where it has them);
        // the larger styles are blended and look best smooth.
        loadFlags_ = height_ <= 12 ? FT_LOAD_RENDER | FT_LOAD_TARGET_MONO
                                   : FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_NO_BITMAP;
    }

    // The cell of a character, or empty when the face has no glyph for it.
    std::vector<uint8_t> Render(char32_t codePoint) const {
        const FT_Face face = face_.get();
        const FT_UInt index = FT_Get_Char_Index(face, codePoint);
        if (index == 0 || FT_Load_Glyph(face, index, loadFlags_) != 0) {
            return {};
        }
        std::vector<uint8_t> cell(static_cast<size_t>(width_) * height_, 0);
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const Ink ink = FindInk(bitmap);
        if (ink.empty()) {
            return cell;  // a space: present, but blank
        }
        const int advance = static_cast<int>(glyph->advance.x >> 6);
        const int left = (width_ - advance) / 2 + glyph->bitmap_left;
        const int top = baseline_ - glyph->bitmap_top;
        // Move the inked part back inside the cell where it would poke out
        // (a wide letter, a tall accent) rather than cut it off.
        const int dx = FitShift(left + ink.left, left + ink.right, width_);
        const int dy = FitShift(top + ink.top, top + ink.bottom, height_);
        for (int row = ink.top; row < ink.bottom; ++row) {
            const int y = top + dy + row;
            if (y < 0 || y >= height_) {
                continue;
            }
            for (int column = ink.left; column < ink.right; ++column) {
                const int x = left + dx + column;
                if (x >= 0 && x < width_) {
                    cell[static_cast<size_t>(y) * width_ + x] = Coverage(bitmap, row, column);
                }
            }
        }
        return cell;
    }

private:
    struct Ink {
        int left, top, right, bottom;  // bitmap columns and rows, right and bottom exclusive
        bool empty() const { return right <= left || bottom <= top; }
    };

    static uint8_t Coverage(const FT_Bitmap& bitmap, int row, int column) {
        const unsigned char* line = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            return (line[column >> 3] & (0x80 >> (column & 7))) != 0 ? 255 : 0;
        }
        return line[column];
    }

    static Ink FindInk(const FT_Bitmap& bitmap) {
        Ink ink{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), 0, 0};
        if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            return {0, 0, 0, 0};
        }
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
                if (Coverage(bitmap, row, column) != 0) {
                    ink.left = std::min(ink.left, column);
                    ink.right = std::max(ink.right, column + 1);
                    ink.top = std::min(ink.top, row);
                    ink.bottom = std::max(ink.bottom, row + 1);
                }
            }
        }
        return ink;
    }

    // How far to move the span [from, to) so it lies within [0, size), when it
    // fits at all.
    static int FitShift(int from, int to, int size) {
        if (to - from > size) {
            return 0;
        }
        if (from < 0) {
            return -from;
        }
        if (to > size) {
            return size - to;
        }
        return 0;
    }

    FreeTypeFace face_;
    int width_;
    int height_;
    int baseline_ = 0;
    FT_Int32 loadFlags_ = 0;
};

}  // namespace

vxfmt::Font RenderFont(const std::filesystem::path& trueType, const FontSpec& fontSpec,
                       const std::vector<Big5Character>& big5) {
    const CellRenderer renderer(trueType, fontSpec);
    vxfmt::Font font;
    font.cellWidth = fontSpec.cellWidth;
    font.cellHeight = fontSpec.cellHeight;
    font.encoding = fontSpec.encoding;
    if (fontSpec.encoding == vxfmt::FontEncoding::Big5) {
        font.glyphs.resize(vxfmt::kBig5Slots);
        for (const Big5Character& character : big5) {
            font.glyphs[static_cast<size_t>(character.slot)] = renderer.Render(character.codePoint);
        }
    } else {
        font.glyphs.resize(kSingleByteSlots);
        for (char32_t code = kFirstAscii; code <= kLastAscii; ++code) {
            font.glyphs[code] = renderer.Render(code);
        }
    }
    return font;
}

void BuildFonts(const BuildContext& context) {
    const std::vector<Big5Character> big5 = Big5Characters();
    // Each font renders on its own thread with its own FreeType instance.
    std::vector<std::future<std::vector<uint8_t>>> files;
    for (const FontSpec& fontSpec : kFontSpecs) {
        files.push_back(std::async(std::launch::async, [&context, &big5, fontSpec] {
            return vxfmt::WriteFont(RenderFont(context.cjkFont, fontSpec, big5));
        }));
    }
    for (size_t i = 0; i < files.size(); ++i) {
        WriteDataFile(context, std::string("font/") + kFontSpecs[i].fileName, files[i].get());
    }
}

}  // namespace vornbuild
