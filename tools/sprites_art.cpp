/*
 * Reads the colours the board pieces are drawn in, paints the small pieces that several sprites
 * have in common, and writes finished pictures out as packages. A generator loads a Palette and
 * the owner looks first, then hands them to the drawing functions together with an IsoPainter.
 * Those functions paint straight onto the painter's canvas, so whatever is drawn later covers what
 * was drawn earlier and callers have to work from back to front. World positions go through the
 * painter's view, while many details are then offset in canvas pixels, where y grows downwards.
 */
#include "tools/sprites_art.h"

#include <cmath>
#include <numbers>

namespace vornbuild {

using raster::Colour;
using raster::Point;

// The sources are stored in the palette before anything else because the three sections are looked
// up in that stored copy. It stays there after the named colours are filled in, since Building()
// searches it again later.
Palette Palette::Read(const BuildContext& context) {
    Palette p;
    p.sources_ = ArtSources::Read(context.contentDir / "art" / "palette.txt");
    const ArtSection& ink = p.sources_.Section("ink");
    const ArtSection& ground = p.sources_.Section("ground");
    const ArtSection& building = p.sources_.Section("building");
    p.ink = ink.Colour("outline");
    p.shadow = ink.Colour("shadow");
    p.grassLight = ground.Colour("grass_light");
    p.grassDark = ground.Colour("grass_dark");
    p.soil = ground.Colour("soil");
    p.path = ground.Colour("path");
    p.flowers[0] = ground.Colour("flower_a");
    p.flowers[1] = ground.Colour("flower_b");
    p.flowers[2] = ground.Colour("flower_c");
    p.wall = building.Colour("wall");
    p.wallWarm = building.Colour("wall_warm");
    p.timber = building.Colour("timber");
    p.stone = building.Colour("stone");
    p.stoneDark = building.Colour("stone_dark");
    p.window = building.Colour("window");
    p.windowDark = building.Colour("window_dark");
    p.glass = building.Colour("glass");
    p.door = building.Colour("door");
    p.gold = building.Colour("gold");
    p.white = building.Colour("white");
    return p;
}

// Looks the key up on each call, so a style may name a colour of the building section that has no
// field of its own here.
raster::Colour Palette::Building(const std::string& key) const { return sources_.Section("building").Colour(key); }

// The order of the names is part of the contract: BuildBuildingSprites uses the range number as an
// index into this list, so a further range needs a further name here.
std::vector<OwnerLook> ReadOwnerLooks(const BuildContext& context) {
    const ArtSources sources = ArtSources::Read(context.contentDir / "art" / "owners.txt");
    std::vector<OwnerLook> looks;
    for (const char* name : {"unowned", "seat1", "seat2", "seat3", "seat4"}) {
        const ArtSection& section = sources.Section(name);
        // The size is read before the push, so it is 0 for the first name and the flag comes out
        // false; for the four seats it is 1 to 4 and the flag comes out true.
        looks.push_back({name, looks.size() > 0, section.Colour("flag"), section.Colour("roof"),
                         section.Colour("trim")});
    }
    return looks;
}

// Paints the two cut faces of the slab, then the grass over them, then the rim. Call it before
// drawing anything that stands on the plot, or the grass fill would cover it.
void DrawPlot(IsoPainter& painter, const Palette& palette, const OwnerLook& owner, uint32_t salt) {
    constexpr float h = 16;      // half the plot's side
    constexpr float depth = 4;   // the slab's cut edge
    painter.Face({{-h, h, -depth}, {h, h, -depth}, {h, h, 0}, {-h, h, 0}}, palette.soil,
                 raster::Darker(palette.soil, 0.15f), 0.08f);
    painter.Face({{h, -h, -depth}, {h, h, -depth}, {h, h, 0}, {h, -h, 0}}, ShadedRight(palette.soil),
                 raster::Darker(palette.soil, 0.35f), 0.08f);
    // Grass, lighter towards the light.
    const IsoView& view = painter.View();
    const std::vector<Point> top = view.At({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    const raster::Shape grass = raster::Polygon(top);
    raster::Fill(painter.Canvas(), grass,
                 raster::Paint::Linear(view.At({-h, -h, 0}), view.At({h, h, 0}), palette.grassLight,
                                       raster::Mix(palette.grassLight, palette.grassDark, 0.55f)));
    raster::Grain(painter.Canvas(), grass, 2.5f, 0.10f, salt);
    // Little tufts so the grass is not flat paint.
    for (int i = 0; i < 14; ++i) {
        // Noise in 0..1 is stretched to -1..1 and then scaled by h - 2 = 14, which keeps the tufts
        // two units inside the edge. A value of 0.75 gives u = 0.5 and so x = 7.
        const float u = raster::ValueNoise(static_cast<float>(i) * 7.3f, 1.0f, 1.0f, salt) * 2 - 1;
        const float v = raster::ValueNoise(1.0f, static_cast<float>(i) * 5.9f, 1.0f, salt + 1) * 2 - 1;
        const Point p = view.At({u * (h - 2), v * (h - 2), 0});
        raster::Fill(painter.Canvas(), raster::Line({p.x - 1, p.y}, {p.x, p.y - 2}, 0.9f),
                     raster::WithAlpha(palette.grassDark, 0.8f));
        raster::Fill(painter.Canvas(), raster::Line({p.x + 1, p.y}, {p.x + 1.5f, p.y - 2}, 0.9f),
                     raster::WithAlpha(palette.grassDark, 0.8f));
    }
    // The owner's edging: a band along the plot's rim.
    const Colour rim = owner.owned ? owner.trim : raster::Mix(palette.path, palette.grassDark, 0.25f);
    // The band is the grass shape minus a smaller square: an owned plot has its inner edge at 13
    // and a band 3 units wide, an unowned one at 14.4 with 1.6 units.
    const float inner = h - (owner.owned ? 3.0f : 1.6f);
    const raster::Shape band = raster::Subtract(
        grass, raster::Polygon(view.At({{-inner, -inner, 0}, {inner, -inner, 0}, {inner, inner, 0}, {-inner, inner, 0}})));
    raster::Fill(painter.Canvas(), band, raster::WithAlpha(rim, owner.owned ? 0.95f : 0.7f));
    raster::Stroke(painter.Canvas(), grass, raster::WithAlpha(palette.ink, 0.85f), 1.0f);
}

// Only the foot is a world position. The height and the cloth are measured in canvas pixels, so
// the pole is upright and keeps its size wherever it stands.
void DrawFlag(IsoPainter& painter, const Palette& palette, V3 foot, float height, Colour cloth, float phase) {
    raster::Canvas& canvas = painter.Canvas();
    const Point base = painter.View().At(foot);
    const Point tip{base.x, base.y - height};
    raster::Fill(canvas, raster::Ellipse(base.x + 1.5f, base.y, 2.5f, 1.2f), raster::WithAlpha(palette.shadow, 0.35f), 2);
    raster::Fill(canvas, raster::Line(base, tip, 1.6f), raster::Darker(palette.timber, 0.1f));
    raster::Fill(canvas, raster::Circle(tip.x, tip.y - 0.5f, 1.5f), palette.gold);
    // The pennant: a wavy swallow-tail streaming to the right.
    constexpr float length = 13, depth = 8;
    constexpr int steps = 10;
    std::vector<Point> outline;
    // The factor t makes the swing zero at the pole, so the cloth stays attached, and largest at
    // the free end. The sine repeats when phase grows by 1, so an animation loops without a jump
    // and a phase above 1 is fine too.
    const auto wave = [&](float t) {
        return std::sin((t * 1.6f - phase) * 2 * std::numbers::pi_v<float>) * 1.4f * t;
    };
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        outline.push_back({tip.x + t * length, tip.y + 1 + wave(t)});
    }
    // The notch of the swallow-tail, 4 pixels short of the free end and halfway down. The points
    // run along the upper edge, through this one and back along the lower edge, so their order
    // must stay as it is for the outline not to cross itself.
    outline.push_back({tip.x + length - 4, tip.y + 1 + depth / 2 + wave(1.0f)});
    for (int i = steps; i >= 0; --i) {
        const float t = static_cast<float>(i) / steps;
        outline.push_back({tip.x + t * length, tip.y + 1 + depth + wave(t)});
    }
    const raster::Shape pennant = raster::Polygon(outline);
    raster::Fill(canvas, pennant,
                 raster::Paint::Linear({tip.x, tip.y}, {tip.x, tip.y + depth}, raster::Lighter(cloth, 0.2f),
                                       raster::Darker(cloth, 0.12f)));
    raster::Stroke(canvas, pennant, raster::WithAlpha(palette.ink, 0.9f), 1.0f);
}

void DrawWindow(IsoPainter& painter, const Palette& palette, const Wall& wall, float u0, float v0, float u1, float v1,
                Colour glass) {
    // The white frame is a full rectangle 0.6 larger on each side, and the glass painted next
    // leaves only its border showing. The sill comes last and sticks out 0.8 past the opening, so
    // leave that much wall free beside a window.
    painter.Face(wall.Rect(u0 - 0.6f, v0 - 0.6f, u1 + 0.6f, v1 + 0.6f), palette.white, 0, 0.8f);
    painter.Face(wall.Rect(u0, v0, u1, v1), raster::Lighter(glass, 0.35f), raster::Darker(glass, 0.1f), 0, 0);
    const float um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
    painter.Seam(wall.Point(um, v0), wall.Point(um, v1), 0.55f, 0.8f);
    painter.Seam(wall.Point(u0, vm), wall.Point(u1, vm), 0.55f, 0.8f);
    painter.Seam(wall.Point(u0 - 0.8f, v0 - 0.5f), wall.Point(u1 + 0.8f, v0 - 0.5f), 0.8f, 1.2f);
}

void DrawBush(IsoPainter& painter, const Palette& palette, V3 foot, float size, int flower) {
    raster::Canvas& canvas = painter.Canvas();
    const Point p = painter.View().At(foot);
    raster::Fill(canvas, raster::Ellipse(p.x + 1, p.y + 0.5f, size * 1.1f, size * 0.45f),
                 raster::WithAlpha(palette.shadow, 0.3f), 2);
    // Three overlapping circles are joined before filling, so that the shading runs across the
    // whole bush and the outline follows only its outer edge.
    const raster::Shape bush = raster::Union(raster::Circle(p.x - size * 0.45f, p.y - size * 0.6f, size * 0.62f),
                                             raster::Union(raster::Circle(p.x + size * 0.45f, p.y - size * 0.55f,
                                                                          size * 0.6f),
                                                           raster::Circle(p.x, p.y - size * 1.0f, size * 0.7f)));
    raster::Fill(canvas, bush,
                 raster::Paint::Radial({p.x - size * 0.4f, p.y - size * 1.3f}, size * 1.8f,
                                       raster::Lighter(palette.grassLight, 0.1f), palette.grassDark));
    raster::Stroke(canvas, bush, raster::WithAlpha(palette.ink, 0.8f), 1.0f);
    // The flower number picks the colour and also turns the ring of petals. It must not be
    // negative, as it becomes an array index; 4 gives the same colour as 1 but other positions.
    const Colour petals = palette.flowers[flower % 3];
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.1f + static_cast<float>(flower);
        raster::Fill(canvas,
                     raster::Circle(p.x + std::cos(a) * size * 0.55f, p.y - size * 0.8f + std::sin(a) * size * 0.35f,
                                    std::max(0.9f, size * 0.16f)),
                     petals);
    }
}

std::vector<Point> StarPoints(Point centre, float outer, float inner, int tips) {
    std::vector<Point> points;
    for (int k = 0; k < tips * 2; ++k) {
        // Each step is half a tip wide, with even steps on the outer radius and odd ones on the
        // inner. Five tips give ten points 36 degrees apart, and the first lies at -90 degrees,
        // straight above the centre. Zero tips give an empty list.
        const float a = static_cast<float>(k) * std::numbers::pi_v<float> / static_cast<float>(tips) -
                        std::numbers::pi_v<float> / 2;
        const float r = k % 2 == 0 ? outer : inner;
        points.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return points;
}

void WritePictures(const BuildContext& context, const std::string& path, std::vector<vxfmt::Picture> pictures) {
    vxfmt::Package package;
    package.pictures = std::move(pictures);
    // Callers pass paths in the game's style, and a backslash separates folders only on Windows.
    // "build\HOME0000.Ani" becomes "build/HOME0000.Ani" before it is written.
    std::string relative = path;
    for (char& c : relative) {
        if (c == '\\') {
            c = '/';
        }
    }
    WriteDataFile(context, relative, vxfmt::WritePackage(package));
}

}  // namespace vornbuild
