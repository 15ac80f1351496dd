// The end of a game: the victory backgrounds and the winner's picture, the
// game-over lettering and the cross over a bankrupt seat's figure.

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/ui_draw.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;
using raster::Point;

namespace {

constexpr float kPi = 3.14159265f;

// Sun rays round a glow; the second phase turns them by half a ray, so the
// two backgrounds alternating make them shimmer.
void VictoryGlow(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    // Only phase 2 selects the second picture; other values draw the first.
    const bool second = entry.Number("phase", 1) == 2;
    const Point centre{w / 2, h * 0.42f};
    raster::Fill(canvas, raster::Rect(0, 0, w, h), raster::Paint::Radial(centre, w * 0.75f, FromRgb(0xFFE9A0), FromRgb(0xB8502A)));
    constexpr int kRays = 18;
    for (int i = 0; i < kRays; ++i) {
        const float a = (static_cast<float>(i) + (second ? 0.5f : 0.0f)) * 2 * kPi / kRays;
        // This is half a ray's angle: rays stand 20 degrees apart and are 10 wide. The second
        // phase turns them by 10 degrees, so they fill the gaps of the first.
        const float spread = kPi / kRays * 0.5f;
        // A full width is twice the distance from the centre to either side, so the rays run off
        // the picture there.
        const float reach = w;
        raster::Fill(canvas,
                     raster::Polygon({centre, {centre.x + reach * std::cos(a - spread), centre.y + reach * std::sin(a - spread)},
                                      {centre.x + reach * std::cos(a + spread), centre.y + reach * std::sin(a + spread)}}),
                     FromRgb(0xFFF6D0, 0.28f), 3);
    }
    // Laid over the rays to hide the point where they converge. It reaches zero opacity exactly at
    // its radius, so the disc shows no edge.
    raster::Fill(canvas, raster::Circle(centre.x, centre.y, 150), raster::Paint::Radial(centre, 150, FromRgb(0xFFFFFF, 0.7f), FromRgb(0xFFFFFF, 0.0f)));
    // Confetti, in other places in each phase.
    const Colour colours[] = {FromRgb(0xC8323C), FromRgb(0x3A6AC8), FromRgb(0x4F8A3C), FromRgb(0xE2B34C), FromRgb(0xF08AB0)};
    for (int i = 0; i < 90; ++i) {
        // The noise depends only on the index and salt, so each phase repeats the same confetti on
        // every run. Adding 10 and 20 separates the y and turn values from x.
        const uint32_t salt = second ? 71 : 70;
        const float x = w * raster::ValueNoise(float(i) * 3.3f, 1, 1, salt);
        const float y = h * raster::ValueNoise(float(i) * 2.7f, 2, 1, salt + 10);
        const float turn = 6.28f * raster::ValueNoise(float(i), 3, 1, salt + 20);
        const std::vector<Point> piece = raster::Apply(raster::Rotation({x, y}, turn), {{x - 5, y - 2}, {x + 5, y - 2}, {x + 5, y + 2}, {x - 5, y + 2}});
        raster::Fill(canvas, raster::Polygon(piece), colours[i % 5]);
    }
}

// The winner's large portrait in a laurel wreath under a ribbon. The ending's
// story box covers the screen from y 455 down, so the ribbon crowns the
// picture and the figure stands clear of the box.
void VictoryFigure(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width);
    constexpr float kRibbonTop = 4, kRibbonBottom = 56;
    // The portrait starts 4 pixels above the ribbon's lower edge, so the ribbon, drawn later,
    // overlaps its top.
    constexpr int kFigureTop = 52;
    // The wreath behind the figure.
    const Point wreath{w / 2, kFigureTop + 191.0f};
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 14; ++i) {
            // Angles run from 0.6 to 1.38 pi, so each branch climbs from near the bottom, bulges
            // outward and stops short of the top, leaving the wreath open at both ends.
            const float a = kPi * (0.6f + 0.06f * static_cast<float>(i));
            const float x = wreath.x - static_cast<float>(side) * 140 * std::cos(a);
            const float y = wreath.y + 170 * std::sin(a);
            raster::Fill(canvas, raster::Ellipse(x, y, 9, 17), FromRgb(i % 2 ? 0x4F8A3C : 0x2C5A2A));
        }
    }
    // Reuses the portrait look through the table, which must hold that name by the time this runs.
    // The copied entry gets its own size and a fresh argument list, so just the role and the large
    // view are passed on.
    LayoutEntry portrait = entry;
    portrait.look = "portrait";
    portrait.width = 256;
    portrait.height = 400;
    portrait.args = {{"role", entry.Text("role", "1")}, {"view", "large"}};
    raster::Canvas figure(portrait.width, portrait.height);
    AllLooks().at("portrait")(figure, portrait, context);
    // 128 is half the portrait's width, which centres it. Its 400 rows end at 452, just above the
    // story box.
    raster::Composite(canvas, figure, static_cast<int>(w / 2) - 128, kFigureTop);
    const float mid = (kRibbonTop + kRibbonBottom) / 2;
    // The points at mid-height sit 20 pixels inward, cutting a swallowtail notch into each end.
    const raster::Shape ribbon = raster::Polygon({{6, kRibbonTop}, {w - 6, kRibbonTop}, {w - 26, mid}, {w - 6, kRibbonBottom},
                                                  {6, kRibbonBottom}, {26, mid}});
    SoftShadow(canvas, ribbon, 2, 4, 5, 0.5f);
    raster::Fill(canvas, ribbon, raster::Paint::Linear({0, kRibbonTop}, {0, kRibbonBottom}, FromRgb(0xC8404A), FromRgb(0x7E1E2A)));
    raster::Stroke(canvas, ribbon, palette::kGoldDark, 2);
    context.text.DrawCentred(canvas, "勝利", w / 2, mid, GoldLettering(34, mid - 17, 2, FromRgb(0x3A0A10)));
}

