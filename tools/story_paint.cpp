/*
 * Draws the stock pieces of a scene straight onto a canvas from filled shapes, with sizes derived
 * from the caller's few measurements. The painting helpers keep nothing afterwards and paint over
 * what is already there, so the order of calls decides what hides what: backgrounds first, nearer
 * things later. y grows downward, which is why heights are subtracted from a ground line.
 * Lettering alone uses FreeType: it decodes the text with CodePoints, measures it, then blends it
 * glyph by glyph.
 */
#include "tools/story_paint.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "tools/freetype_face.h"

namespace vornbuild::storypaint {

using raster::Fill;
using raster::Paint;
using raster::Point;

void Sky(Canvas& canvas, Colour top, Colour bottom) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    Fill(canvas, raster::Rect(0, 0, w, h), Paint::Linear({0, 0}, {0, h}, top, bottom));
}

void Glow(Canvas& canvas, float cx, float cy, float radius, Colour core, Colour halo) {
    // The halo goes under the core and reaches three radii out, so radius 38 gives 114. It fades
    // to its own colour at alpha 0, which leaves no rim where it ends.
    Fill(canvas, raster::Circle(cx, cy, radius * 3), Paint::Radial({cx, cy}, radius * 3, halo, raster::WithAlpha(halo, 0)));
    Fill(canvas, raster::Circle(cx, cy, radius), core, 2.0f);
}

void Hills(Canvas& canvas, float baseY, float amplitude, float wavelength, Colour colour, uint32_t salt) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    std::vector<Point> outline;
    // Samples start and end outside the canvas so the ridge meets both side edges without a gap.
    // The last x lies beyond w even for a width that is no multiple of 8: for w = 1001 it is 1008.
    for (float x = -8; x <= w + 8; x += 8) {
        const float n = raster::FractalNoise(x, 0, wavelength, 3, salt) * 2 - 1;
        outline.push_back({x, baseY + n * amplitude});
    }
    // Closes the outline below the canvas, right corner before left because the ridge ran left to
    // right; the other order would make the sides cross.
    outline.push_back({w + 8, h + 8});
    outline.push_back({-8, h + 8});
    Fill(canvas, raster::Polygon(outline), colour);
}

void Tree(Canvas& canvas, float x, float groundY, float height, Colour leaves) {
    const float trunkW = height * 0.12f;
    Fill(canvas, raster::Rect(x - trunkW / 2, groundY - height * 0.45f, trunkW, height * 0.45f), raster::FromRgb(0x6B4526));
    // For height 100 the main disc spans 40 to 100 above the ground and overlaps the 45-high trunk
    // by 5. The darker side lobes are painted before it and the highlight last, so the light spot
    // stays on top.
    const float r = height * 0.3f;
    const float top = groundY - height + r;
    Fill(canvas, raster::Circle(x - r * 0.55f, top + r * 0.6f, r * 0.75f), raster::Darker(leaves, 0.15f));
    Fill(canvas, raster::Circle(x + r * 0.55f, top + r * 0.6f, r * 0.75f), raster::Darker(leaves, 0.1f));
    Fill(canvas, raster::Circle(x, top, r), leaves);
    Fill(canvas, raster::Circle(x - r * 0.3f, top - r * 0.3f, r * 0.35f), raster::Lighter(leaves, 0.25f));
}

void Pine(Canvas& canvas, float x, float groundY, float height, Colour needles) {
    Fill(canvas, raster::Rect(x - height * 0.04f, groundY - height * 0.2f, height * 0.08f, height * 0.2f),
         raster::FromRgb(0x5A3A20));
    // Tiers run from the tip down, each covering the foot of the one above. At height 100 they
    // span 100 to 62, 78 to 40 and 56 to 18 above the ground; the last just covers the top of the
    // 20-high trunk.
    for (int tier = 0; tier < 3; ++tier) {
        const float tierTop = groundY - height + tier * height * 0.22f;
        const float half = height * (0.16f + 0.07f * tier);
        Fill(canvas, raster::Polygon({{x, tierTop}, {x + half, tierTop + height * 0.38f}, {x - half, tierTop + height * 0.38f}}),
             raster::Darker(needles, 0.08f * static_cast<float>(2 - tier)));
    }
}

