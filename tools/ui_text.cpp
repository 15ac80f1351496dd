/*
 * Renders one line of UTF-8 text onto a canvas through FreeType. Text is decoded to code points,
 * each glyph's coverage is gathered into one mask for the whole line, and that mask is thickened
 * once for weight and again for the outline. Shadow, outline and fill are then painted from those
 * masks, back to front. Measuring and drawing share one FreeType face whose pixel size is mutable
 * state, so both set the size before loading glyphs, and a painter must not be used from two
 * threads at once.
 */
#include "tools/ui_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace ui {

// Holds the FreeType handles. The header only declares this type, so the painter's destructor has
// to be defined here, where unique_ptr sees it complete.
struct TextPainter::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

namespace {

// Turns UTF-8 into code points without validating it. A stray continuation byte passes through as
// its own code, and a sequence cut off by the end of the text yields the bits read so far.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of continuation bytes, and the mask below strips its
        // length bits. E4 B8 AD has two: 0x4, then 0x138, then 0x4E2D.
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i) {
            code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        out.push_back(code);
    }
    return out;
}

// A coverage mask, 0..1, placed at (x, y) on the target canvas.
struct Mask {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<float> cover;
    float& At(int cx, int cy) { return cover[static_cast<size_t>(cy) * width + cx]; }
    // Reads outside the mask give 0, so Dilate can probe past the edges; the writable overload
    // above has no such check.
    float At(int cx, int cy) const {
        return cx < 0 || cy < 0 || cx >= width || cy >= height ? 0.0f : cover[static_cast<size_t>(cy) * width + cx];
    }
};

// Grows the inked area by `radius` pixels (a round brush), the fractional
// part softening the rim.
Mask Dilate(const Mask& mask, float radius) {
    if (radius <= 0) {
        return mask;
    }
    Mask out = mask;
    // No pixel farther away than this can have weight, since the rim ends half a pixel beyond the
    // radius.
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // Full weight up to radius - 0.5, falling to 0 at radius + 0.5. With radius
                    // 1.5 a direct neighbour counts 1, a diagonal one about 0.59, and one two
                    // pixels away 0.
                    const float weight = std::clamp(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                    best = std::max(best, mask.At(x + dx, y + dy) * weight);
                }
            }
            out.At(x, y) = best;
        }
    }
    return out;
}

void PaintMask(raster::Canvas& canvas, const Mask& mask, const raster::Paint& paint, int dx = 0, int dy = 0) {
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const float cover = mask.At(x, y);
            if (cover > 0) {
                const int px = mask.x + x + dx, py = mask.y + y + dy;
                // The paint is sampled at the pixel's centre in canvas coordinates, so gradients
                // must be given in canvas positions, not relative to the text.
                canvas.Blend(px, py, paint.At(px + 0.5f, py + 0.5f), cover);
            }
        }
    }
}

}  // namespace

TextStyle GoldLettering(float pixelSize, float top, float outline, raster::Colour outlineColour) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.fill = raster::Paint::Linear({0, top}, {0, top + pixelSize}, raster::FromRgb(0xFFEDA6), raster::FromRgb(0xE2B34C));
    // Stroke weight grows with the size: 110 pixels gives about 3.7, 26 gives about 0.87.
    style.weight = pixelSize / 30.0f;
    style.outline = outline;
    style.outlineColour = outlineColour;
    return style;
}

TextPainter::TextPainter(const std::filesystem::path& trueType) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0) {
        throw std::runtime_error("FreeType does not start");
    }
    if (FT_New_Face(face_->library, trueType.c_str(), 0, &face_->face) != 0) {
        // The destructor does not run when a constructor throws, so the library is released by
        // hand here.
        FT_Done_FreeType(face_->library);
        throw std::runtime_error("cannot open the font " + trueType.string());
    }
}

TextPainter::~TextPainter() {
    // The face goes first, because closing the library also frees its faces and would leave this
    // handle dangling.
    FT_Done_Face(face_->face);
    FT_Done_FreeType(face_->library);
}

float TextPainter::Width(const std::string& utf8, float pixelSize) const {
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(std::lround(pixelSize)));
    float width = 0;
    for (const char32_t code : DecodeUtf8(utf8)) {
        if (FT_Load_Char(face_->face, code, FT_LOAD_DEFAULT) == 0) {
            // Advances are in 1/64 pixel: 640 means 10 pixels. Characters that fail to load add
            // nothing, matching Draw, which skips them too.
            width += static_cast<float>(face_->face->glyph->advance.x) / 64.0f;
        }
    }
    return width;
}

