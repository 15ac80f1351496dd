// The board markers: little signposts with a painted icon (start, chance,
// destiny, bank, shops and casinos) and flat way arrows on the ground. All
// share one canvas with the ground point at the bottom centre.

#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/generators.h"
#include "tools/sprites.h"
#include "tools/sprites_art.h"

namespace vornbuild {

namespace {

using raster::Colour;
using raster::Point;

constexpr float kPi = std::numbers::pi_v<float>;
// Sign sets its foot 6 pixels above the bottom edge and GroundArrow its middle 17 above, which
// leaves room for shadows and the parts that reach below those points.
constexpr int kWidth = 48;
constexpr int kHeight = 64;

// A thick arc from angle a0 to a1 (radians, 0 = right, clockwise on screen).
raster::Shape Arc(Point centre, float radius, float a0, float a1, float width) {
    // Union needs a shape to start from. This circle has no radius and lies off the canvas, so it
    // adds nothing visible to the arc.
    raster::Shape arc = raster::Circle(-100, -100, 0);
    constexpr int kSteps = 12;
    Point last{centre.x + std::cos(a0) * radius, centre.y + std::sin(a0) * radius};
    // Twelve straight chords stand in for the curve, each starting where the last one ended. The
    // question mark's sweep of 1.5 pi gives 22.5 degrees per chord.
    for (int i = 1; i <= kSteps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / kSteps;
        const Point next{centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius};
        arc = raster::Union(arc, raster::Line(last, next, width));
        last = next;
    }
    return arc;
}

// Paints one icon centred on `at`, over whatever the canvas already holds. The offsets keep each
// icon within about 9 pixels of the centre, inside the white ring that Sign draws at radius 10.2.
// A name that matches no branch draws nothing and leaves a blank board.
void Icon(raster::Canvas& c, const Palette& palette, const std::string& icon, Point at, Colour ink) {
    const Colour white = palette.white;
    if (icon == "question") {
        // The hook starts just below the left end of its circle, passes over the top and stops
        // near the bottom, about (0.6, 1) from `at`. The short line begins close by, so the two
        // strokes join without a gap.
        raster::Shape mark = raster::Union(Arc({at.x, at.y - 3}, 4, -kPi * 1.05f, kPi * 0.45f, 2.6f),
                                           raster::Line({at.x + 1.2f, at.y + 0.9f}, {at.x, at.y + 2.6f}, 2.6f));
        raster::Fill(c, mark, white);
        raster::Fill(c, raster::Circle(at.x, at.y + 6, 1.6f), white);
    } else if (icon == "star") {
        raster::Fill(c, raster::Polygon(StarPoints(at, 7, 3, 5)), palette.gold);
        raster::Stroke(c, raster::Polygon(StarPoints(at, 7, 3, 5)), raster::Darker(palette.gold, 0.5f), 0.8f);
    } else if (icon == "coin") {
        // Counts down so that the lowest coin, at y + 3, is painted last and overlaps those at y +
        // 0.5 and y - 2. It alone gets the unshaded gold.
        for (int i = 2; i >= 0; --i) {
            const raster::Shape coin = raster::Ellipse(at.x, at.y + 3 - static_cast<float>(i) * 2.5f, 6, 2.6f);
            raster::Fill(c, coin, i == 0 ? palette.gold : raster::Darker(palette.gold, 0.15f));
            raster::Stroke(c, coin, raster::Darker(palette.gold, 0.5f), 0.8f);
        }
    } else if (icon == "card") {
        // Both cards turn about `at`, but in opposite directions and with the second 2 pixels
        // further right, so they fan out. The second covers the first, and the red star is placed
        // to fall on it.
        for (int i = 0; i < 2; ++i) {
            const raster::Transform turn = raster::Rotation(at, (i == 0 ? -0.3f : 0.2f));
            const raster::Shape card = raster::Polygon(raster::Apply(
                turn, {{at.x - 3.5f + i * 2.0f, at.y - 5.5f}, {at.x + 3.5f + i * 2.0f, at.y - 5.5f},
                       {at.x + 3.5f + i * 2.0f, at.y + 5.5f}, {at.x - 3.5f + i * 2.0f, at.y + 5.5f}}));
            raster::Fill(c, card, white);
            raster::Stroke(c, card, ink, 0.8f);
        }
        raster::Fill(c, raster::Polygon(StarPoints({at.x + 1.5f, at.y}, 2.6f, 1.1f, 4)), raster::FromRgb(0xD8283A));
    } else if (icon == "chart") {
        const std::vector<Point> zig = {{at.x - 6, at.y + 4}, {at.x - 2, at.y}, {at.x + 1, at.y + 2}, {at.x + 5, at.y - 4}};
        for (size_t i = 0; i + 1 < zig.size(); ++i) {
            raster::Fill(c, raster::Line(zig[i], zig[i + 1], 2.2f), white);
        }
        // The arrowhead surrounds the last zigzag point (5, -4) and hides the blunt end of that
        // line.
        raster::Fill(c, raster::Polygon({{at.x + 7, at.y - 6}, {at.x + 1.5f, at.y - 5}, {at.x + 6, at.y - 0.5f}}), white);
    } else if (icon == "bell") {
        // The ellipse is cut at its widest row, y + 2, which leaves a dome. The rim starts one
        // pixel higher, at y + 1, so both merge into one outline for the stroke.
        const raster::Shape bell = raster::Union(
            raster::Intersect(raster::Ellipse(at.x, at.y + 2, 6, 9), raster::Rect(at.x - 7, at.y - 8, 14, 10)),
            raster::RoundRect(at.x - 7, at.y + 1, 14, 2.5f, 1));
        raster::Fill(c, bell, palette.gold);
        raster::Stroke(c, bell, raster::Darker(palette.gold, 0.5f), 0.8f);
        raster::Fill(c, raster::Circle(at.x, at.y + 4.5f, 1.5f), raster::Darker(palette.gold, 0.4f));
    } else if (icon == "die") {
        const raster::Shape die = raster::RoundRect(at.x - 6, at.y - 6, 12, 12, 2.5f);
        raster::Fill(c, die, white);
        raster::Stroke(c, die, ink, 0.8f);
        for (const Point p : {Point{-3, -3}, Point{0, 0}, Point{3, 3}}) {
            raster::Fill(c, raster::Circle(at.x + p.x, at.y + p.y, 1.3f), raster::FromRgb(0x26304F));
        }
    } else if (icon == "spade") {
        const raster::Shape spade = raster::Union(
            raster::Union(raster::Circle(at.x - 2.8f, at.y + 0.5f, 3.2f), raster::Circle(at.x + 2.8f, at.y + 0.5f, 3.2f)),
            raster::Polygon({{at.x, at.y - 7}, {at.x - 5.8f, at.y}, {at.x + 5.8f, at.y}}));
        raster::Fill(c, raster::Union(spade, raster::Polygon({{at.x, at.y + 1}, {at.x - 2.5f, at.y + 6}, {at.x + 2.5f, at.y + 6}})),
                     white);
    } else if (icon == "start") {
        // A chequered banner.
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Four columns and three rows of 3 pixel squares fill 12 x 9, exactly the
                // rectangle outlined after the loops.
                const float x = at.x - 6 + static_cast<float>(col) * 3, y = at.y - 4.5f + static_cast<float>(row) * 3;
                raster::Fill(c, raster::Rect(x, y, 3, 3), (row + col) % 2 == 0 ? white : raster::FromRgb(0x2A2A2A));
            }
        }
        raster::Stroke(c, raster::Rect(at.x - 6, at.y - 4.5f, 12, 9), ink, 0.8f);
    }
}