// x is the left wall here, not the centre as for Tree and Pine. The roof rises another 0.6 of the
// height and juts out 12% of the width on both sides.
void House(Canvas& canvas, float x, float groundY, float width, float height, Colour wall, Colour roof) {
    const float wallTop = groundY - height;
    Fill(canvas, raster::Rect(x, wallTop, width, height), wall);
    Fill(canvas, raster::Polygon({{x - width * 0.12f, wallTop + 1}, {x + width / 2, wallTop - height * 0.6f},
                                  {x + width * 1.12f, wallTop + 1}}),
         roof);
    Fill(canvas, raster::RoundRect(x + width * 0.4f, groundY - height * 0.45f, width * 0.2f, height * 0.45f, 3),
         raster::FromRgb(0x5C3A1E));
    Fill(canvas, raster::Rect(x + width * 0.12f, wallTop + height * 0.25f, width * 0.18f, height * 0.22f),
         raster::FromRgb(0xFFE9A0));
    Fill(canvas, raster::Rect(x + width * 0.7f, wallTop + height * 0.25f, width * 0.18f, height * 0.22f),
         raster::FromRgb(0xFFE9A0));
}

void Tower(Canvas& canvas, float x, float groundY, float width, float height, Colour wall, Colour roof) {
    const float top = groundY - height;
    Fill(canvas, raster::Rect(x, top, width, height), Paint::Linear({x, 0}, {x + width, 0}, raster::Lighter(wall, 0.15f),
                                                                    raster::Darker(wall, 0.2f)));
    Fill(canvas, raster::Polygon({{x - width * 0.15f, top + 2}, {x + width / 2, top - width * 1.3f},
                                  {x + width * 1.15f, top + 2}}),
         roof);
    // For width 50 the roof tip is 65 above the wall and the mast top 95. The mast starts at 60,
    // inside the roof, so it cannot float off the tip.
    const float mastTop = top - width * 1.3f - width * 0.6f;
    Fill(canvas, raster::Line({x + width / 2, top - width * 1.2f}, {x + width / 2, mastTop}, 2), raster::FromRgb(0x4A3A2A));
    Fill(canvas, raster::Polygon({{x + width / 2, mastTop}, {x + width / 2 + width * 0.6f, mastTop + width * 0.15f},
                                  {x + width / 2, mastTop + width * 0.3f}}),
         raster::FromRgb(0xE8423C));
    Fill(canvas, raster::RoundRect(x + width * 0.38f, top + height * 0.2f, width * 0.24f, width * 0.36f, width * 0.12f),
         raster::FromRgb(0x3A2F4A));
}

void Cloud(Canvas& canvas, float cx, float cy, float size, Colour colour) {
    raster::Shape cloud = raster::Ellipse(cx, cy, size, size * 0.35f);
    // The puffs are joined into one shape before the fill; separate fills of a translucent colour
    // would show denser patches where they overlap.
    cloud = raster::Union(cloud, raster::Circle(cx - size * 0.35f, cy - size * 0.15f, size * 0.35f));
    cloud = raster::Union(cloud, raster::Circle(cx + size * 0.2f, cy - size * 0.25f, size * 0.45f));
    Fill(canvas, cloud, colour, 2.0f);
}

void Star(Canvas& canvas, float cx, float cy, float radius, Colour colour) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting at -90 degrees so the first tip points straight
        // up. Even corners are the tips, odd ones the notches between them.
        const float angle = static_cast<float>(i) * 3.14159265f / 5 - 3.14159265f / 2;
        const float r = i % 2 == 0 ? radius : radius * 0.42f;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    Fill(canvas, raster::Polygon(points), colour);
}