void TextPainter::Draw(raster::Canvas& canvas, const std::string& utf8, float x, float y,
                       const TextStyle& style) const {
    FT_Face face = face_->face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(style.pixelSize)));
    const float ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    // FreeType gives the descender as negative below the baseline, hence the sign change. With
    // size 18, ascender 16 and descender 4, the baseline falls at y + 15 and the span y - 1 to y +
    // 19 is centred on y + 9.
    const float descender = static_cast<float>(-face->size->metrics.descender) / 64.0f;
    // Centre the ascender-to-descender span on the em box, as the bitmap fonts do.
    const float baseline = y + style.pixelSize / 2 + (ascender - descender) / 2;

    // Room on every side for the thickened strokes and the outline, which would otherwise be cut
    // off at the mask's edge.
    const int margin = static_cast<int>(std::ceil(style.weight + style.outline)) + 2;
    Mask mask;
    mask.x = static_cast<int>(std::floor(x)) - margin;
    // The mask starts half a size above y and is two sizes high, margins aside, leaving room for
    // glyphs that reach out of the em box.
    mask.y = static_cast<int>(std::floor(y)) - margin - static_cast<int>(style.pixelSize / 2);
    mask.width = static_cast<int>(std::ceil(Width(utf8, style.pixelSize))) + 2 * margin + 4;
    mask.height = static_cast<int>(style.pixelSize * 2) + 2 * margin;
    mask.cover.assign(static_cast<size_t>(mask.width) * mask.height, 0.0f);

    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(style.pixelSize)));
    float pen = x;
    for (const char32_t code : DecodeUtf8(utf8)) {
        // Embedded bitmaps are refused so that glyphs are rendered from outlines as 8-bit grey,
        // which the division by 255 below relies on.
        if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0) {
            continue;
        }
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = static_cast<int>(std::lround(pen)) + glyph->bitmap_left - mask.x;
        // bitmap_top counts upwards from the baseline while canvas rows count down: baseline 100
        // and bitmap_top 12 put the first row at 88.
        const int top = static_cast<int>(std::lround(baseline)) - glyph->bitmap_top - mask.y;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int mx = left + static_cast<int>(column), my = top + static_cast<int>(row);
                if (mx >= 0 && my >= 0 && mx < mask.width && my < mask.height) {
                    const float cover = bitmap.buffer[row * bitmap.pitch + column] / 255.0f;
                    // The larger coverage wins where neighbouring glyphs overlap; adding them
                    // could exceed 1.
                    mask.At(mx, my) = std::max(mask.At(mx, my), cover);
                }
            }
        }
        pen += static_cast<float>(glyph->advance.x) / 64.0f;
    }

    const Mask body = Dilate(mask, style.weight);
    // Grown from the thickened body, so the outline's width is measured from the final strokes.
    const Mask rim = Dilate(body, style.outline);
    if (style.shadowColour.a > 0) {
        raster::Canvas layer(mask.width, mask.height);
        for (int py = 0; py < mask.height; ++py) {
            for (int px = 0; px < mask.width; ++px) {
                // The shadow takes the rim's shape, which equals the body when there is no
                // outline.
                layer.Set(px, py, raster::WithAlpha(style.shadowColour, style.shadowColour.a * rim.At(px, py)));
            }
        }
        raster::BlurInPlace(layer, style.shadowBlur);
        raster::Composite(canvas, layer, mask.x + static_cast<int>(style.shadowX),
                          mask.y + static_cast<int>(style.shadowY));
    }
    if (style.outline > 0) {
        // The rim mask also covers the letters' inside, so the body has to be painted after it.
        PaintMask(canvas, rim, raster::Paint::Solid(style.outlineColour));
    }
    PaintMask(canvas, body, style.fill);
}

void TextPainter::DrawCentred(raster::Canvas& canvas, const std::string& utf8, float cx, float cy,
                              const TextStyle& style) const {
    // Draw expects the left edge and the em box top, so half the measured width and half the size
    // are subtracted.
    Draw(canvas, utf8, cx - Width(utf8, style.pixelSize) / 2, cy - style.pixelSize / 2, style);
}

}  // namespace ui