void GameOver(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const raster::Shape plate = raster::RoundRect(10, 20, w - 20, h - 40, 20);
    raster::Fill(canvas, plate, FromRgb(0x14060A, 0.7f), 10);
    // Inset 6 pixels further than the plate on every side, with a smaller radius to follow its
    // corners.
    GoldRim(canvas, raster::RoundRect(16, 26, w - 32, h - 52, 16), 2.5f);
    GoldFlourish(canvas, 40, h / 2, 22, 1, 1);
    // The negative sx mirrors the ornament about its x, so the pair curls inward from both sides.
    GoldFlourish(canvas, w - 40, h / 2, 22, -1, 1);
    // Half the letter size is taken from the centre line, as for the ribbon text, so the two
    // numbers must change together.
    TextStyle letters = GoldLettering(64, h / 2 - 32, 3, FromRgb(0x3A0008));
    letters.shadowX = 3;
    letters.shadowY = 5;
    letters.shadowBlur = 5;
    letters.shadowColour = FromRgb(0x000000, 0.7f);
    context.text.DrawCentred(canvas, "GAME OVER", w / 2, h / 2, letters);
}

// Two brush strokes of red paint.
void Cross(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    // Joined into one shape so that the half-opaque shadow is not laid down twice where the
    // strokes cross.
    const raster::Shape strokes = raster::Union(raster::Line({10, 10}, {w - 10, h - 10}, 11), raster::Line({w - 10, 10}, {10, h - 10}, 11));
    SoftShadow(canvas, strokes, 2, 2, 3, 0.5f);
    raster::Fill(canvas, strokes, FromRgb(0xFFFFFF));
    // Thinner and slightly shorter than the white strokes beneath, which leaves them showing as a
    // border.
    raster::Fill(canvas, raster::Union(raster::Line({12, 12}, {w - 12, h - 12}, 7), raster::Line({w - 12, 12}, {12, h - 12}, 7)),
                 raster::Paint::Linear({0, 0}, {w, h}, FromRgb(0xE8323C), FromRgb(0x9A1020)));
}

}  // namespace

// Registers the painters under the names that layout entries use, replacing any look already
// stored under the same name. Nothing is drawn here; VictoryFigure looks up the portrait only when
// it paints, so the order of registration does not matter to it.
void AddEndingLooks(LookTable& looks) {
    looks["victory_glow"] = VictoryGlow;
    looks["victory_figure"] = VictoryFigure;
    looks["game_over"] = GameOver;
    looks["cross"] = Cross;
}

}  // namespace ui
