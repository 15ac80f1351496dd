// The two set-up screens: parchment rows with their cycle buttons, the money
// track and its knob, the seat arrows and marker, and the character panel.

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

TextStyle InkLabel(float size) {
    TextStyle style;
    style.pixelSize = size;
    style.fill = raster::Paint::Solid(palette::kInk);
    style.weight = 0.7f;
    return style;
}

// A parchment strip in a thin wooden frame with its label on the left.
void ParchmentStrip(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const raster::Shape frame = raster::RoundRect(2, 2, w - 4, h - 4, 10);
    SoftShadow(canvas, frame, 2, 3, 4, 0.45f);
    FillWood(canvas, frame, 17);
    const raster::Shape paper = raster::RoundRect(7, 6, w - 14, h - 12, 7);
    FillParchment(canvas, paper, 5 + static_cast<uint32_t>(entry.line));
    GoldRim(canvas, raster::RoundRect(4.5f, 4, w - 9, h - 8, 9), 1.5f);
    // The label's own small plate, so the value written at x 298 stands apart.
    raster::Stroke(canvas, raster::Line({104, 12}, {104, 38}, 1.2f), palette::kParchmentDark, 1.2f);
    context.text.Draw(canvas, entry.Text("label"), 14, 25 - 10, InkLabel(19));
}

