// The dice table (reels, chips, start and cancel) and the dark card room
// (table, candle-lit overlay, name plates, the deck of forty cards).

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/ui_draw.h"
#include "tools/ui_icons.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;
using raster::Shape;

namespace {

constexpr float kPi = 3.14159265f;

float F(int value) { return static_cast<float>(value); }

TextStyle Lettering(float size, uint32_t fill, float outline, uint32_t rim = 0x1A0E08) {
    TextStyle style;
    style.pixelSize = size;
    style.fill = raster::Paint::Solid(FromRgb(fill));
    style.weight = 0.8f;
    style.outline = outline;
    style.outlineColour = FromRgb(rim, 0.95f);
    return style;
}

// A row of glowing bulbs along a straight line (marquee lights).
void Bulbs(raster::Canvas& canvas, raster::Point from, raster::Point to, int count, float radius, uint32_t salt) {
    for (int i = 0; i < count; ++i) {
        const float t = count == 1 ? 0.5f : F(i) / F(count - 1);
        const float x = from.x + (to.x - from.x) * t, y = from.y + (to.y - from.y) * t;
        const bool warm = (i + static_cast<int>(salt)) % 2 == 0;
        const Colour light = warm ? FromRgb(0xFFE27A) : FromRgb(0xFF8FB0);
        raster::Fill(canvas, raster::Circle(x, y, radius * 2.4f), raster::WithAlpha(light, 0.28f), radius * 2);
        raster::Fill(canvas, raster::Circle(x, y, radius),
                     raster::Paint::Radial({x - radius * 0.3f, y - radius * 0.3f}, radius, FromRgb(0xFFFFF0), light));
    }
}

// Felt: a deep cloth colour with a soft sheen in the middle and fine nap.
void FillFelt(raster::Canvas& canvas, const Shape& shape, Colour cloth, uint32_t salt) {
    const raster::Box b = shape.bounds;
    const float cx = F(b.x0 + b.x1) / 2, cy = F(b.y0 + b.y1) / 2;
    const float reach = std::max(F(b.x1 - b.x0), F(b.y1 - b.y0)) * 0.6f;
    FillWith(canvas, shape, [=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy) / reach;
        const float nap = raster::FractalNoise(x, y, 3, 2, salt) * 0.08f;
        return raster::Mix(raster::Lighter(cloth, 0.18f - nap), raster::Darker(cloth, 0.45f), std::clamp(d, 0.0f, 1.0f));
    });
}

// ---- the dice table ----

struct Field {
    float x, y, w, h;  // inside the table picture
};

// The table is drawn at (374, 20); these are the game's click rectangles
// less that corner.
Field TableField(int field) {
    static const std::array<std::array<int, 4>, 19> rects = {{
        {0, 0, 0, 0},
        {585, 103, 91, 63}, {686, 103, 91, 63}, {585, 176, 91, 63}, {686, 176, 91, 63},
        {585, 249, 91, 63}, {686, 249, 91, 63}, {383, 103, 91, 63}, {484, 103, 91, 63},
        {383, 176, 91, 63}, {484, 176, 91, 63}, {383, 249, 91, 63}, {484, 249, 91, 63},
        {383, 322, 91, 63}, {484, 322, 91, 63}, {585, 322, 91, 63}, {686, 322, 91, 63},
        {383, 29, 189, 61}, {587, 29, 189, 61},
    }};
    const auto& r = rects[static_cast<size_t>(field)];
    return {F(r[0] - 374), F(r[1] - 20), F(r[2]), F(r[3])};
}

// A small ivory die showing `pips`.
void SmallDie(raster::Canvas& canvas, float cx, float cy, float half, int pips) {
    const Shape face = raster::RoundRect(cx - half, cy - half, half * 2, half * 2, half * 0.35f);
    SoftShadow(canvas, face, 1.5f, 2, 3, 0.5f);
    raster::Fill(canvas, face, raster::Paint::Linear({cx, cy - half}, {cx, cy + half}, FromRgb(0xFFFDF4), FromRgb(0xE6DCC4)));
    raster::Stroke(canvas, face, FromRgb(0x6A4A2A), 1);
    PaintDiePips(canvas, cx, cy, half, pips, pips == 1 ? palette::kBerry : FromRgb(0x2A1A20));
}

