// The board screen's HUD: top bar (month, date, day count, cash, deposit),
// bottom bar (portrait seat, name lines, five buttons), digits and the seat
// pennants.

#include <cmath>
#include <string>

#include "tools/ui_draw.h"
#include "tools/ui_icons.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;

namespace {

// The bottom bar starts 440 pixels down the screen.
constexpr float kBottomTop = 440;

struct HudButton {
    Icon icon;
    const char* caption;
};
// The order is the numbering: buttons count from 1, so 1 is the chart and 5 the cards, both in the
// painted row and in a layout line's button argument.
constexpr HudButton kHudButtons[5] = {
    {Icon::Chart, "股票"}, {Icon::People, "資訊"}, {Icon::Map, "地圖"}, {Icon::Gear, "選項"}, {Icon::Cards, "卡片"},
};
// Screen coordinates. The left edges run 540, 592, 644, 696, 748 and the last button ends at 796,
// which leaves 6 pixels on either side inside the 534 to 802 tray that HudBottom cuts.
constexpr float kButtonLeft = 540, kButtonPitch = 52, kButtonTop = 524;

// Returns a fresh style, so a caller may change its copy, as Month does with the fill and outline,
// without touching the other labels.
TextStyle LabelStyle(float size) {
    TextStyle style;
    style.pixelSize = size;
    style.fill = raster::Paint::Solid(palette::kGoldLight);
    style.weight = 0.3f;
    style.outline = 1.2f;
    style.outlineColour = palette::kWoodDeep;
    return style;
}

// One HUD button, its top-left at (x, y), 48 x 64.
void PaintHudButton(raster::Canvas& canvas, const LookContext& context, float x, float y, int button,
                    ButtonState state) {
    // Numbers past the row wrap round: 5 gives index 4, and 6 starts again at index 0.
    const HudButton& look = kHudButtons[(button - 1) % 5];
    // Plate, halo and icon share the centre (24, 24): the plate spans 3 to 45 and the halo 1.5 to
    // 46.5. Move one and the others must follow.
    const raster::Shape plate = raster::RoundRect(x + 3, y + 3, 42, 42, 11);
    ButtonPlate(canvas, plate, state, FromRgb(0x5B3A5E));
    if (state == ButtonState::Lit) {  // a bright halo so the pointed button stands out from its row
        raster::Stroke(canvas, raster::RoundRect(x + 1.5f, y + 1.5f, 45, 45, 12), FromRgb(0xFFF6C0), 2.5f);
    }
    // Icon and caption shift together, right and down, while the plate's outline keeps its place,
    // so the face seems to sink.
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    PaintIcon(canvas, look.icon, x + 24 + press, y + 24 + press, 30);
    TextStyle caption = LabelStyle(12);
    if (state == ButtonState::Lit) {
        caption.fill = raster::Paint::Solid(FromRgb(0xFFFFFF));
    }
    context.text.DrawCentred(canvas, look.caption, x + 24 + press, y + 56 + press, caption);
}

void HudBottom(raster::Canvas& canvas, const LayoutEntry&, const LookContext&) {
    // The y values below are screen positions plus this offset, so 506 becomes 66. HudBottomTrim
    // uses the same offset, which keeps its vine and buttons in line with the plank and tray
    // painted here.
    const float top = -kBottomTop;  // screen y to picture y
    // The long plank the name lines and buttons sit on.
    const raster::Shape plank = raster::RoundRect(130, 506 + top, 690, 110, 16);
    SoftShadow(canvas, plank, 0, -2, 8, 0.4f);
    FillWood(canvas, plank, 11);
    GoldRim(canvas, raster::RoundRect(132.5f, 508.5f + top, 690, 110, 14), 3);
    // The medallion seat the portrait stands in.
    const raster::Shape seat = raster::RoundRect(6, 446 + top, 148, 156, 24);
    // Seat and plank overlap from x 130 to 154, so the seat is painted second to cover the plank's
    // end.
    SoftShadow(canvas, seat, 2, -2, 8, 0.45f);
    FillWood(canvas, seat, 12);
    GoldRim(canvas, raster::RoundRect(8.5f, 448.5f + top, 143, 160, 22), 3);
    DarkInset(canvas, 15, 455 + top, 130, 140, 16);
    // Pocket for the seat pennant, the three text lines and the button tray.
    DarkInset(canvas, 198, 516 + top, 48, 72, 8);
    // The three wells stand 4 pixels apart: 198 to 246, 250 to 530 and 534 to 802.
    DarkInset(canvas, 250, 518 + top, 280, 72, 10);
    DarkInset(canvas, 534, 518 + top, 268, 76, 12);
}

void HudBottomTrim(raster::Canvas& canvas, const LayoutEntry&, const LookContext& context) {
    const float top = -kBottomTop;
    // A vine along the plank's upper edge, leaves and small flowers.
    for (float x = 168; x < 790; x += 17) {
        // The vine swings 3 pixels either way and repeats about every 90 pixels, roughly five
        // leaves.
        const float wave = std::sin(x * 0.07f) * 3;
        const float y = 506 + top + wave;
        // Of the steps 508, 525 and 542 this drops only 525, which opens a gap in the vine near
        // the tray's left edge.
        if (x > 520 && x < 540) continue;
        raster::Fill(canvas, raster::Ellipse(x, y, 6, 3), palette::kLeaf);
        raster::Stroke(canvas, raster::Ellipse(x, y, 6, 3), palette::kLeafDark, 1);
        // From 168 in steps of 17, x divides by 3 at every third leaf (168, 219, 270), and those
        // carry a flower. The steps are whole numbers, so the cast loses nothing.
        if (static_cast<int>(x) % 3 == 0) {
            raster::Fill(canvas, Star(x + 6, y - 2, 4, 2), FromRgb(0xF6C6D8));
            raster::Fill(canvas, raster::Circle(x + 6, y - 2, 1.4f), palette::kGold);
        }
    }
    GoldFlourish(canvas, 158, 512 + top, 22, 1, 1);
    GoldFlourish(canvas, 796, 512 + top, 22, -1, 1);
    GoldFlourish(canvas, 12, 452 + top, 18, 1, 1);
    GoldFlourish(canvas, 148, 452 + top, 18, -1, 1);
    // The row is painted in its normal state only; lit and pressed buttons are separate pictures
    // made by HudButtonLook through the same painter, so their shapes match.
    for (int k = 1; k <= 5; ++k) {
        PaintHudButton(canvas, context, kButtonLeft + kButtonPitch * (k - 1), kButtonTop + top, k, ButtonState::Normal);
    }
}

void HudButtonLook(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    // Anything other than "pressed", a missing state included, paints the lit button.
    const std::string state = entry.Text("state", "lit");
    PaintHudButton(canvas, context, 0, 0, entry.Number("button", 1),
                   state == "pressed" ? ButtonState::Pressed : ButtonState::Lit);
}

// A plank hanging from the top edge.
void TopPlank(raster::Canvas& canvas, float width, uint32_t salt) {
    // Starting 16 pixels above the picture pushes the rounded top corners, radius 14, out of
    // sight. The lower edge lands at -16 + 78 = 62.
    const raster::Shape plank = raster::RoundRect(0, -16, width, 78, 14);
    SoftShadow(canvas, plank, 1, 3, 6, 0.45f);
    FillWood(canvas, plank, salt);
    GoldRim(canvas, raster::RoundRect(2.5f, -16, width - 5, 75.5f, 12), 3);
}

void HudTopDate(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    TopPlank(canvas, static_cast<float>(entry.width) - 4, 21);
    DarkInset(canvas, 14, 8, 96, 50, 22);  // under the month medallion
    DarkInset(canvas, 118, 22, 128, 36, 8);
    DarkInset(canvas, 252, 22, 120, 36, 8);
    // The headings sit over the middle of their wells: 118 + 128 / 2 = 182 and 252 + 120 / 2 =
    // 312. The wells stay empty here, as month and digits are looks of their own.
    context.text.DrawCentred(canvas, "日 期", 182, 12, LabelStyle(12));
    context.text.DrawCentred(canvas, "天 數", 312, 12, LabelStyle(12));
}

void HudTopMoney(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float width = static_cast<float>(entry.width);
    // The layout line number serves as the wood salt, so money windows on different lines pass
    // different values. Adding lines above them in the layout changes the salt.
    TopPlank(canvas, width, static_cast<uint32_t>(entry.line));
    DarkInset(canvas, 8, 22, width - 14, 34, 8);
    const std::string label = entry.Text("label");
    // Measured at 12, the size the label is drawn at below; the two must change together or the
    // icon drifts from the text.
    const float labelWidth = context.text.Width(label, 12);
    // The label moves 8 pixels right of centre to make room for the icon. That is 16 wide and
    // centred 12 left of the text, which leaves a gap of 4 pixels.
    const float cx = width / 2 + 8;
    PaintIcon(canvas, entry.Text("icon") == "chest" ? Icon::Chest : Icon::Coin, cx - labelWidth / 2 - 12, 11, 16);
    context.text.DrawCentred(canvas, label, cx, 12, LabelStyle(12));
}

void Month(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const int month = entry.Number("month", 1);
    const int season = (month % 12) / 3;  // 12, 1, 2 winter; 3..5 spring; ...
    // Indexed by season, so the order must match the switch below: winter, spring, summer, autumn.
    const Colour skies[4] = {FromRgb(0xB9D4EC), FromRgb(0xF6D3E0), FromRgb(0xFBE3A0), FromRgb(0xF2BE84)};
    const float cx = 30, cy = 30, r = 26;
    // The highlight sits 8 pixels up and left of the centre, so the disc looks like a lit ball.
    raster::Fill(canvas, raster::Circle(cx, cy, r),
                 raster::Paint::Radial({cx - 8, cy - 8}, r * 1.4f, raster::Lighter(skies[season], 0.5f), skies[season]));
    GoldRim(canvas, raster::Circle(cx, cy, r), 3);
    switch (season) {
        case 0:  // a snowflake
            for (int i = 0; i < 3; ++i) {
                // Steps of 60 degrees; each line runs right through the centre, so three lines
                // give six arms.
                const float a = i * 1.0472f;
                raster::Fill(canvas, raster::Line({cx - 15 * std::cos(a), cy - 15 * std::sin(a)},
                                                  {cx + 15 * std::cos(a), cy + 15 * std::sin(a)}, 3),
                             FromRgb(0x4A7FB5));
            }
            raster::Fill(canvas, raster::Circle(cx, cy, 4), FromRgb(0xFFFFFF));
            break;
        case 1:  // a blossom
            for (int i = 0; i < 5; ++i) {
                // Five petals 72 degrees apart; taking off a quarter turn puts the first one
                // straight up.
                const float a = i * 1.2566f - 1.5708f;
                raster::Fill(canvas, raster::Circle(cx + 9 * std::cos(a), cy + 9 * std::sin(a), 7), FromRgb(0xF08DB0));
            }
            raster::Fill(canvas, raster::Circle(cx, cy, 5), palette::kGold);
            break;
        case 2:  // the sun
            for (int i = 0; i < 8; ++i) {
                // Eight rays 45 degrees apart, starting at radius 12, just outside the disc of
                // radius 10.
                const float a = i * 0.7854f;
                raster::Fill(canvas, raster::Line({cx + 12 * std::cos(a), cy + 12 * std::sin(a)},
                                                  {cx + 19 * std::cos(a), cy + 19 * std::sin(a)}, 3),
                             FromRgb(0xF29A2E));
            }
            raster::Fill(canvas, raster::Circle(cx, cy, 10), FromRgb(0xF7C23A));
            break;
        default: {  // a falling leaf
            const raster::Transform turn = raster::Rotation({cx, cy}, 0.6f);
            raster::Fill(canvas, raster::Polygon(raster::Apply(turn, {{cx, cy - 16}, {cx + 11, cy - 2}, {cx, cy + 14}, {cx - 11, cy - 2}})),
                         FromRgb(0xD0582A));
            // Uses the same turn as the leaf, so the vein stays on its axis and runs 3 pixels past
            // the tip as a stalk.
            raster::Fill(canvas, raster::Line(turn.Apply({cx, cy - 12}), turn.Apply({cx, cy + 17}), 1.6f), FromRgb(0x7A3418));
            break;
        }
    }
    TextStyle style = LabelStyle(20);
    // The gradient runs from 20 to 42, centred on the text's y of 31; move them together.
    style.fill = raster::Paint::Linear({0, 20}, {0, 42}, palette::kGoldLight, palette::kGold);
    style.outline = 1.6f;
    context.text.DrawCentred(canvas, std::to_string(month) + "月", 80, 31, style);
}

void Digit(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    TextStyle style;
    style.pixelSize = 23;
    style.fill = raster::Paint::Linear({0, 3}, {0, 21}, palette::kGoldLight, FromRgb(0xE09A2A));
    style.weight = 0.7f;
    style.outline = 1.3f;
    style.outlineColour = FromRgb(0x2A140A);
    // The number is printed whole, so a value of 10 or more would draw several characters. A line
    // without a digit shows 0.
    context.text.DrawCentred(canvas, std::to_string(entry.Number("digit")), 8, 12.5f, style);
}

void SeatPennant(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    // Six hex digits without a prefix, such as FF8000. Text that does not start with a hex number
    // makes stoul throw.
    const Colour colour = FromRgb(static_cast<uint32_t>(std::stoul(entry.Text("colour", "FFFFFF"), nullptr, 16)));
    // The point at (25, 44) cuts the swallowtail between the two tips at y 52; 25 is also the
    // middle of the flag, where the seat label is centred.
    const raster::Shape flag = raster::Polygon({{9, 7}, {41, 7}, {41, 52}, {25, 44}, {9, 52}});
    SoftShadow(canvas, flag, 2, 2, 3, 0.4f);
    raster::Fill(canvas, flag, raster::Paint::Linear({9, 7}, {41, 52}, raster::Lighter(colour, 0.35f), raster::Darker(colour, 0.2f)));
    raster::Stroke(canvas, flag, raster::Darker(colour, 0.65f), 1.4f);
    raster::Fill(canvas, raster::Rect(9, 7, 32, 5), palette::kGold);
    raster::Fill(canvas, raster::Line({6, 3}, {6, 62}, 3), palette::kGoldDark);
    raster::Fill(canvas, raster::Circle(6, 4, 3.5f), palette::kGoldLight);
    TextStyle style;
    style.pixelSize = 16;
    // Outline and letters are darkened from the seat colour itself, so a new colour needs no other
    // change.
    style.fill = raster::Paint::Solid(raster::Darker(colour, 0.75f));
    style.weight = 0.5f;
    context.text.DrawCentred(canvas, std::to_string(entry.Number("seat", 1)) + "P", 25, 28, style);
}

}  // namespace

// The keys are the look names that layout lines use. The painters are private to this file, so
// this table is the only way to reach them, and an entry already stored under the same name is
// replaced.
void AddHudLooks(LookTable& looks) {
    looks["hud_bottom"] = HudBottom;
    looks["hud_bottom_trim"] = HudBottomTrim;
    looks["hud_button"] = HudButtonLook;
    looks["hud_top_date"] = HudTopDate;
    looks["hud_top_money"] = HudTopMoney;
    looks["month"] = Month;
    looks["digit"] = Digit;
    looks["seat_pennant"] = SeatPennant;
}

}  // namespace ui
