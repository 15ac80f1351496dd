// The card album (my cards), the player-information sheet, the mini-map
// frames and the card shop: its room, counter panel, buttons, shelf frame and
// list cursor.
//
// Several of these pictures are drawn at an offset and must line up with
// places the game writes or tests on screen. Their layout lines give those
// places in screen pixels (`at=x,y` is the offset the game draws the picture
// at), so a painter turns a screen point into its own pixels with ToLocal.

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/ui_draw.h"
#include "tools/ui_icons.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;

namespace {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

// "x,y,w,h" (or "x,y"): numbers separated by commas.
std::vector<float> Numbers(const LayoutEntry& entry, const std::string& key) {
    std::vector<float> numbers;
    std::stringstream in(entry.Text(key));
    std::string part;
    while (std::getline(in, part, ',')) {
        numbers.push_back(std::stof(part));
    }
    return numbers;
}

// A screen rectangle of the line, moved into the picture's own pixels.
Rect ScreenRect(const LayoutEntry& entry, const std::string& key) {
    const std::vector<float> n = Numbers(entry, key);
    const std::vector<float> at = Numbers(entry, "at");
    if (n.size() != 4 || at.size() != 2) {
        throw std::runtime_error("line " + std::to_string(entry.line) + ": " + key + "=x,y,w,h and at=x,y needed");
    }
    return {n[0] - at[0] - static_cast<float>(entry.ownX), n[1] - at[1] - static_cast<float>(entry.ownY), n[2], n[3]};
}

// Carved wood with a gold rim around a parchment leaf: the light sheets the
// game writes dark text on.
void ParchmentSheet(raster::Canvas& canvas, const Rect& r, uint32_t salt, bool flourishes = true) {
    const raster::Shape outer = raster::RoundRect(r.x, r.y, r.w, r.h, 18);
    SoftShadow(canvas, outer, 3, 5, 8, 0.5f);
    FillWood(canvas, outer, salt);
    GoldRim(canvas, raster::RoundRect(r.x + 5, r.y + 5, r.w - 10, r.h - 10, 14), 2.5f);
    const raster::Shape leaf = raster::RoundRect(r.x + 14, r.y + 14, r.w - 28, r.h - 28, 10);
    FillParchment(canvas, leaf, salt * 3 + 1);
    raster::Stroke(canvas, leaf, palette::kGoldDark, 1.4f);
    if (!flourishes) {
        return;
    }
    GoldFlourish(canvas, r.x + 30, r.y + 30, 18, 1, 1);
    GoldFlourish(canvas, r.x + r.w - 30, r.y + 30, 18, -1, 1);
    GoldFlourish(canvas, r.x + 30, r.y + r.h - 30, 18, 1, -1);
    GoldFlourish(canvas, r.x + r.w - 30, r.y + r.h - 30, 18, -1, -1);
}

TextStyle InkStyle(float size) {
    TextStyle style;
    style.pixelSize = size;
    style.fill = raster::Paint::Solid(palette::kInk);
    style.weight = 0.5f;
    return style;
}

void CompassRose(raster::Canvas& canvas, float cx, float cy, float size) {
    const Colour ink = raster::WithAlpha(palette::kInk, 0.55f);
    raster::Stroke(canvas, raster::Circle(cx, cy, size * 0.62f), ink, 1.2f);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f;
        const float reach = i % 2 == 0 ? size : size * 0.55f;
        const float side = size * 0.12f;
        raster::Fill(canvas,
                     raster::Polygon({{cx + std::cos(a) * reach, cy + std::sin(a) * reach},
                                      {cx + std::cos(a + 1.5708f) * side, cy + std::sin(a + 1.5708f) * side},
                                      {cx + std::cos(a - 1.5708f) * side, cy + std::sin(a - 1.5708f) * side}}),
                     i == 6 ? raster::WithAlpha(palette::kBerry, 0.7f) : ink);
    }
}