// One betting field: a felt pocket with a gilt edge; the sums carry their
// number, the triples three dice, big and small their word. The odds label
// the game writes sits in the lower right, so the art leans up and left.
void PaintField(raster::Canvas& canvas, int field, const LookContext& context) {
    const Field f = TableField(field);
    const Shape pocket = raster::RoundRect(f.x, f.y, f.w, f.h, 9);
    const bool side = field >= 17;
    const bool triple = field >= 13 && field <= 16;
    const bool high = field >= 7 && field <= 12;
    const Colour cloth = side ? (field == 17 ? FromRgb(0x8A1F3A) : FromRgb(0x1F4E8A))
                              : triple ? FromRgb(0x5A2A7A) : (high ? FromRgb(0x1E6A44) : FromRgb(0x24705A));
    FillFelt(canvas, pocket, cloth, static_cast<uint32_t>(field) * 13);
    GoldRim(canvas, raster::RoundRect(f.x + 2, f.y + 2, f.w - 4, f.h - 4, 8), 1.6f);
    // A dark corner for the odds label (x 52.., y 42.. inside the field).
    const float lx = f.x + f.w - (side ? 50 : 42), ly = f.y + f.h - 24;
    raster::Fill(canvas, raster::RoundRect(lx, ly, side ? 44 : 36, 20, 6), FromRgb(0x140A10, 0.55f), 2);
    if (side) {
        const std::string word = field == 17 ? "大" : "小";
        context.text.DrawCentred(canvas, word, f.x + 40, f.y + f.h / 2, GoldLettering(40, f.y + 10, 2.5f, FromRgb(0x200A08)));
        context.text.DrawCentred(canvas, field == 17 ? "7 ~ 12" : "1 ~ 6", f.x + 108, f.y + 22,
                                 Lettering(17, 0xFFF4D0, 1.5f));
        for (int k = 0; k < 3; ++k) {
            raster::Fill(canvas, Star(f.x + 88 + 20 * F(k), f.y + 44, 5, 2.2f), FromRgb(0xFFE27A, 0.85f));
        }
        return;
    }
    if (triple) {
        const int pips = field - 12;
        for (int k = 0; k < 3; ++k) {
            SmallDie(canvas, f.x + 17 + 25 * F(k), f.y + 21, 10, pips);
        }
        return;
    }
    context.text.DrawCentred(canvas, std::to_string(field), f.x + 30, f.y + 27,
                             GoldLettering(34, f.y + 11, 2.2f, FromRgb(0x200A08)));
}

void DiceTable(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = F(entry.width), h = 480;
    const Shape body = raster::RoundRect(2, 2, w - 6, h - 6, 22);
    SoftShadow(canvas, body, 3, 4, 8, 0.55f);
    FillWood(canvas, body, 71, palette::kWoodDeep, palette::kWood);
    GoldRim(canvas, raster::RoundRect(5, 5, w - 12, h - 12, 19), 2.5f);
    // The cloth the fields lie on.
    const Shape cloth = raster::RoundRect(4, 4, w - 10, 372, 16);
    FillFelt(canvas, cloth, FromRgb(0x1A4A32), 5);
    raster::Stroke(canvas, cloth, palette::kGoldDark, 2);
    // A dividing ribbon between the high and the low sums.
    raster::Fill(canvas, raster::Rect(203, 80, 4, 290), FromRgb(0xE2B34C, 0.7f));
    for (int field = 1; field <= 18; ++field) {
        PaintField(canvas, field, context);
    }
    // The reel bay below the cloth: three dark windows at the reel places
    // (the game draws the faces at (24, 396), (98, 396), (176, 396)).
    const Shape bay = raster::RoundRect(12, 382, 240, 92, 12);
    raster::Fill(canvas, bay, raster::Paint::Linear({0, 382}, {0, 474}, FromRgb(0x2A1420), FromRgb(0x4A2430)));
    GoldRim(canvas, bay, 2.5f);
    for (const float x : {24.0f, 98.0f, 176.0f}) {
        const Shape window = raster::RoundRect(x - 3, 393, 74, 74, 8);
        raster::Fill(canvas, window, raster::Paint::Linear({0, 393}, {0, 467}, FromRgb(0x0E0810), FromRgb(0x2E2030)));
        raster::Stroke(canvas, window, palette::kGoldLight, 1.5f);
    }
    Bulbs(canvas, {20, 378}, {244, 378}, 12, 2.6f, 0);
    // Where the start and cancel buttons stand (x 266.., y 390..).
    DarkInset(canvas, 262, 386, 136, 88, 10);
    Bulbs(canvas, {14, 14}, {w - 20, 14}, 22, 2.4f, 1);
    // Below the table a plaque for the chip price the game writes in digits
    // at (16, 530) of this picture.
    if (entry.height > 520) {
        const Shape plaque = raster::RoundRect(6, 518, 196, 44, 12);
        SoftShadow(canvas, plaque, 2, 3, 5, 0.5f);
        FillWood(canvas, plaque, 19, palette::kWoodDeep, palette::kWood);
        GoldRim(canvas, plaque, 2);
        DarkInset(canvas, 12, 524, 74, 32, 7);
        PaintIcon(canvas, Icon::CasinoChip, 108, 540, 28, FromRgb(0xE2B34C));
        context.text.DrawCentred(canvas, "每枚", 150, 540, Lettering(18, 0xFFF4D0, 1.5f));
    }
}