// Two arrows chasing each other round: "the next choice".
void CycleArrows(raster::Canvas& canvas, float cx, float cy, float r, Colour colour) {
    for (int half = 0; half < 2; ++half) {
        const float start = half * 3.14159f;
        std::vector<Point> arc;
        for (int i = 0; i <= 10; ++i) {
            const float a = start + 0.25f + 2.3f * i / 10.0f;
            arc.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        for (size_t i = 1; i < arc.size(); ++i) {
            raster::Fill(canvas, raster::Line(arc[i - 1], arc[i], 3.2f), colour);
        }
        const float a = start + 2.55f;
        const Point tip{cx + r * std::cos(a), cy + r * std::sin(a)};
        const Point along{-std::sin(a), std::cos(a)}, out{std::cos(a), std::sin(a)};
        raster::Fill(canvas, raster::Polygon({{tip.x + along.x * 6, tip.y + along.y * 6},
                                              {tip.x + out.x * 6 - along.x * 2, tip.y + out.y * 6 - along.y * 2},
                                              {tip.x - out.x * 6 - along.x * 2, tip.y - out.y * 6 - along.y * 2}}),
                     colour);
    }
}

void CycleButtonFace(raster::Canvas& canvas, float x, float y, ButtonState state) {
    ButtonPlate(canvas, raster::Circle(x + 20, y + 19, 16), state, FromRgb(0x3F6A9A));
    CycleArrows(canvas, x + 20, y + 19, 9, state == ButtonState::Lit ? FromRgb(0xFFFFFF) : palette::kGoldLight);
}

void SetupRow(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    ParchmentStrip(canvas, entry, context);
    CycleButtonFace(canvas, static_cast<float>(entry.Number("button_x")), static_cast<float>(entry.Number("button_y")),
                    ButtonState::Normal);
}

void SetupCycle(raster::Canvas& canvas, const LayoutEntry&, const LookContext&) {
    raster::Fill(canvas, raster::Circle(20, 19, 19), FromRgb(0xFFF0A0, 0.55f), 5);
    CycleButtonFace(canvas, 0, 0, ButtonState::Lit);
}

void MoneyTrack(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    ParchmentStrip(canvas, entry, context);
    const float from = static_cast<float>(entry.Number("track_from", 120));
    const float to = static_cast<float>(entry.Number("track_to", 290));
    const float y = 22;
    // The groove, gold from the rich end to the poor end.
    raster::Fill(canvas, raster::RoundRect(from - 4, y - 5, to - from + 8, 10, 5), FromRgb(0x4A3021, 0.85f));
    raster::Fill(canvas, raster::RoundRect(from - 2, y - 3, to - from + 4, 6, 3),
                 raster::Paint::Linear({from, 0}, {to, 0}, palette::kGold, palette::kParchmentDark));
    // The five amounts under their stops, evenly 30 pixels apart. The knob's
    // centre runs 12..158 past the track's start: 60000 up to 51, then a new
    // amount every 30 pixels. The three middle labels stand at their stops'
    // centres; the outer two keep the same pitch, which still puts them over
    // their stops (the first is 40 pixels wide, the last only 17).
    const char* amounts[] = {"6萬", "5萬", "4萬", "3萬", "2萬"};
    const float centres[] = {36, 66, 96, 126, 156};
    for (int level = 0; level < 5; ++level) {
        const float x = from + centres[level];
        raster::Fill(canvas, raster::Line({x, y + 6}, {x, y + 12}, 1.5f), palette::kInk);
        context.text.DrawCentred(canvas, amounts[level], x, y + 26, InkLabel(13));
    }
    raster::Fill(canvas, raster::Circle(from - 14, y, 7), palette::kGold);
    raster::Stroke(canvas, raster::Circle(from - 14, y, 7), palette::kGoldDark, 1.5f);
}

void Knob(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const raster::Shape gem = raster::Polygon({{w / 2, 1}, {w - 2, h * 0.35f}, {w - 2, h - 4}, {2, h - 4}, {2, h * 0.35f}});
    SoftShadow(canvas, gem, 1, 2, 2, 0.5f);
    raster::Fill(canvas, gem, raster::Paint::Linear({0, 0}, {w, h}, FromRgb(0xF25A6A), FromRgb(0x8A1A2A)));
    raster::Stroke(canvas, gem, palette::kGold, 1.6f);
    raster::Fill(canvas, raster::Ellipse(w * 0.38f, h * 0.4f, 3, 4), FromRgb(0xFFFFFF, 0.6f), 2);
}

void SeatPlaque(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const raster::Shape plaque = raster::RoundRect(1, 1, w - 2, h - 2, 8);
    SoftShadow(canvas, plaque, 1, 2, 3, 0.45f);
    FillWood(canvas, plaque, 29, palette::kWoodDeep, palette::kWood);
    GoldRim(canvas, raster::RoundRect(3, 3, w - 6, h - 6, 6), 1.2f);
}

void SeatArrow(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const bool left = entry.Text("dir") == "left";
    const float tip = left ? 3 : w - 3, back = left ? w - 4 : 4;
    const raster::Shape arrow = raster::Polygon({{tip, h / 2}, {back, 4}, {back, h - 4}});
    raster::Fill(canvas, arrow, raster::Paint::Linear({0, 0}, {0, h}, palette::kGoldLight, palette::kGold));
    raster::Stroke(canvas, arrow, palette::kGoldDark, 1.5f);
}

// The frame round the selected seat's tile, `frame_x` pixels in from the
// picture's left edge.
void SeatMarker(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float x = static_cast<float>(entry.Number("frame_x", 0));
    const float w = static_cast<float>(entry.width) - x, h = static_cast<float>(entry.height);
    const raster::Shape ring = raster::Subtract(raster::RoundRect(x + 0.5f, 0.5f, w - 1, h - 1, 12),
                                                raster::RoundRect(x + 5, 5, w - 10, h - 10, 9));
    raster::Fill(canvas, ring, raster::Paint::Linear({x, 0}, {x + w, h}, palette::kGoldLight, palette::kGoldDark));
    raster::Stroke(canvas, raster::RoundRect(x + 2.5f, 2.5f, w - 5, h - 5, 11), FromRgb(0xFFFFFF, 0.6f), 1);
    for (const Point corner : {Point{x + 6, 6}, Point{x + w - 6, 6}, Point{x + 6, h - 6}, Point{x + w - 6, h - 6}}) {
        raster::Fill(canvas, Star(corner.x, corner.y, 6, 2.5f), FromRgb(0xFFFFFF));
    }
}

void RoleArrow(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const bool left = entry.Text("dir") == "left";
    const ButtonState state = entry.Text("state") == "lit" ? ButtonState::Lit : ButtonState::Normal;
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    if (state == ButtonState::Lit) {
        raster::Fill(canvas, raster::Circle(w / 2, h / 2, w / 2), FromRgb(0xFFF0A0, 0.55f), 6);
    }
    ButtonPlate(canvas, raster::Circle(w / 2, h / 2, w / 2 - 5), state, FromRgb(0x7A2A3A));
    const float s = left ? -1.0f : 1.0f;
    raster::Fill(canvas, raster::Polygon({{w / 2 + s * 9, h / 2}, {w / 2 - s * 6, h / 2 - 10}, {w / 2 - s * 6, h / 2 + 10}}),
                 state == ButtonState::Lit ? FromRgb(0xFFFFFF) : palette::kGoldLight);
}

// The character screen's frame: a dark field for the white texts, the
// chooser strip with the arrows' resting look, a lit niche for the portrait
// and a dark bar under the seat tiles with their labels.
void RolePanel(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    WoodFramedPanel(canvas, 12, 12, 416, 352, 16, 61);
    const raster::Shape chooser = raster::RoundRect(12, 372, 416, 72, 14);
    SoftShadow(canvas, chooser, 2, 3, 5, 0.45f);
    FillWood(canvas, chooser, 67);
    GoldRim(canvas, raster::RoundRect(15, 375, 410, 66, 12), 2);
    LayoutEntry arrow = entry;
    arrow.width = 48;
    arrow.height = 48;
    arrow.args = {{"dir", "left"}, {"state", "normal"}};
    raster::Canvas face(48, 48);
    RoleArrow(face, arrow, context);
    raster::Composite(canvas, face, 40, 384);
    arrow.args["dir"] = "right";
    face.Clear();
    RoleArrow(face, arrow, context);
    raster::Composite(canvas, face, 336, 384);
    context.text.DrawCentred(canvas, "更換角色", 212, 408, GoldLettering(24, 396, 1.6f, palette::kWoodDeep));
    // The portrait's arched niche.
    const raster::Shape niche = raster::Union(raster::RoundRect(436, 96, 264, 368, 10), raster::Ellipse(568, 110, 132, 100));
    SoftShadow(canvas, niche, 3, 4, 8, 0.5f);
    raster::Fill(canvas, niche, raster::Paint::Radial({568, 220}, 260, FromRgb(0x6A4A7A, 0.9f), FromRgb(0x1E1430, 0.92f)));
    GoldRim(canvas, niche, 3);
    // The seats' bar.
    const raster::Shape bar = raster::RoundRect(176, 462, 416, 114, 16);
    raster::Fill(canvas, bar, FromRgb(0x1E1420, 0.72f), 2);
    GoldRim(canvas, raster::RoundRect(178, 464, 412, 110, 14), 1.5f);
}

}  // namespace

void AddSetupLooks(LookTable& looks) {
    looks["setup_row"] = SetupRow;
    looks["setup_cycle"] = SetupCycle;
    looks["money_track"] = MoneyTrack;
    looks["knob"] = Knob;
    looks["seat_plaque"] = SeatPlaque;
    looks["seat_arrow"] = SeatArrow;
    looks["seat_marker"] = SeatMarker;
    looks["role_panel"] = RolePanel;
    looks["role_arrow"] = RoleArrow;
}

}  // namespace ui