// A hand holds at most eight cards: the first row of six and two of the
// second.
constexpr int kCardSlotsShown = 8;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// 地圖.tga: the album the card slots lie on. Each place a card can take
// shows as a dashed outline, so a short hand reads as free room, not as
// missing art. The game writes the pointed card's help beside the second
// row's two places, on a writing panel of its own.
void CardAlbum(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const Rect sheet{0, 0, static_cast<float>(entry.width) - 6, static_cast<float>(entry.height) - 8};
    ParchmentSheet(canvas, sheet, 5);
    const Rect first = ScreenRect(entry, "first_slot");
    const Rect help = ScreenRect(entry, "help");
    const std::vector<float> pitch = Numbers(entry, "pitch");
    raster::Fill(canvas, raster::RoundRect(help.x, help.y, help.w, help.h, 10),
                 raster::WithAlpha(palette::kParchmentDark, 0.3f));
    for (int s = 0; s < kCardSlotsShown; ++s) {
        const Rect place{first.x + pitch.at(0) * static_cast<float>(s % 6),
                         first.y + pitch.at(1) * static_cast<float>(s / 6), first.w, first.h};
        if (Overlap(place, help)) {
            throw std::runtime_error("line " + std::to_string(entry.line) + ": card place " + std::to_string(s + 1) +
                                     " runs into the help panel");
        }
        const raster::Shape slot = raster::RoundRect(place.x, place.y, place.w, place.h, 8);
        raster::Fill(canvas, slot, raster::WithAlpha(palette::kParchmentDark, 0.35f));
        // Dashes: the outline shows only where a slow wave along it is high.
        FillWith(canvas, raster::Shape{[d = slot.distance](float px, float py) { return std::fabs(d(px, py)) - 0.8f; },
                                       {static_cast<int>(place.x) - 2, static_cast<int>(place.y) - 2,
                                        static_cast<int>(place.x + place.w) + 2, static_cast<int>(place.y + place.h) + 2}},
                 [](float px, float py) {
                     const bool on = std::fmod(px + py, 10.0f) < 5.5f;
                     return raster::WithAlpha(palette::kGoldDark, on ? 0.8f : 0.0f);
                 });
    }
    CompassRose(canvas, sheet.w - 70, sheet.h - 66, 34);
}

// 玩家資訊_01.tga: one column per seat under its portrait niche, the five
// row names on the left and ruled lines between the rows.
void InfoSheet(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    ParchmentSheet(canvas, ScreenRect(entry, "sheet"), 9);
    const Rect title = ScreenRect(entry, "title");
    context.text.DrawCentred(canvas, entry.Text("text"), title.x + title.w / 2, title.y + title.h / 2,
                             GoldLettering(30, title.y + 2, 2, palette::kWoodDeep));
    const Rect niche = ScreenRect(entry, "first_portrait");
    const float columnPitch = static_cast<float>(entry.Number("column_pitch", 152));
    for (int i = 0; i < 4; ++i) {
        const float x = niche.x + columnPitch * static_cast<float>(i);
        const raster::Shape oval = raster::Ellipse(x + niche.w / 2, niche.y + niche.h / 2, niche.w / 2, niche.h / 2);
        raster::Fill(canvas, oval, raster::Paint::Radial({x + niche.w / 2, niche.y + niche.h * 0.4f}, niche.h * 0.6f,
                                                         FromRgb(0xFFF8E4), palette::kParchmentDark));
        GoldRim(canvas, oval, 2.5f);
    }
    // Rows: the game writes each value with its top at the row's y.
    const Rect rows = ScreenRect(entry, "rows");
    const float rowPitch = static_cast<float>(entry.Number("row_pitch", 32));
    std::stringstream names(entry.Text("labels"));
    std::string label;
    for (int row = 0; std::getline(names, label, '/'); ++row) {
        const float y = rows.y + rowPitch * static_cast<float>(row);
        if (row % 2 == 0) {
            raster::Fill(canvas, raster::Rect(rows.x, y - 6, rows.w, rowPitch), raster::WithAlpha(palette::kParchmentDark, 0.3f));
        }
        raster::Fill(canvas, raster::Rect(rows.x, y + rowPitch - 6, rows.w, 1.2f), raster::WithAlpha(palette::kGoldDark, 0.6f));
        context.text.Draw(canvas, label, rows.x + 12, y, InkStyle(18));
    }
}

// 地圖邊框.tga, 地圖邊框2.tga: a carved frame with a window the mini-map
// shows through, and the board's name on a plaque above it.
void MapFrame(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const Rect window = ScreenRect(entry, "window");
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const raster::Shape hole = raster::RoundRect(window.x, window.y, window.w, window.h, 6);
    const raster::Shape frame = raster::Subtract(raster::Rect(0, 0, w, h), hole);
    FillWood(canvas, frame, 23);
    FillWith(canvas, frame, [=](float x, float y) {
        // Light falls from the top-left; the far corner darkens.
        return FromRgb(0x1A0E08, std::clamp((x / w + y / h) * 0.18f - 0.05f, 0.0f, 0.3f));
    });
    GoldRim(canvas, raster::RoundRect(window.x - 4, window.y - 4, window.w + 8, window.h + 8, 9), 3);
    GoldRim(canvas, raster::RoundRect(8, 8, w - 16, h - 16, 14), 2);
    GoldFlourish(canvas, 28, 28, 20, 1, 1);
    GoldFlourish(canvas, w - 28, 28, 20, -1, 1);
    GoldFlourish(canvas, 28, h - 28, 20, 1, -1);
    GoldFlourish(canvas, w - 28, h - 28, 20, -1, -1);
    const Rect plaque = ScreenRect(entry, "plaque");
    WoodFramedPanel(canvas, plaque.x, plaque.y, plaque.w, plaque.h, 10, 71, 5);
    context.text.DrawCentred(canvas, entry.Text("text"), plaque.x + plaque.w / 2, plaque.y + plaque.h / 2,
                             GoldLettering(20, plaque.y + plaque.h / 2 - 10, 1.5f, palette::kWoodDeep));
}