void Parchment(Canvas& canvas, float margin, uint32_t salt) {
    const float w = static_cast<float>(canvas.Width()) - 2 * margin;
    const float h = static_cast<float>(canvas.Height()) - 2 * margin;
    Fill(canvas, raster::RoundRect(margin + 3, margin + 5, w, h, 14), raster::FromRgb(0x000000, 0.35f), margin);
    const raster::Shape sheet = raster::RoundRect(margin, margin, w, h, 14);
    Fill(canvas, sheet,
         Paint::Radial({margin + w / 2, margin + h / 2}, std::max(w, h) * 0.6f, raster::FromRgb(0xFBF0D2),
                       raster::FromRgb(0xE2C48E)));
    // Grain comes after the paper and before the border, so the ink lines stay plain. The border
    // lines are inset 6 and 11 on all sides, hence w - 12 and w - 22; the sheet must be larger
    // than 22 both ways.
    raster::Grain(canvas, sheet, 18, 0.08f, salt);
    raster::Stroke(canvas, raster::RoundRect(margin + 6, margin + 6, w - 12, h - 12, 10), raster::FromRgb(0x8A5A2B), 2.5f);
    raster::Stroke(canvas, raster::RoundRect(margin + 11, margin + 11, w - 22, h - 22, 7), raster::FromRgb(0xB8874A), 1.0f);
}

void GoldFrame(Canvas& canvas, float width) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    // Cutting out the inner rectangle leaves a ring, so a picture painted earlier stays visible
    // inside it.
    const raster::Shape frame = raster::Subtract(raster::Rect(0, 0, w, h), raster::Rect(width, width, w - 2 * width, h - 2 * width));
    Fill(canvas, frame, Paint::Linear({0, 0}, {w, h}, raster::FromRgb(0xF6D36B), raster::FromRgb(0xA8741E)));
    raster::Stroke(canvas, raster::Rect(width * 0.5f, width * 0.5f, w - width, h - width), raster::FromRgb(0xFFF2B8, 0.7f), 1.5f);
    raster::Stroke(canvas, raster::Rect(width, width, w - 2 * width, h - 2 * width), raster::FromRgb(0x6B4510), 2.0f);
}

namespace {

std::vector<uint32_t> CodePoints(const std::string& utf8) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The lead byte sets the length and gives its low bits, later bytes add six bits each. For
        // E7 AB A5 the length is 3 and cp goes 7, 0x1EB, 0x7AE5.
        uint32_t cp = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            cp = (cp << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3Fu);
        }
        points.push_back(cp);
        i += length;
    }
    return points;
}

}  // namespace

void Lettering(Canvas& canvas, const std::filesystem::path& font, const std::string& utf8, float centreX,
               float baseline, int pixels, Colour colour) {
    const FreeTypeFace face(font, pixels);
    const std::vector<uint32_t> text = CodePoints(utf8);
    // The first pass only measures, because centring needs the full width before any glyph is
    // placed. FreeType advances are in 1/64 pixel: 1664 means 26. Characters that fail to load are
    // skipped in both passes, so the two agree.
    float width = 0;
    for (const uint32_t cp : text) {
        if (FT_Load_Char(face.get(), cp, FT_LOAD_DEFAULT) == 0) {
            width += static_cast<float>(face.get()->glyph->advance.x) / 64.0f;
        }
    }
    float pen = centreX - width / 2;
    for (const uint32_t cp : text) {
        if (FT_Load_Char(face.get(), cp, FT_LOAD_RENDER) != 0) {
            continue;
        }
        // The slot belongs to the face and the next FT_Load_Char overwrites it, so bitmap and
        // advance have to be used within this turn.
        const FT_GlyphSlot glyph = face.get()->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        // pen stays a float and only a copy is rounded, so rounding errors do not add up along the
        // line. bitmap_top counts upward from the baseline: baseline 72 with bitmap_top 30 starts
        // at row 42.
        const int left = static_cast<int>(std::lround(pen)) + glyph->bitmap_left;
        const int top = static_cast<int>(baseline) - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const uint8_t coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
                if (coverage > 0) {
                    canvas.Blend(left + static_cast<int>(column), top + static_cast<int>(row), colour, coverage / 255.0f);
                }
            }
        }
        pen += static_cast<float>(glyph->advance.x) / 64.0f;
    }
}

}  // namespace vornbuild::storypaint
