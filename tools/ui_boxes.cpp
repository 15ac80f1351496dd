// Message boxes, their OK / NO buttons, the set-up OK button, the dice of the
// step choice and the click marker.

#include <string>

#include "tools/ui_draw.h"
#include "tools/ui_icons.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;

// Text other than "lit" or "pressed" gives Normal, as does a missing state. It stays outside the
// unnamed namespace because the shop painters in tools/ui_cards2.cpp call it too.
ButtonState ButtonStateOf(const LayoutEntry& entry) {
    const std::string state = entry.Text("state", "normal");
    return state == "lit" ? ButtonState::Lit : state == "pressed" ? ButtonState::Pressed : ButtonState::Normal;
}

// Only the lit state changes the style, from cream to pure white. A pressed caption keeps the
// normal colours, so callers show the press by shifting its position.
TextStyle ButtonCaptionStyle(float size, ButtonState state) {
    TextStyle style;
    style.pixelSize = size;
    style.fill = raster::Paint::Solid(state == ButtonState::Lit ? FromRgb(0xFFFFFF) : FromRgb(0xFFF4D0));
    style.weight = 0.6f;
    style.outline = 1.4f;
    style.outlineColour = FromRgb(0x2A1A10, 0.9f);
    return style;
}

namespace {

void Talkbox(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width) - 4, h = static_cast<float>(entry.height) - 5;
    WoodFramedPanel(canvas, 0, 0, w, h, 16, static_cast<uint32_t>(entry.Number("salt", 1)) * 31, 11);
    // The signs point from each corner towards the panel's middle: 1, 1 at the top left and -1, -1
    // at the bottom right.
    GoldFlourish(canvas, 15, 15, 16, 1, 1);
    GoldFlourish(canvas, w - 15, 15, 16, -1, 1);
    GoldFlourish(canvas, 15, h - 15, 16, 1, -1);
    GoldFlourish(canvas, w - 15, h - 15, 16, -1, -1);
    // A jewel on the upper rim.
    raster::Fill(canvas, raster::Ellipse(w / 2, 5, 14, 6), palette::kGoldDark);
    // The bright centre lies 2 pixels left of and above the jewel's own centre, so light seems to
    // fall from the top left.
    raster::Fill(canvas, raster::Ellipse(w / 2, 5, 7, 5),
                 raster::Paint::Radial({w / 2 - 2, 3}, 8, FromRgb(0xFF9AA8), palette::kBerry));
}

// An answer other than "ok" gives the red button. Positions are fixed and ignore the entry's size:
// a 38 by 30 plate at (2, 2) has its centre at (21, 17), where the caption goes, so move both
// together.
void BoxButton(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const bool ok = entry.Text("answer", "ok") == "ok";
    const ButtonState state = ButtonStateOf(entry);
    ButtonPlate(canvas, raster::RoundRect(2, 2, 38, 30, 9), state, ok ? FromRgb(0x3F7F3A) : FromRgb(0x9A2F35));
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    context.text.DrawCentred(canvas, ok ? "確定" : "取消", 21 + press, 17 + press, ButtonCaptionStyle(14, state));
}

void OkButton(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const ButtonState state = ButtonStateOf(entry);
    ButtonPlate(canvas, raster::RoundRect(6, 8, 96, 54, 24), state, FromRgb(0x3F7F3A));
    // Stars and caption share this shift and so move as one. At rest they are set about the
    // plate's centre, (6 + 96 / 2, 8 + 54 / 2) = (54, 35), with a star 36 pixels to each side.
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    raster::Fill(canvas, Star(18 + press, 35 + press, 7, 3), palette::kGoldLight);
    raster::Fill(canvas, Star(90 + press, 35 + press, 7, 3), palette::kGoldLight);
    context.text.DrawCentred(canvas, "確定", 54 + press, 35 + press, ButtonCaptionStyle(24, state));
}

void Die(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const int pips = entry.Number("pips", 1);
    const raster::Shape body = raster::RoundRect(6, 5, 66, 66, 14);
    SoftShadow(canvas, body, 3, 4, 6, 0.5f);
    raster::Fill(canvas, body, raster::Paint::Linear({6, 5}, {72, 71}, FromRgb(0xFFFBF0), FromRgb(0xE4D6B8)));
    raster::Stroke(canvas, body, FromRgb(0x8E6E48), 1.5f);
    raster::Stroke(canvas, raster::RoundRect(9, 8, 60, 60, 11), FromRgb(0xFFFFFF, 0.7f), 1.5f);
    // Ones and fours are red on a storybook die; the rest deep blue.
    const Colour pip = pips == 1 || pips == 4 ? FromRgb(0xC7303A) : FromRgb(0x24305A);
    // (39, 38) is the centre of the 66-pixel body that starts at (6, 5).
    PaintDiePips(canvas, 39, 38, 26, pips, pip);
}

void ClickMarker(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const int frame = entry.Number("frame", 1);
    // Frames count from 1, which is the arrow's highest place. Frame 3 gives a bob of 6, so the
    // tip drops from y 24 to 30 while the glow's half-width grows from 9 to 15.
    const float bob = 3.0f * static_cast<float>(frame - 1);
    // A glow that widens as the arrow comes down.
    raster::Fill(canvas, raster::Ellipse(16, 28, 6 + 3.0f * frame, 2.5f + 0.6f * frame),
                 FromRgb(0xFFE27A, 0.25f + 0.15f * frame), 3);
    const raster::Shape arrow =
        raster::Polygon({{9, 3 + bob}, {23, 3 + bob}, {23, 11 + bob}, {29, 11 + bob}, {16, 24 + bob}, {3, 11 + bob}, {9, 11 + bob}});
    SoftShadow(canvas, arrow, 1, 2, 2, 0.5f);
    // The gradient's ends move with the bob, which keeps the shading fixed to the arrow.
    raster::Fill(canvas, arrow, raster::Paint::Linear({0, 3 + bob}, {0, 24 + bob}, palette::kGoldLight, palette::kGold));
    raster::Stroke(canvas, arrow, palette::kWoodDeep, 1.4f);
    // The glint falls at half the arrow's speed and grows by a pixel per frame.
    raster::Fill(canvas, Star(26, 5 + bob * 0.5f, 3 + frame, 1.2f), FromRgb(0xFFFFFF, 0.9f));
}

}  // namespace

// The painters above are private to this file, so this table is how other code reaches them. A key
// that is already present is overwritten.
void AddBoxLooks(LookTable& looks) {
    looks["talkbox"] = Talkbox;
    looks["box_button"] = BoxButton;
    looks["ok_button"] = OkButton;
    looks["die"] = Die;
    looks["click_marker"] = ClickMarker;
}

}  // namespace ui