// ---- the card shop ----

// Buy (green) and sell (red) share one plate; the same painter draws the
// normal look into the counter panel and the lit and held looks as buttons.
void PaintShopButton(raster::Canvas& canvas, const Rect& r, const std::string& caption, ButtonState state) {
    const Colour face = caption == "購買" ? FromRgb(0x3F7F3A) : FromRgb(0x9A2F35);
    ButtonPlate(canvas, raster::RoundRect(r.x + 2, r.y + 2, r.w - 6, r.h - 6, 10), state, face);
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    raster::Fill(canvas, Star(r.x + 16 + press, r.y + r.h / 2 - 1 + press, 6, 2.5f), palette::kGoldLight);
    raster::Fill(canvas, Star(r.x + r.w - 20 + press, r.y + r.h / 2 - 1 + press, 6, 2.5f), palette::kGoldLight);
}

void PaintShopArrow(raster::Canvas& canvas, const Rect& r, bool up, ButtonState state) {
    ButtonPlate(canvas, raster::RoundRect(r.x + 2, r.y + 2, r.w - 6, r.h - 6, 8), state, palette::kWood);
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    PaintIcon(canvas, up ? Icon::ArrowUp : Icon::ArrowDown, r.x + (r.w - 4) / 2 + press, r.y + (r.h - 4) / 2 + press,
              std::min(r.w, r.h) * 0.6f);
}

void ShopButtonWithCaption(raster::Canvas& canvas, const Rect& r, const std::string& caption, ButtonState state,
                           const LookContext& context) {
    PaintShopButton(canvas, r, caption, state);
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    context.text.DrawCentred(canvas, caption, r.x + (r.w - 4) / 2 + press, r.y + (r.h - 4) / 2 + press,
                             ButtonCaptionStyle(18, state));
}

Rect Whole(const LayoutEntry& entry) {
    return {0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height)};
}

void ShopButton(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    ShopButtonWithCaption(canvas, Whole(entry), entry.Text("text"), ButtonStateOf(entry), context);
}

void ShopArrow(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    PaintShopArrow(canvas, Whole(entry), entry.Text("dir") == "up", ButtonStateOf(entry));
}

// 商店_01.TGA: the room. A parchment leaf at the left for the list of the
// player's own cards, a wooden wall with an alcove per shelf place at the
// right, the shop's sign above it and a counter below. It leaves the top
// left (portrait) and the cash window free.
void ShopRoom(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const Rect list = ScreenRect(entry, "list");
    // Plain corners: the rows reach close to them.
    ParchmentSheet(canvas, list, 13, false);

    const Rect wall = ScreenRect(entry, "wall");
    const raster::Shape wallShape = raster::RoundRect(wall.x, wall.y, wall.w, wall.h, 14);
    SoftShadow(canvas, wallShape, 2, 4, 8, 0.5f);
    FillWood(canvas, wallShape, 31, palette::kWoodDeep, palette::kWood);
    GoldRim(canvas, raster::RoundRect(wall.x + 5, wall.y + 5, wall.w - 10, wall.h - 10, 10), 2);
    const Rect alcove = ScreenRect(entry, "first_alcove");
    const float pitch = static_cast<float>(entry.Number("alcove_pitch", 80));
    for (int i = 0; i < 6; ++i) {
        const float x = alcove.x + pitch * static_cast<float>(i);
        const raster::Shape niche = raster::RoundRect(x, alcove.y, alcove.w, alcove.h, 10);
        raster::Fill(canvas, niche, raster::Paint::Radial({x + alcove.w / 2, alcove.y + alcove.h * 0.3f}, alcove.h,
                                                          FromRgb(0x5A3A22), FromRgb(0x24140C)));
        raster::Stroke(canvas, niche, palette::kGoldDark, 1.5f);
    }
    const Rect sign = ScreenRect(entry, "sign");
    const raster::Shape ribbon = raster::Polygon({{sign.x, sign.y + 4},
                                                  {sign.x + sign.w, sign.y + 4},
                                                  {sign.x + sign.w - 14, sign.y + sign.h / 2 + 2},
                                                  {sign.x + sign.w, sign.y + sign.h},
                                                  {sign.x, sign.y + sign.h},
                                                  {sign.x + 14, sign.y + sign.h / 2 + 2}});
    SoftShadow(canvas, ribbon, 2, 3, 4, 0.45f);
    raster::Fill(canvas, ribbon, raster::Paint::Linear({0, sign.y}, {0, sign.y + sign.h}, FromRgb(0xC8404A), FromRgb(0x7E1E2A)));
    raster::Stroke(canvas, ribbon, palette::kGoldDark, 1.5f);
    context.text.DrawCentred(canvas, entry.Text("sign_text"), sign.x + sign.w / 2, sign.y + sign.h / 2 + 2,
                             GoldLettering(22, sign.y + sign.h / 2 - 9, 1.6f, FromRgb(0x3A0A10)));

    const Rect counter = ScreenRect(entry, "counter");
    const raster::Shape top = raster::RoundRect(counter.x, counter.y, counter.w, counter.h, 12);
    SoftShadow(canvas, top, 2, 4, 8, 0.5f);
    FillWood(canvas, top, 37);
    GoldRim(canvas, raster::RoundRect(counter.x + 5, counter.y + 5, counter.w, counter.h - 10, 8), 2);
}