// A reel face 1..4: an ivory tile with the pips of that number; 5 and 6 are
// the two blurred frames of a turning reel.
void ReelFace(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = F(entry.width), h = F(entry.height);
    const int face = entry.Number("face", 1);
    const Shape tile = raster::RoundRect(1, 1, w - 2, h - 2, 10);
    if (face <= 4) {
        raster::Fill(canvas, tile, raster::Paint::Linear({0, 0}, {0, h}, FromRgb(0xFFFBEE), FromRgb(0xDCCFB0)));
        raster::Stroke(canvas, tile, palette::kGoldDark, 2);
        PaintDiePips(canvas, w / 2, h / 2, w / 2 - 6, face, face == 1 ? palette::kBerry : FromRgb(0x2A1A20));
        return;
    }
    // Spinning: pale streaks of pips sliding down, offset between frames.
    raster::Fill(canvas, tile, raster::Paint::Linear({0, 0}, {0, h}, FromRgb(0xE8DFC8), FromRgb(0xB8A888)));
    const float shift = face == 5 ? 0.0f : 9.0f;
    for (int k = -1; k < 5; ++k) {
        const float y = shift + 18 * F(k);
        for (const float x : {w * 0.3f, w * 0.7f}) {
            raster::Fill(canvas, raster::Intersect(raster::RoundRect(x - 5, y, 10, 16, 5), tile), FromRgb(0x2A1A20, 0.35f), 2);
        }
        raster::Fill(canvas, raster::Intersect(raster::Rect(2, y + 12, w - 4, 2), tile), FromRgb(0xFFFFFF, 0.5f), 1.5f);
    }
    raster::Stroke(canvas, tile, palette::kGoldDark, 2);
}

// A chip in a light neutral tone (the game tints it with the seat colour),
// seen a little from above. A chip lands wherever the player clicks in a
// field, often right on the field's number or range, so it is coloured
// glass: no pixel of it is much more than half opaque, and whatever it lies on
// reads through it.
void Chip(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = F(entry.width), h = F(entry.height);
    const float cx = w / 2, rx = w / 2 - 2, ry = (h - 8) / 2;
    const float top = ry + 1, edge = 5, band = 5;
    const Shape face = raster::Ellipse(cx, top, rx, ry);
    const Shape glass = raster::Ellipse(cx, top, rx - band, ry - band * 0.7f);
    const Shape side = raster::Subtract(raster::Union(raster::Ellipse(cx, top + edge, rx, ry), raster::Rect(cx - rx, top, rx * 2, edge)),
                                        face);
    const Shape rim = raster::Subtract(face, glass);
    raster::Fill(canvas, side, FromRgb(0xA8A8A8, 0.55f));
    raster::Fill(canvas, rim, FromRgb(0xFFFFFF, 0.55f));
    for (int k = 0; k < 8; ++k) {
        const float a = kPi * 2 * F(k) / 8;
        const float x = cx + std::cos(a) * (rx - band / 2), y = top + std::sin(a) * (ry - band * 0.35f);
        raster::Fill(canvas, raster::Intersect(raster::Ellipse(x, y, 3.0f, 2.2f), rim), FromRgb(0xD0D0D0, 0.55f));
    }
    raster::Fill(canvas, glass, FromRgb(0xFFFFFF, 0.22f));
    raster::Stroke(canvas, glass, FromRgb(0xFFFFFF, 0.45f), 1.2f);
    raster::Stroke(canvas, face, FromRgb(0xFFFFFF, 0.5f), 1.2f);
}