// A signpost: stone foot, wooden post, a round board with the icon.
raster::Canvas Sign(const Palette& palette, Colour board, const std::string& icon) {
    raster::Canvas c(kWidth, kHeight);
    // World (0, 0, 0) lands at (24, 58). The stone box is 3 high, so the post, which starts 3
    // pixels above the foot, stands on the middle of its top.
    IsoPainter painter(c, IsoView{{kWidth / 2.0f, kHeight - 6.0f}}, palette.ink);
    const Point foot = painter.View().At({0, 0, 0});
    raster::Fill(c, raster::Ellipse(foot.x + 3, foot.y + 1, 9, 4), raster::WithAlpha(palette.shadow, 0.35f), 3);
    painter.Box(-3, -3, 3, 3, 0, 3, palette.stone);
    raster::Fill(c, raster::Line({foot.x, foot.y - 3}, {foot.x, foot.y - 26}, 3.0f), palette.timber);
    raster::Stroke(c, raster::Line({foot.x, foot.y - 3}, {foot.x, foot.y - 26}, 3.0f), raster::WithAlpha(palette.ink, 0.8f), 0.8f);
    // The plate spans y 10 to 34 while the post ends at 32, so they overlap by 2 pixels. Keep an
    // overlap when changing either height, or the board will float.
    const Point centre{foot.x, foot.y - 36};
    const raster::Shape plate = raster::Circle(centre.x, centre.y, 12);
    // The board is built on its own layer so that the shadow follows the plate as a whole and not
    // each part of the icon. The shadow must go onto the canvas before the layer, which then
    // covers the post's top end.
    raster::Canvas layer(kWidth, kHeight);
    raster::Fill(layer, plate, raster::Paint::Radial({centre.x - 4, centre.y - 5}, 16, raster::Lighter(board, 0.35f),
                                                     raster::Darker(board, 0.12f)));
    raster::Stroke(layer, raster::Circle(centre.x, centre.y, 10.2f), raster::WithAlpha(palette.white, 0.7f), 1.0f);
    raster::Stroke(layer, plate, palette.ink, 1.3f);
    Icon(layer, palette, icon, centre, palette.ink);
    raster::DropShadow(c, layer, 1, 2, 2, raster::WithAlpha(palette.shadow, 0.4f));
    raster::Composite(c, layer, 0, 0);
    return c;
}

