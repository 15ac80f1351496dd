// Item cards: a gilt card with the kind's pictogram, and the name ribbon
// shown under it.

#include "tools/ui_draw.h"
#include "tools/ui_icons.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;

namespace {

// One row per card kind, shared by the card's face and its caption so that their colours match. A
// chip of 0 marks a kind whose icon is not a casino chip.
struct CardLook {
    Icon icon;
    uint32_t colour;  // the card's border and back colour
    uint32_t chip;    // casino chip colour
};

// Kinds 1..12 in order.
constexpr CardLook kCards[12] = {
    {Icon::ArrowUp, 0xB8423A, 0},          {Icon::ArrowDown, 0x3C8A4C, 0},
    {Icon::Die, 0x3F6FB0, 0},              {Icon::Moon, 0x3B3F86, 0},
    {Icon::Scales, 0xC08A2C, 0},           {Icon::StopHand, 0xD0702A, 0},
    {Icon::Bomb, 0x6E3A8A, 0},             {Icon::Deed, 0x2F8A86, 0},
    {Icon::CasinoChip, 0x8C7A5A, 0xF4F0E6}, {Icon::CasinoChip, 0x2F7A3A, 0x3FA65A},
    {Icon::CasinoChip, 0x2A2430, 0x2A2A34}, {Icon::CasinoChip, 0xA8262E, 0xD8343C},
};

// Kinds start at 1 and the table at 0, so kind 12 reads index 11. A kind outside 1..12, such as 0
// or 13, falls back to the first card instead of reading past the table. The reference stays valid
// because the table is static.
const CardLook& LookOf(const LayoutEntry& entry) {
    const int kind = entry.Number("card", 1);
    return kCards[(kind >= 1 && kind <= 12 ? kind : 1) - 1];
}

void CardFace(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const CardLook& look = LookOf(entry);
    const Colour colour = FromRgb(look.colour);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const raster::Shape card = raster::RoundRect(3, 2, w - 7, h - 6, 8);
    SoftShadow(canvas, card, 2, 3, 4, 0.5f);
    raster::Fill(canvas, card, raster::Paint::Linear({0, 2}, {0, h}, raster::Lighter(colour, 0.25f), raster::Darker(colour, 0.3f)));
    GoldRim(canvas, raster::RoundRect(4.5f, 3.5f, w - 10, h - 9, 7), 2.5f);
    // Parchment window with the pictogram.
    const raster::Shape window = raster::RoundRect(10, 10, w - 21, w - 21, 6);
    // The window is square, its side taken from the width alone, which leaves the rest of the
    // height for the stars. The layout line number seeds the parchment, so moving an entry to
    // another line can change its texture.
    FillParchment(canvas, window, static_cast<uint32_t>(entry.line) * 13);
    raster::Stroke(canvas, window, palette::kGoldDark, 1.2f);
    // The icon is centred in the window. With a width of 81 the side is 60, the centre 40 and the
    // icon 46.8 pixels.
    PaintIcon(canvas, look.icon, 10 + (w - 21) / 2, 10 + (w - 21) / 2, (w - 21) * 0.78f, FromRgb(look.chip));
    // Three little stars along the foot of the card.
    for (int i = -1; i <= 1; ++i) {
        // The middle star is the larger one, with its neighbours 13 pixels away on either side.
        raster::Fill(canvas, Star(w / 2 - 2 + 13.0f * i, h - 14, i == 0 ? 5.0f : 3.5f, i == 0 ? 2.0f : 1.5f), palette::kGoldLight);
    }
}

void CardCaption(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const CardLook& look = LookOf(entry);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    // A ribbon with notched tails.
    const raster::Shape ribbon =
        raster::Polygon({{5, 4}, {w - 5, 4}, {w - 11, h / 2}, {w - 5, h - 3}, {5, h - 3}, {11, h / 2}});
    SoftShadow(canvas, ribbon, 1, 2, 3, 0.4f);
    FillParchment(canvas, ribbon, static_cast<uint32_t>(entry.line) * 7);
    raster::Stroke(canvas, ribbon, raster::Darker(FromRgb(look.colour), 0.2f), 1.6f);
    TextStyle style;
    // Long names (the casino cards) shrink to stay between the notches.
    const std::string text = entry.Text("text");
    // The notches reach in to x 11 and w - 11, so this leaves 2 pixels clear beside each.
    const float room = w - 26;
    style.pixelSize = 15;
    // Tries sizes from 15 down in half-pixel steps and stops at 10, even if the text is still too
    // wide, so the caption stays legible and the loop ends after ten steps at the latest.
    while (style.pixelSize > 10 && context.text.Width(text, style.pixelSize) > room) {
        style.pixelSize -= 0.5f;
    }
    style.fill = raster::Paint::Solid(palette::kInk);
    style.weight = 0.4f;
    context.text.DrawCentred(canvas, text, w / 2, h / 2 + 0.5f, style);
}

}  // namespace

// Layout entries select a painter by these keys, so a renamed key must change in the layout as
// well.
void AddCardLooks(LookTable& looks) {
    looks["card_face"] = CardFace;
    looks["card_caption"] = CardCaption;
}

}  // namespace ui