// The start and cancel buttons of the dice table.
void TableButton(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = F(entry.width), h = F(entry.height);
    const ButtonState state = ButtonStateOf(entry);
    const Colour face = entry.Text("face") == "red" ? FromRgb(0xA8323A) : FromRgb(0x3F8A3A);
    ButtonPlate(canvas, raster::RoundRect(2, 2, w - 7, h - 7, 12), state, face);
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    context.text.DrawCentred(canvas, entry.Text("label"), (w - 5) / 2 + press, (h - 5) / 2 + press,
                             ButtonCaptionStyle(22, state));
}

// ---- the dark card room ----

// The room's big table: a dark velvet oval ringed with gilt and candle glow,
// with faint outlines where the hands are dealt and a tray for the deck.
void DarkTable(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = F(entry.width), h = F(entry.height);
    // Screen position = picture position + (at_x, at_y).
    const float ax = F(entry.Number("at_x")), ay = F(entry.Number("at_y"));
    const Shape rim = raster::RoundRect(4, 4, w - 10, h - 8, 150);
    SoftShadow(canvas, rim, 4, 6, 12, 0.6f);
    FillWood(canvas, rim, 93, FromRgb(0x1E0F0A), FromRgb(0x4A2616));
    GoldRim(canvas, raster::RoundRect(12, 12, w - 26, h - 24, 142), 3);
    const Shape velvet = raster::RoundRect(24, 24, w - 50, h - 48, 132);
    FillFelt(canvas, velvet, FromRgb(0x3A1450), 77);
    // A star pattern woven into the cloth.
    for (uint32_t s = 0; s < 60; ++s) {
        const float x = 40 + raster::ValueNoise(F(static_cast<int>(s)), 3, 1, 11) * (w - 80);
        const float y = 40 + raster::ValueNoise(F(static_cast<int>(s)), 7, 1, 12) * (h - 80);
        if (-velvet.distance(x, y) > 8) {
            raster::Fill(canvas, Star(x, y, 3.5f, 1.4f, F(static_cast<int>(s))), FromRgb(0xC89AE0, 0.25f));
        }
    }
    // Card places for the four hands (two cards, 92 x 104, at the hand spots).
    for (const auto& [hx, hy] : std::array<std::pair<int, int>, 4>{{{232, 120}, {456, 120}, {232, 336}, {456, 336}}}) {
        const Shape place = raster::RoundRect(F(hx) - ax - 6, F(hy) - ay - 6, 104, 116, 10);
        raster::Fill(canvas, place, FromRgb(0x12061A, 0.45f), 3);
        raster::Stroke(canvas, place, FromRgb(0xE2B34C, 0.6f), 1.5f);
    }
    // A moon medallion between the lower hands (the prompt runs above it).
    const float mx = 400 - ax, my = 388 - ay;
    raster::Stroke(canvas, raster::Circle(mx, my, 38), FromRgb(0xE2B34C, 0.5f), 2);
    raster::Fill(canvas, raster::Subtract(raster::Circle(mx, my, 22), raster::Circle(mx + 10, my - 6, 20)),
                 FromRgb(0xFFE9A0, 0.55f));
    // The deck tray along the bottom (cards at y 480..584, x 54..711).
    const Shape tray = raster::RoundRect(44 - ax, 472 - ay, 686, 120, 14);
    raster::Fill(canvas, tray, raster::Paint::Linear({0, 472 - ay}, {0, 592 - ay}, FromRgb(0x1A0A22), FromRgb(0x2E1238)));
    GoldRim(canvas, tray, 2);
}