// 商店_02.TGA: the shelf board under the cards, the dark pocket where the
// chosen card's name, price and help text appear, and the normal look of
// the four buttons (their pictures show only under the mouse).
void ShopPanel(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const Rect shelf = ScreenRect(entry, "shelf");
    const raster::Shape board = raster::RoundRect(shelf.x, shelf.y, shelf.w, shelf.h, 5);
    SoftShadow(canvas, board, 1, 4, 5, 0.55f);
    FillWood(canvas, board, 43, palette::kWood, palette::kWoodLight);
    raster::Fill(canvas, raster::Rect(shelf.x + 4, shelf.y + 2, shelf.w - 8, 2), palette::kGold);

    const Rect pocket = ScreenRect(entry, "pocket");
    DarkInset(canvas, pocket.x, pocket.y, pocket.w, pocket.h, 10);
    raster::Stroke(canvas, raster::RoundRect(pocket.x, pocket.y, pocket.w, pocket.h, 10), palette::kGoldDark, 1.5f);

    ShopButtonWithCaption(canvas, ScreenRect(entry, "buy"), "購買", ButtonState::Normal, context);
    ShopButtonWithCaption(canvas, ScreenRect(entry, "sell"), "賣出", ButtonState::Normal, context);
    PaintShopArrow(canvas, ScreenRect(entry, "up"), true, ButtonState::Normal);
    PaintShopArrow(canvas, ScreenRect(entry, "down"), false, ButtonState::Normal);
}

// 商店_card_00.TGA: a glowing gilt frame around the chosen shelf card.
void ShopFrame(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    raster::Stroke(canvas, raster::RoundRect(3, 3, w - 6, h - 6, 10), FromRgb(0xFFF0A0, 0.6f), 6);
    GoldRim(canvas, raster::RoundRect(3, 3, w - 6, h - 6, 10), 3);
    raster::Fill(canvas, Star(w / 2, 4, 7, 3), palette::kGoldLight);
}

// 商店_select_point.TGA: the highlight under the list row the sell button
// sells (drawn before the row's label and price).
void ShopCursor(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const raster::Shape bar = raster::RoundRect(1, 1, w - 2, h - 2, 6);
    raster::Fill(canvas, bar, raster::Paint::Linear({0, 0}, {0, h}, FromRgb(0xFFE27A, 0.75f), FromRgb(0xE2B34C, 0.6f)));
    raster::Stroke(canvas, bar, palette::kGoldDark, 1.4f);
    raster::Fill(canvas, raster::Polygon({{w - 12, h / 2 - 5}, {w - 5, h / 2}, {w - 12, h / 2 + 5}}), palette::kBerry);
}

}  // namespace

void AddShopLooks(LookTable& looks) {
    looks["card_album"] = CardAlbum;
    looks["info_sheet"] = InfoSheet;
    looks["map_frame"] = MapFrame;
    looks["shop_room"] = ShopRoom;
    looks["shop_panel"] = ShopPanel;
    looks["shop_button"] = ShopButton;
    looks["shop_arrow"] = ShopArrow;
    looks["shop_frame"] = ShopFrame;
    looks["shop_cursor"] = ShopCursor;
}

}  // namespace ui
