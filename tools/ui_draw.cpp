/*
 * Paints textured and gilded interface parts onto a canvas, working from shapes given as a signed
 * distance function plus a bounding box. FillWith is the core: it turns distance into edge
 * coverage and asks a callback for the colour of each pixel, and the wood, parchment, rim and
 * inset painters supply those callbacks. WoodFramedPanel and ButtonPlate stack these painters into
 * finished pieces. Nothing is kept between calls except what is on the canvas, so the order of
 * calls is the order of layers: shadows first, rims and highlights last.
 */
#include "tools/ui_draw.h"

#include <algorithm>
#include <cmath>

namespace ui {

using raster::Colour;
using raster::Shape;

// Distance is negative inside the shape, and coverage falls from 1 to 0 across the one pixel
// centred on the edge: a distance of 0.2 gives 0.3. Bounds must enclose the whole shape, since
// pixels beyond them are not visited.
void FillWith(raster::Canvas& canvas, const Shape& shape, const std::function<Colour(float, float)>& colourAt) {
    const raster::Box box = shape.bounds;
    // One extra pixel on each side keeps the soft edge; clipping to the canvas makes a shape
    // wholly outside it draw nothing.
    const int x0 = std::max(box.x0 - 1, 0), y0 = std::max(box.y0 - 1, 0);
    const int x1 = std::min(box.x1 + 1, canvas.Width()), y1 = std::min(box.y1 + 1, canvas.Height());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float coverage = std::clamp(0.5f - shape.distance(px, py), 0.0f, 1.0f);
            if (coverage > 0) {
                canvas.Blend(x, y, colourAt(px, py), coverage);
            }
        }
    }
}

void FillWood(raster::Canvas& canvas, const Shape& shape, uint32_t salt, Colour dark, Colour light) {
    FillWith(canvas, shape, [=](float x, float y) {
        // Stretched noise gives long grain; a second octave warps it so the
        // lines wander like real boards.
        const float warp = raster::FractalNoise(x, y, 40, 2, salt + 1) * 18.0f;
        // Scaling x by 0.12 and y by 1.6 stretches the noise about 13 times along x, so the grain
        // runs horizontally.
        const float grain = raster::FractalNoise(x * 0.12f, (y + warp) * 1.6f, 6, 3, salt);
        const float ring = 0.5f + 0.5f * std::sin((y + warp) * 0.9f + grain * 6.0f);
        float t = 0.25f + 0.5f * grain + 0.18f * ring;
        // Board seams every 22 pixels.
        const float seam = std::fmod(std::fabs(y + 3.0f * (salt % 7)), 22.0f);
        // The salt shifts the seams so that boards differ: salt 9 gives an offset of 6, which puts
        // a dark line at y 16 and again at 38.
        if (seam < 1.2f) {
            t *= 0.45f;
        }
        return raster::Mix(dark, light, std::clamp(t, 0.0f, 1.0f));
    });
}

void FillParchment(raster::Canvas& canvas, const Shape& shape, uint32_t salt) {
    FillWith(canvas, shape, [=](float x, float y) {
        const float mottle = raster::FractalNoise(x, y, 30, 4, salt);
        // Reaches 1 at 18 pixels inside the shape and is 0 at the rim.
        const float edge = std::clamp(-shape.distance(x, y) / 18.0f, 0.0f, 1.0f);
        const float t = std::clamp(0.25f + 0.45f * mottle + 0.45f * (1.0f - edge), 0.0f, 1.0f);
        // Squaring keeps the middle pale. With mottle 0.5, t is 0.475 deep inside and mixes at
        // 0.23, but 0.925 at the rim and mixes at 0.86.
        return raster::Mix(palette::kParchment, palette::kParchmentDark, t * t);
    });
}

void GoldRim(raster::Canvas& canvas, const Shape& shape, float width) {
    raster::Stroke(canvas, shape, palette::kGoldDark, width + 1.5f);
    // Taking the absolute distance less half the width turns the outline into a band straddling
    // the edge. The bounds grow with it, or FillWith would cut off the outer half. The width must
    // be above zero, because the bead divides by it.
    FillWith(canvas, Shape{[d = shape.distance, width](float x, float y) { return std::fabs(d(x, y)) - width / 2; },
                           {shape.bounds.x0 - int(width) - 2, shape.bounds.y0 - int(width) - 2,
                            shape.bounds.x1 + int(width) + 2, shape.bounds.y1 + int(width) + 2}},
             [d = shape.distance, width](float x, float y) {
                 // A bead: light on its crest, amber to both sides, a glint
                 // from the top-left.
                 const float across = std::clamp(std::fabs(d(x, y)) / (width / 2), 0.0f, 1.0f);
                 const float glint = 0.5f + 0.5f * std::sin((x - y) * 0.05f);
                 Colour c = raster::Mix(palette::kGoldLight, palette::kGold, across);
                 return raster::Mix(c, palette::kGoldDark, 0.35f * across * across + 0.15f * (1 - glint));
             });
}

// Fills the whole shifted shape, so it has to be called before the shape itself is painted.
void SoftShadow(raster::Canvas& canvas, const Shape& shape, float dx, float dy, float blur, float opacity) {
    raster::Fill(canvas, raster::Moved(shape, dx, dy), raster::FromRgb(0x000000, opacity), blur);
}