// A candle on a small brass stand.
void Candle(raster::Canvas& canvas, float x, float base, float height) {
    raster::Fill(canvas, raster::Circle(x, base - height - 10, 34), FromRgb(0xFFC860, 0.18f), 30);
    raster::Fill(canvas, raster::Ellipse(x, base, 14, 5), palette::kGoldDark);
    raster::Fill(canvas, raster::RoundRect(x - 6, base - height, 12, height, 3),
                 raster::Paint::Linear({x - 6, 0}, {x + 6, 0}, FromRgb(0xFFF6E0), FromRgb(0xD8C8A8)));
    raster::Fill(canvas, raster::Ellipse(x, base - height - 9, 4.5f, 9), raster::Paint::Radial({x, base - height - 6}, 9, FromRgb(0xFFFFE0), FromRgb(0xFF9A30)));
}

// A little bat, wings spread.
void Bat(raster::Canvas& canvas, float x, float y, float size) {
    const Colour ink = FromRgb(0x1A0A20, 0.9f);
    raster::Fill(canvas, raster::Polygon({{x, y}, {x - size, y - size * 0.45f}, {x - size * 0.7f, y + size * 0.05f},
                                          {x - size * 0.45f, y - size * 0.1f}, {x - size * 0.25f, y + size * 0.15f},
                                          {x, y + size * 0.2f}, {x + size * 0.25f, y + size * 0.15f},
                                          {x + size * 0.45f, y - size * 0.1f}, {x + size * 0.7f, y + size * 0.05f},
                                          {x + size, y - size * 0.45f}}),
                 ink);
    raster::Fill(canvas, raster::Circle(x, y + size * 0.05f, size * 0.16f), ink);
}

// Over the table: the sign of the room, candles on the rim and bats.
void DarkOverlay(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float ax = F(entry.Number("at_x")), ay = F(entry.Number("at_y"));
    // The sign hangs at the top between the seats (screen x 250..550).
    const Shape sign = raster::RoundRect(262 - ax, 6 - ay, 276, 58, 14);
    SoftShadow(canvas, sign, 2, 4, 6, 0.6f);
    FillWood(canvas, sign, 31, FromRgb(0x241018), FromRgb(0x4A2030));
    GoldRim(canvas, sign, 2.5f);
    GoldFlourish(canvas, 276 - ax, 35 - ay, 14, 1, 1);
    GoldFlourish(canvas, 524 - ax, 35 - ay, 14, -1, 1);
    context.text.DrawCentred(canvas, "暗黑賭場", 400 - ax, 35 - ay, GoldLettering(34, 20 - ay, 2.5f, FromRgb(0x12060A)));
    Candle(canvas, 206 - ax, 86 - ay, 26);
    Candle(canvas, 594 - ax, 86 - ay, 26);
    Candle(canvas, 400 - ax, 470 - ay, 18);
    Bat(canvas, 226 - ax, 24 - ay, 18);
    Bat(canvas, 580 - ax, 30 - ay, 14);
    Bat(canvas, 720 - ax, 70 - ay, 12);
}

// The seat's name plate: a dark board under the name and the stake.
void NamePlate(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = F(entry.width), h = F(entry.height);
    const Shape plate = raster::RoundRect(1, 1, w - 5, h - 5, 10);
    SoftShadow(canvas, plate, 2, 3, 5, 0.55f);
    raster::Fill(canvas, plate, raster::Paint::Linear({0, 0}, {0, h}, FromRgb(0x2E1238), FromRgb(0x160818)));
    GoldRim(canvas, plate, 2);
    // The name (y 8..26) and the stake (y 48..66) with a rule between.
    raster::Fill(canvas, raster::Rect(12, 37, w - 28, 1.2f), FromRgb(0xE2B34C, 0.7f));
    raster::Fill(canvas, Star(w / 2 - 2, 37.5f, 4, 1.8f), palette::kGoldLight);
}

// ---- cards ----

const Colour kRed = FromRgb(0xC8283A);
const Colour kBlack = FromRgb(0x1E1A2A);

Shape Heart(float cx, float cy, float s) {
    return raster::Union(raster::Union(raster::Circle(cx - s * 0.26f, cy - s * 0.12f, s * 0.28f),
                                       raster::Circle(cx + s * 0.26f, cy - s * 0.12f, s * 0.28f)),
                         raster::Polygon({{cx - s * 0.52f, cy - s * 0.02f}, {cx + s * 0.52f, cy - s * 0.02f}, {cx, cy + s * 0.5f}}));
}

Shape Diamond(float cx, float cy, float s) {
    return raster::Polygon({{cx, cy - s * 0.55f}, {cx + s * 0.4f, cy}, {cx, cy + s * 0.55f}, {cx - s * 0.4f, cy}});
}