// A flat arrow painted on the ground along one of the board's diagonals.
raster::Canvas GroundArrow(const Palette& palette, Colour paint, float dx, float dy) {
    raster::Canvas c(kWidth, kHeight);
    const IsoView view{{kWidth / 2.0f, kHeight - 17.0f}};
    // Arrow in board units pointing along (dx, dy); the view makes it flat.
    const float length = 11, shaft = 3, head = 7;
    // `across` is `along` turned by a quarter, so one outline serves all four ways: `a` measures
    // towards the tip and `b` sideways. For (1, 0) the tip at(11, 0) lands 11 right and 5.5 down
    // from the view's origin.
    const Point along{dx, dy}, across{-dy, dx};
    const auto at = [&](float a, float b) {
        return view.At({along.x * a + across.x * b, along.y * a + across.y * b, 0});
    };
    // Walks once round the edge, from the tail along one side to the tip and back along the other.
    // The order matters, as the polygon joins neighbouring points.
    const std::vector<Point> arrow = {at(-length, -shaft), at(length - head, -shaft), at(length - head, -head),
                                      at(length, 0),       at(length - head, head),   at(length - head, shaft),
                                      at(-length, shaft)};
    raster::Fill(c, raster::Moved(raster::Polygon(arrow), 1, 1.5f), raster::WithAlpha(palette.shadow, 0.35f), 2);
    raster::Fill(c, raster::Polygon(arrow), raster::Paint::Linear(at(-length, 0), at(length, 0), raster::Darker(paint, 0.08f), paint));
    raster::Stroke(c, raster::Polygon(arrow), raster::WithAlpha(palette.ink, 0.85f), 1.1f);
    return c;
}

}  // namespace

// Draws one picture for each marker number, taking icon and colour from that number's section in
// points.txt. The icon's name alone decides between a flat arrow and a signpost.
void BuildPointSprites(const BuildContext& context) {
    const Palette palette = Palette::Read(context);
    const ArtSources points = ArtSources::Read(context.contentDir / "art" / "points.txt");
    const std::vector<std::string> files = PointMarkerFiles();
    for (int n = 1; n <= kPointMarkers; ++n) {
        char section[16];
        std::snprintf(section, sizeof section, "point%02d", n);
        const ArtSection& point = points.Section(section);
        const std::string& icon = point.Text("icon");
        const Colour colour = point.Colour("sign");
        raster::Canvas canvas;
        // True only when the name begins with "arrow_"; the rest of it is the direction.
        if (icon.rfind("arrow_", 0) == 0) {
            // Board x runs down-right on screen and y down-left.
            const std::string way = icon.substr(6);
            // Exactly one of dx and dy is set for a known way: "se" gives (1, 0) and "ne" gives
            // (0, -1). The text must be one of these four, since (0, 0) would shrink the whole
            // arrow to a single point.
            const float dx = way == "se" ? 1.0f : way == "nw" ? -1.0f : 0.0f;
            const float dy = way == "sw" ? 1.0f : way == "ne" ? -1.0f : 0.0f;
            canvas = GroundArrow(palette, colour, dx, dy);
        } else {
            canvas = Sign(palette, colour, icon);
        }
        // Markers count from 1 but the list from 0. The cut drops the first five characters of the
        // path, so the names must start with a folder prefix of that length, like the "Data\" of
        // the dice files.
        WritePictures(context, files[static_cast<size_t>(n - 1)].substr(5),
                      {raster::ToAlphaPicture(canvas, section)});
    }
}

}  // namespace vornbuild