void DarkInset(raster::Canvas& canvas, float x, float y, float w, float h, float radius) {
    const Shape pocket = raster::RoundRect(x, y, w, h, radius);
    raster::Fill(canvas, pocket,
                 raster::Paint::Linear({x, y}, {x, y + h}, palette::kNight, palette::kNightLight));
    // Shade under the upper lip so the pocket reads as sunk into the board.
    FillWith(canvas, pocket, [=](float px, float py) {
        const float depth = std::clamp(1.0f - (py - y) / 7.0f, 0.0f, 1.0f);
        const float side = std::clamp(1.0f - (px - x) / 6.0f, 0.0f, 1.0f);
        // Taking the larger of the two, not their sum, holds the top-left corner at 0.5 opacity.
        // The top shade fades out over 7 pixels and the left one over 6.
        return raster::FromRgb(0x000000, 0.5f * std::max(depth, side));
    });
    raster::Stroke(canvas, raster::RoundRect(x - 0.5f, y - 0.5f, w + 1, h + 1, radius + 0.5f),
                   raster::WithAlpha(palette::kGoldLight, 0.35f), 1.0f);
}

void WoodFramedPanel(raster::Canvas& canvas, float x, float y, float w, float h, float radius, uint32_t salt,
                     float border) {
    const Shape outer = raster::RoundRect(x, y, w, h, radius);
    SoftShadow(canvas, outer, 3, 4, 7);
    FillWood(canvas, outer, salt);
    // Light on the upper edge, dark on the lower: a bevelled board.
    FillWith(canvas, outer, [=](float, float py) {
        const float t = (py - y) / h;
        // Both halves reach zero opacity at mid-height, so no line shows where light turns to
        // dark.
        return t < 0.5f ? raster::FromRgb(0xFFE9C0, 0.18f * (1 - 2 * t)) : raster::FromRgb(0x000000, 0.3f * (2 * t - 1));
    });
    // The rim's centre line lies 2.5 pixels in, so the 3 pixel bead covers from 1 to 4 pixels
    // inside the board's edge.
    GoldRim(canvas, raster::RoundRect(x + 2.5f, y + 2.5f, w - 5, h - 5, std::max(radius - 2.5f, 0.0f)), 3.0f);
    // Subtracting the border keeps the inner corners concentric with the outer ones, but never
    // sharper than 3: radius 16 with border 10 gives 6, radius 10 gives 3.
    const float inner = std::max(radius - border, 3.0f);
    DarkInset(canvas, x + border, y + border, w - 2 * border, h - 2 * border, inner);
    raster::Stroke(canvas, raster::RoundRect(x + border - 2, y + border - 2, w - 2 * border + 4, h - 2 * border + 4,
                                             inner + 2),
                   palette::kGoldDark, 1.2f);
}

void GoldFlourish(raster::Canvas& canvas, float x, float y, float size, float sx, float sy) {
    // A spiral curl and two leaves, drawn in a unit box and mapped out.
    auto at = [=](float u, float v) { return raster::Point{x + u * size * sx, y + v * size * sy}; };
    std::vector<raster::Point> curl;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        const float angle = 3.6f * t + 0.3f;
        const float r = 0.42f * (1.0f - 0.7f * t);
        curl.push_back(at(0.5f + r * std::cos(angle), 0.5f - r * std::sin(angle)));
    }
    const float stroke = std::max(size * 0.09f, 1.2f);
    // The whole dark outline goes down before any gold; drawn segment by segment, each outline
    // would cut across the gold of the one before.
    for (size_t i = 1; i < curl.size(); ++i) {
        raster::Fill(canvas, raster::Line(curl[i - 1], curl[i], stroke + 1.4f), palette::kGoldDark);
    }
    for (size_t i = 1; i < curl.size(); ++i) {
        raster::Fill(canvas, raster::Line(curl[i - 1], curl[i], stroke), palette::kGold);
    }
    const raster::Point a = at(0.1f, 0.1f), b = at(0.55f, 0.05f), c = at(0.05f, 0.55f);
    raster::Fill(canvas, raster::Polygon({a, at(0.35f, -0.05f), b, at(0.3f, 0.2f)}), palette::kGold);
    // The second leaf is the first with u and v swapped, and the bead drawn last covers the point
    // where they meet.
    raster::Fill(canvas, raster::Polygon({a, at(-0.05f, 0.35f), c, at(0.2f, 0.3f)}), palette::kGold);
    raster::Fill(canvas, raster::Circle(a.x, a.y, stroke * 1.1f), palette::kGoldLight);
}

Shape Star(float cx, float cy, float outer, float inner, float turn) {
    std::vector<raster::Point> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        // Corners are a tenth of a turn apart, alternating outer and inner radius. The quarter
        // turn back puts the first tip straight up when turn, in radians, is 0.
        const float angle = turn - 1.5707963f + static_cast<float>(i) * 0.6283185f;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return raster::Polygon(points);
}

void ButtonPlate(raster::Canvas& canvas, const Shape& plate, ButtonState state, Colour face) {
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    if (state != ButtonState::Pressed) {
        SoftShadow(canvas, plate, 2, 3, 4, 0.5f);
    }
    if (state == ButtonState::Lit) {
        // The blurred glow goes under the plate, so only what spreads past its edge stays visible.
        raster::Fill(canvas, plate, raster::FromRgb(0xFFE680, 0.95f), 6);
        face = raster::Lighter(face, 0.4f);
    } else if (state == ButtonState::Pressed) {
        face = raster::Darker(face, 0.25f);
    }
    // A pressed plate loses its shadow and slides 1.5 pixels down and right; gradient and rim use
    // the moved shape so they travel with it.
    const Shape moved = raster::Moved(plate, press, press);
    const raster::Box b = moved.bounds;
    raster::Fill(canvas, moved,
                 raster::Paint::Linear({0, float(b.y0)}, {0, float(b.y1)}, raster::Lighter(face, 0.3f),
                                       raster::Darker(face, 0.3f)));
    GoldRim(canvas, moved, 2.5f);
}

}  // namespace ui