Shape Spade(float cx, float cy, float s) {
    const Shape body = raster::Union(raster::Union(raster::Circle(cx - s * 0.25f, cy + s * 0.08f, s * 0.26f),
                                                   raster::Circle(cx + s * 0.25f, cy + s * 0.08f, s * 0.26f)),
                                     raster::Polygon({{cx - s * 0.5f, cy + s * 0.02f}, {cx + s * 0.5f, cy + s * 0.02f}, {cx, cy - s * 0.5f}}));
    return raster::Union(body, raster::Polygon({{cx, cy + s * 0.1f}, {cx - s * 0.2f, cy + s * 0.5f}, {cx + s * 0.2f, cy + s * 0.5f}}));
}

Shape Club(float cx, float cy, float s) {
    const Shape leaves = raster::Union(raster::Circle(cx, cy - s * 0.24f, s * 0.23f),
                                       raster::Union(raster::Circle(cx - s * 0.25f, cy + s * 0.1f, s * 0.23f),
                                                     raster::Circle(cx + s * 0.25f, cy + s * 0.1f, s * 0.23f)));
    return raster::Union(leaves, raster::Polygon({{cx, cy}, {cx - s * 0.18f, cy + s * 0.5f}, {cx + s * 0.18f, cy + s * 0.5f}}));
}

// Suit 0 clubs, 1 diamonds, 2 hearts, 3 spades.
Shape SuitShape(int suit, float cx, float cy, float size) {
    switch (suit) {
        case 0: return Club(cx, cy, size);
        case 1: return Diamond(cx, cy, size);
        case 2: return Heart(cx, cy, size);
        default: return Spade(cx, cy, size);
    }
}

// Pip places of ranks 1..10 on a face of the given inner box, as fractions.
std::vector<raster::Point> PipPlaces(int rank) {
    switch (rank) {
        case 1: return {{0.5f, 0.5f}};
        case 2: return {{0.5f, 0.15f}, {0.5f, 0.85f}};
        case 3: return {{0.5f, 0.15f}, {0.5f, 0.5f}, {0.5f, 0.85f}};
        case 4: return {{0.25f, 0.15f}, {0.75f, 0.15f}, {0.25f, 0.85f}, {0.75f, 0.85f}};
        case 5: return {{0.25f, 0.15f}, {0.75f, 0.15f}, {0.5f, 0.5f}, {0.25f, 0.85f}, {0.75f, 0.85f}};
        case 6: return {{0.25f, 0.15f}, {0.75f, 0.15f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.25f, 0.85f}, {0.75f, 0.85f}};
        case 7: return {{0.25f, 0.15f}, {0.75f, 0.15f}, {0.5f, 0.33f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.25f, 0.85f}, {0.75f, 0.85f}};
        case 8: return {{0.25f, 0.15f}, {0.75f, 0.15f}, {0.5f, 0.33f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.67f}, {0.25f, 0.85f}, {0.75f, 0.85f}};
        case 9: return {{0.25f, 0.12f}, {0.75f, 0.12f}, {0.25f, 0.37f}, {0.75f, 0.37f}, {0.5f, 0.5f}, {0.25f, 0.63f}, {0.75f, 0.63f}, {0.25f, 0.88f}, {0.75f, 0.88f}};
        default: return {{0.25f, 0.12f}, {0.75f, 0.12f}, {0.5f, 0.25f}, {0.25f, 0.37f}, {0.75f, 0.37f}, {0.25f, 0.63f}, {0.75f, 0.63f}, {0.5f, 0.75f}, {0.25f, 0.88f}, {0.75f, 0.88f}};
    }
}

Shape CardShape(float w, float h) { return raster::RoundRect(1, 1, w - 3, h - 3, 7); }

// A card face: ivory with the rank and suit in the top left corner (the only
// part that shows under the second card and in the fanned deck) and the pips
// in the middle; the ace carries a large suit in a gilt wreath.
void CardFace(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = F(entry.width), h = F(entry.height);
    const int suit = entry.Number("suit"), rank = entry.Number("rank", 1);
    const Colour ink = suit == 1 || suit == 2 ? kRed : kBlack;
    const Shape card = CardShape(w, h);
    raster::Fill(canvas, raster::Moved(card, 1, 1.5f), FromRgb(0x000000, 0.4f), 2);
    raster::Fill(canvas, card, raster::Paint::Linear({0, 0}, {w, h}, FromRgb(0xFFFDF6), FromRgb(0xEDE3CC)));
    raster::Stroke(canvas, card, FromRgb(0x8E7A5A), 1);
    const std::string label = rank == 1 ? "A" : std::to_string(rank);  // 10 is drawn apart
    TextStyle index = Lettering(15, 0, 0);
    index.fill = raster::Paint::Solid(ink);
    index.weight = 1.0f;
    if (rank == 10) {
        // Two narrow figures packed close, so both show in a fanned card.
        index.pixelSize = 13;
        context.text.DrawCentred(canvas, "1", 5.5f, 11, index);
        context.text.DrawCentred(canvas, "0", 12, 11, index);
    } else {
        context.text.DrawCentred(canvas, label, 10, 11, index);
    }
    raster::Fill(canvas, SuitShape(suit, 10, 26, 11), ink);
    // Pips in the box right of the corner index.
    const float bx = 22, by = 10, bw = w - 30, bh = h - 20;
    if (rank == 1) {
        raster::Stroke(canvas, raster::Circle(bx + bw / 2, by + bh / 2, 20), palette::kGold, 2);
        raster::Fill(canvas, SuitShape(suit, bx + bw / 2, by + bh / 2, 28), ink);
        return;
    }
    for (const raster::Point& p : PipPlaces(rank)) {
        raster::Fill(canvas, SuitShape(suit, bx + p.x * bw, by + p.y * bh, 13), ink);
    }
}

// The back: midnight blue with a gilt frame, a crescent moon and stars.
void CardBack(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = F(entry.width), h = F(entry.height);
    const Shape card = CardShape(w, h);
    raster::Fill(canvas, raster::Moved(card, 1, 1.5f), FromRgb(0x000000, 0.4f), 2);
    raster::Fill(canvas, card, FromRgb(0xF4ECD8));
    const Shape field = raster::RoundRect(5, 5, w - 11, h - 11, 5);
    raster::Fill(canvas, field, raster::Paint::Linear({0, 0}, {0, h}, FromRgb(0x3A1A5A), FromRgb(0x1A0A32)));
    // A lattice of fine diagonals.
    for (float d = -h; d < w + h; d += 9) {
        raster::Fill(canvas, raster::Intersect(raster::Line({d, 0}, {d + h, h}, 0.8f), field), FromRgb(0xC89AE0, 0.25f));
        raster::Fill(canvas, raster::Intersect(raster::Line({d, h}, {d + h, 0}, 0.8f), field), FromRgb(0xC89AE0, 0.25f));
    }
    raster::Stroke(canvas, raster::RoundRect(8, 8, w - 17, h - 17, 4), palette::kGold, 1.4f);
    const float cx = w / 2, cy = h / 2;
    raster::Fill(canvas, raster::Circle(cx, cy, 17), FromRgb(0x1A0A32));
    raster::Stroke(canvas, raster::Circle(cx, cy, 17), palette::kGold, 1.5f);
    raster::Fill(canvas, raster::Subtract(raster::Circle(cx - 2, cy, 11), raster::Circle(cx + 4, cy - 3, 10)), FromRgb(0xFFE9A0));
    raster::Fill(canvas, Star(cx + 7, cy + 6, 3.5f, 1.5f), FromRgb(0xFFE9A0));
    for (const auto& [sx, sy] : std::array<std::pair<float, float>, 4>{{{16, 18}, {w - 16, 18}, {16, h - 18}, {w - 16, h - 18}}}) {
        raster::Fill(canvas, Star(sx, sy, 4, 1.6f), palette::kGoldLight);
    }
}

}  // namespace

void AddCasinoLooks(LookTable& looks) {
    looks["dice_table"] = DiceTable;
    looks["reel_face"] = ReelFace;
    looks["table_chip"] = Chip;
    looks["table_button"] = TableButton;
    looks["dark_table"] = DarkTable;
    looks["dark_overlay"] = DarkOverlay;
    looks["name_plate"] = NamePlate;
    looks["card_face_play"] = CardFace;
    looks["card_back"] = CardBack;
}

}  // namespace ui
