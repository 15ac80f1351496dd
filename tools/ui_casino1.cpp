// The ring slot machine (cabinet, lamp, bet buttons, digits, start and
// cancel), the casinos' round banners and their rules pages.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tools/ui_draw.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;
using raster::Shape;

namespace {

// The cabinet's picture starts at screen (256, 0); screen positions the game
// uses are moved into it by these.
constexpr float kCabinetX = 256;
constexpr float kCabinetY = 0;
// A cell is 96 by 64 pixels and the ring is five cells wide and five high, so it covers screen x
// 272..752 and y 80..400. The buttons at y 406 start just below it, so a taller cell would run
// into them.
constexpr float kCellW = 96;
constexpr float kCellH = 64;
constexpr float kRingX = 272;
constexpr float kRingY = 80;
// The step from one bet slot to the next. It is 4 more than kButtonSize, which is just the room
// the sockets in SlotMachine need, since each reaches 2 pixels past its button on either side.
constexpr float kSlotPitch = 64;
constexpr float kButtonX = 286;  // the first bet button's left edge on screen
constexpr float kButtonY = 406;
constexpr float kButtonSize = 60;

// The lighter colour is the middle and the deeper one the edge of the face's radial gradient; the
// jackpot window reuses the deeper one for its own edge.
const Colour kVelvet = FromRgb(0x5A1F4A);
const Colour kVelvetDeep = FromRgb(0x2A0C26);

// Reads a list of the entry as whole numbers. The cast cuts towards zero, so 2.9 becomes 2. An
// empty list gives an empty vector, and the loops that walk it then draw nothing.
std::vector<int> Numbers(const LayoutEntry& entry, const std::string& key) {
    std::vector<int> values;
    for (const float n : entry.Numbers(key)) {
        values.push_back(static_cast<int>(n));
    }
    return values;
}

// Splits a text at each '|'. "a||b" gives "a", "" and "b", so a doubled bar leaves an empty row,
// while a bar at the very end adds none and an empty text gives no rows at all.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line, '|');) {
        lines.push_back(line);
    }
    return lines;
}

// Ring cell c (1..16) in screen pixels, as the game places its lamps.
raster::Point CellCorner(int cell) {
    // The two tables walk the ring clockwise from the top left: cells 1..5 along the top, 6..9
    // down the right side, 10..13 back along the bottom and 14..16 up the left. The index is cell
    // - 1, so a caller must stay within 1..16.
    static const int kCol[16] = {0, 1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1, 0, 0, 0, 0};
    static const int kRow[16] = {0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1};
    // Cell 7 has column 4 and row 2, which gives (272 + 4 * 96, 80 + 2 * 64) = (656, 208). This is
    // still a screen position; SlotMachine moves it into the picture.
    return {kRingX + kCellW * static_cast<float>(kCol[cell - 1]), kRingY + kCellH * static_cast<float>(kRow[cell - 1])};
}

// ---- the symbols of the result kinds, centred on (cx, cy), s across ----

void Apple(raster::Canvas& c, float cx, float cy, float s) {
    // Every part is measured in r, so the symbol scales with s as a whole; only the shadow keeps
    // fixed pixel sizes. The body reaches 1.18 r to each side, about 0.9 s in total, and so stays
    // within the width asked for.
    const float r = s * 0.38f;
    // Two overlapping circles are joined before anything is painted, so the shadow and the
    // gradient see one outline and no seam shows where they meet.
    const Shape body = raster::Union(raster::Circle(cx - r * 0.38f, cy + r * 0.1f, r * 0.8f),
                                     raster::Circle(cx + r * 0.38f, cy + r * 0.1f, r * 0.8f));
    SoftShadow(c, body, 1.5f, 2, 2, 0.4f);
    raster::Fill(c, body, raster::Paint::Radial({cx - r * 0.4f, cy - r * 0.3f}, r * 1.5f, FromRgb(0xFF6A5A), FromRgb(0x9E1420)));
    raster::Fill(c, raster::Line({cx, cy - r * 0.6f}, {cx + r * 0.15f, cy - r * 1.15f}, s * 0.06f), FromRgb(0x5A3A1A));
    raster::Fill(c, raster::Ellipse(cx + r * 0.45f, cy - r * 0.95f, r * 0.38f, r * 0.18f), FromRgb(0x4FA03C));
    raster::Fill(c, raster::Ellipse(cx - r * 0.45f, cy - r * 0.2f, r * 0.16f, r * 0.26f), FromRgb(0xFFFFFF, 0.55f));
}

void Mushroom(raster::Canvas& c, float cx, float cy, float s) {
    const float r = s * 0.42f;
    const Shape stem = raster::RoundRect(cx - r * 0.32f, cy - r * 0.1f, r * 0.64f, r * 0.95f, r * 0.2f);
    // Only the part of the ellipse above cy + 0.05 r is kept, which gives the cap its flat
    // underside. The stem starts higher, at cy - 0.1 r, and the cap is filled after it to hide the
    // join.
    const Shape cap = raster::Intersect(raster::Ellipse(cx, cy, r, r * 0.85f), raster::Rect(cx - r, cy - r, 2 * r, r * 1.05f));
    SoftShadow(c, raster::Union(stem, cap), 1.5f, 2, 2, 0.4f);
    raster::Fill(c, stem, raster::Paint::Linear({cx - r, 0}, {cx + r, 0}, FromRgb(0xFFF4DC), FromRgb(0xD8C09A)));
    raster::Fill(c, cap, raster::Paint::Radial({cx - r * 0.3f, cy - r * 0.6f}, r * 1.4f, FromRgb(0xFF5A4A), FromRgb(0xA01828)));
    // The dots are given in units of r from the centre, with negative y upwards. At s = 44, r is
    // 18.48, so the dot (0.55, -0.3) lies about 10.2 pixels right and 5.5 up.
    for (const raster::Point dot : {raster::Point{-0.45f, -0.35f}, {0.1f, -0.62f}, {0.55f, -0.3f}, {-0.05f, -0.2f}}) {
        raster::Fill(c, raster::Circle(cx + dot.x * r, cy + dot.y * r, r * 0.13f), FromRgb(0xFFFFFF));
    }
}

void Bell(raster::Canvas& c, float cx, float cy, float s) {
    const float r = s * 0.4f;
    const Shape bell = raster::Polygon({{cx - r * 0.45f, cy - r * 0.6f}, {cx - r * 0.2f, cy - r * 0.9f}, {cx + r * 0.2f, cy - r * 0.9f},
                                        {cx + r * 0.45f, cy - r * 0.6f}, {cx + r * 0.6f, cy + r * 0.35f}, {cx + r, cy + r * 0.6f},
                                        {cx - r, cy + r * 0.6f}, {cx - r * 0.6f, cy + r * 0.35f}});
    SoftShadow(c, bell, 1.5f, 2, 2, 0.4f);
    raster::Fill(c, bell, raster::Paint::Linear({cx - r, 0}, {cx + r, 0}, FromRgb(0xFFE27A), FromRgb(0xB07A14)));
    raster::Stroke(c, bell, FromRgb(0x7A5010), 1.2f);
    // The clapper spans 0.58 r to 0.98 r below the centre and the bell's lip is at 0.6 r, so
    // nearly all of it hangs free underneath.
    raster::Fill(c, raster::Circle(cx, cy + r * 0.78f, r * 0.2f), FromRgb(0xB07A14));
    raster::Fill(c, raster::Line({cx - r * 0.6f, cy + r * 0.5f}, {cx + r * 0.6f, cy + r * 0.5f}, r * 0.12f), FromRgb(0xFFF2B0));
    raster::Fill(c, raster::Line({cx + r * 0.35f, cy - r * 1.1f}, {cx + r * 0.9f, cy - r * 0.85f}, r * 0.12f), FromRgb(0xD8323A));
}

void Crown(raster::Canvas& c, float cx, float cy, float s) {
    const float r = s * 0.44f;
    const Shape crown = raster::Polygon({{cx - r, cy + r * 0.55f}, {cx - r, cy - r * 0.5f}, {cx - r * 0.5f, cy}, {cx, cy - r * 0.8f},
                                         {cx + r * 0.5f, cy}, {cx + r, cy - r * 0.5f}, {cx + r, cy + r * 0.55f}});
    SoftShadow(c, crown, 1.5f, 2, 2, 0.45f);
    raster::Fill(c, crown, raster::Paint::Linear({0, cy - r}, {0, cy + r}, FromRgb(0xFFF0A0), FromRgb(0xC88A1A)));
    raster::Stroke(c, crown, FromRgb(0x7A5010), 1.2f);
    raster::Fill(c, raster::Rect(cx - r, cy + r * 0.3f, 2 * r, r * 0.25f), FromRgb(0xB07A14));
    raster::Fill(c, raster::Circle(cx, cy + r * 0.1f, r * 0.16f), FromRgb(0xD8283A));
    raster::Fill(c, raster::Circle(cx - r * 0.55f, cy + r * 0.15f, r * 0.1f), FromRgb(0x3A7AD8));
    raster::Fill(c, raster::Circle(cx + r * 0.55f, cy + r * 0.15f, r * 0.1f), FromRgb(0x3A7AD8));
    // The outer points of the crown end at 0.5 r above the centre and the middle one at 0.8 r.
    // Each ball sits 0.05 r higher than its point, hence the separate height for x == 0; the
    // comparison is exact because x comes straight from the literals.
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        raster::Fill(c, raster::Circle(cx + x * r, cy - (x == 0 ? r * 0.85f : r * 0.55f), r * 0.1f), FromRgb(0xFFF6D0));
    }
}

void StarSymbol(raster::Canvas& c, float cx, float cy, float s) {
    const Shape star = Star(cx, cy + s * 0.03f, s * 0.46f, s * 0.2f);
    SoftShadow(c, star, 1.5f, 2, 2, 0.4f);
    raster::Fill(c, star, raster::Paint::Radial({cx - s * 0.1f, cy - s * 0.15f}, s * 0.5f, FromRgb(0xFFFBD0), FromRgb(0xF0A820)));
    raster::Stroke(c, star, FromRgb(0x9A6410), 1.2f);
}

void Gem(raster::Canvas& c, float cx, float cy, float s) {
    const float r = s * 0.42f;
    const Shape gem = raster::Polygon({{cx - r, cy - r * 0.3f}, {cx - r * 0.55f, cy - r * 0.75f}, {cx + r * 0.55f, cy - r * 0.75f},
                                       {cx + r, cy - r * 0.3f}, {cx, cy + r * 0.9f}});
    SoftShadow(c, gem, 1.5f, 2, 2, 0.4f);
    raster::Fill(c, gem, raster::Paint::Linear({cx - r, cy - r}, {cx + r, cy + r}, FromRgb(0x9AF0FF), FromRgb(0x1A5AC8)));
    // The darker triangle covers all of the stone below its widest line at cy - 0.3 r, and the
    // pale one is a glint on the upper left facet. The outline is stroked last so that it covers
    // the edges of both.
    raster::Fill(c, raster::Polygon({{cx - r, cy - r * 0.3f}, {cx + r, cy - r * 0.3f}, {cx, cy + r * 0.9f}}), FromRgb(0x1A3A9A, 0.35f));
    raster::Fill(c, raster::Polygon({{cx - r * 0.55f, cy - r * 0.75f}, {cx - r * 0.1f, cy - r * 0.3f}, {cx - r, cy - r * 0.3f}}),
                 FromRgb(0xFFFFFF, 0.6f));
    raster::Stroke(c, gem, FromRgb(0x0E2A6A), 1.2f);
}

// The one symbol made of lettering, which is why it needs the context for its text drawing while
// the others get by with the canvas.
void LuckySeven(raster::Canvas& c, float cx, float cy, float s, const LookContext& context) {
    TextStyle style;
    style.pixelSize = s * 1.05f;
    // The gradient runs between canvas positions, not positions within the glyph, so its ends have
    // to be worked out from cy. With fixed ends the colours would change with the row the symbol
    // stands in.
    style.fill = raster::Paint::Linear({0, cy - s * 0.4f}, {0, cy + s * 0.4f}, FromRgb(0xFF6A50), FromRgb(0xA0101C));
    // Stroke weight and outline grow with the symbol, about 3.1 at s = 44 and 2.1 at s = 30, so
    // the figure keeps its proportions on the ring and on the smaller buttons.
    style.weight = s / 14.0f;
    style.outline = s / 14.0f;
    style.outlineColour = FromRgb(0xFFE27A);
    style.shadowX = 1.5f;
    style.shadowY = 2;
    style.shadowBlur = 2;
    style.shadowColour = FromRgb(0x000000, 0.5f);
    context.text.DrawCentred(c, "7", cx, cy, style);
}

void WitchHat(raster::Canvas& c, float cx, float cy, float s) {
    const float r = s * 0.46f;
    const Shape brim = raster::Ellipse(cx, cy + r * 0.55f, r, r * 0.22f);
    const Shape cone = raster::Polygon({{cx - r * 0.55f, cy + r * 0.5f}, {cx - r * 0.1f, cy - r * 0.3f}, {cx + r * 0.55f, cy - r * 0.95f},
                                        {cx + r * 0.2f, cy - r * 0.2f}, {cx + r * 0.5f, cy + r * 0.5f}});
    SoftShadow(c, raster::Union(brim, cone), 1.5f, 2, 2, 0.45f);
    raster::Fill(c, brim, FromRgb(0x3A1A4A));
    raster::Fill(c, cone, raster::Paint::Linear({cx - r, 0}, {cx + r, 0}, FromRgb(0x7A3A9A), FromRgb(0x2A0E3A)));
    // The band is a plain rectangle cut by the cone, so its ends follow the slanting sides of the
    // hat; uncut, it would stick out over the brim.
    raster::Fill(c, raster::Intersect(cone, raster::Rect(cx - r, cy + r * 0.22f, 2 * r, r * 0.18f)), FromRgb(0x4FA03C));
    raster::Fill(c, Star(cx - r * 0.05f, cy + r * 0.02f, r * 0.16f, r * 0.07f), FromRgb(0xFFE27A));
}

// Kinds 1..8: apple x5, mushroom x10, bell x10, crown x40 (jackpot), star
// x20, gem x30, lucky seven x50 (jackpot), witch's hat (never pays).
void Symbol(raster::Canvas& c, int kind, float cx, float cy, float s, const LookContext& context) {
    // A kind without a case of its own, 0 or 9 for example, ends in the default and is drawn as
    // the hat, so a place is never left without a symbol.
    switch (kind) {
        case 1: Apple(c, cx, cy, s); break;
        case 2: Mushroom(c, cx, cy, s); break;
        case 3: Bell(c, cx, cy, s); break;
        case 4: Crown(c, cx, cy, s); break;
        case 5: StarSymbol(c, cx, cy, s); break;
        case 6: Gem(c, cx, cy, s); break;
        case 7: LuckySeven(c, cx, cy, s, context); break;
        default: WitchHat(c, cx, cy, s); break;
    }
}

// Picks out the crown and the seven for the gold ring tiles, the yellow odds on the buttons and
// the berry odds in the legend. Its numbers must stay in step with the cases in Symbol.
bool PaysJackpot(int kind) { return kind == 4 || kind == 7; }

TextStyle SmallLabel(float size, Colour fill) {
    TextStyle style;
    style.pixelSize = size;
    style.fill = raster::Paint::Solid(fill);
    style.weight = size / 30.0f;
    style.outline = 1.4f;
    style.outlineColour = FromRgb(0x1A0814, 0.9f);
    return style;
}

// A lamp bulb on the cabinet's rim.
void Bulb(raster::Canvas& c, float x, float y, float r, bool lit) {
    // The halo goes down first, 2.2 times the bulb's radius, and the bulb covers its middle. An
    // unlit bulb keeps a faint halo, 0.12 against 0.35, so the row still reads as lamps.
    raster::Fill(c, raster::Circle(x, y, r * 2.2f), FromRgb(0xFFE27A, lit ? 0.35f : 0.12f), r * 1.5f);
    raster::Fill(c, raster::Circle(x, y, r),
                 raster::Paint::Radial({x - r * 0.3f, y - r * 0.3f}, r, FromRgb(lit ? 0xFFFFF0 : 0xFFE8B0),
                                       FromRgb(lit ? 0xFFC030 : 0xC08A30)));
}

// ---- the cabinet ----

void SlotMachine(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const std::vector<int> kinds = Numbers(entry, "cells");
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    // Use these for screen positions only: X(276) is 20 in the picture. Anything worked out from w
    // and h is already inside the picture and would be shifted twice.
    auto X = [](float screenX) { return screenX - kCabinetX; };
    auto Y = [](float screenY) { return screenY - kCabinetY; };

    // Carved wooden body with a gilded rim and a velvet face.
    const Shape body = raster::RoundRect(2, 2, w - 6, h - 8, 26);
    // What is painted later covers what came before, so the order runs from the shadow through
    // wood, rim and velvet to the fittings. The body stops short of the right and bottom edges to
    // leave the shadow some room.
    SoftShadow(canvas, body, 4, 6, 9, 0.55f);
    FillWood(canvas, body, 311);
    GoldRim(canvas, raster::RoundRect(5, 5, w - 12, h - 14, 23), 3.5f);
    const Shape face = raster::RoundRect(12, 68, w - 26, h - 86, 16);
    raster::Fill(canvas, face, raster::Paint::Radial({w / 2, h * 0.45f}, w * 0.7f, kVelvet, kVelvetDeep));
    raster::Stroke(canvas, face, palette::kGoldDark, 2);
    // A row of bulbs along the top and bottom of the wood.
    for (int i = 0; i < 24; ++i) {
        // Dividing by 23 puts the first of the 24 bulbs at x = 24 and the last at w - 28. The two
        // rows light opposite bulbs, even ones above and odd ones below.
        const float x = 24 + (w - 52) * static_cast<float>(i) / 23.0f;
        Bulb(canvas, x, 64, 3.2f, i % 2 == 0);
        Bulb(canvas, x, h - 14, 3.2f, i % 2 == 1);
    }

    // The top bar: money (in bet units) and the win of the last spin.
    for (const float x : {276.0f, 584.0f}) {
        // Both windows are left blank here; only their captions are part of the picture. The tab
        // is painted after the window because its lower 6..26 overlaps the window's top at y 22.
        DarkInset(canvas, X(x), Y(22), 176, 36, 7);
        // A small tab above the window for its caption.
        raster::Fill(canvas, raster::RoundRect(X(x + 6), Y(6), 46, 20, 6), palette::kNight);
        raster::Stroke(canvas, raster::RoundRect(X(x + 6), Y(6), 46, 20, 6), palette::kGoldDark, 1.2f);
    }
    const TextStyle label = SmallLabel(14, palette::kGoldLight);
    // The captions are centred on the tabs: 276 + 6 + 46 / 2 = 305 and 584 + 29 = 613, at y 6 + 10
    // = 16. These are written out as numbers, so moving a window means changing them too.
    context.text.DrawCentred(canvas, "籌碼", X(305), Y(16), label);
    context.text.DrawCentred(canvas, "贏得", X(613), Y(16), label);
    // The machine's name on a plaque between the two.
    const Shape plaque = raster::RoundRect(X(462), Y(10), 110, 46, 12);
    ButtonPlate(canvas, plaque, ButtonState::Normal, FromRgb(0xA0283A));
    // The text centre (517, 33) is the middle of the plaque. The lettering also takes a y for its
    // shading, half the text size above that centre, 33 - 22 / 2 = 22, so the two have to move
    // together.
    context.text.DrawCentred(canvas, "小瑪麗", X(517), Y(33), GoldLettering(22, Y(22), 1.6f, FromRgb(0x3A0A10)));

    // The ring: a tile per cell with the symbol of its kind.
    for (int cell = 1; cell <= 16 && cell <= static_cast<int>(kinds.size()); ++cell) {
        // The loop stops at 16 for the sake of CellCorner and at the end of the list for this
        // lookup. With ten kinds only cells 1..10 get a tile; entries after the sixteenth are
        // ignored.
        const int kind = kinds[static_cast<size_t>(cell - 1)];
        const raster::Point at = CellCorner(cell);
        const float x = X(at.x), y = Y(at.y);
        const Shape tile = raster::RoundRect(x + 4, y + 4, kCellW - 8, kCellH - 8, 10);
        // The cream pair is the default; jackpot kinds turn gold and the hat a dull purple, so
        // winning and losing cells differ even before the symbol is made out.
        Colour inner = FromRgb(0xFFF6E0), outer = FromRgb(0xE0C8A0);
        if (PaysJackpot(kind)) {
            inner = FromRgb(0xFFF4B0);
            outer = FromRgb(0xE8B040);
        } else if (kind == 8) {
            inner = FromRgb(0x8A6A9A);
            outer = FromRgb(0x3A2448);
        }
        SoftShadow(canvas, tile, 1, 2, 3, 0.5f);
        raster::Fill(canvas, tile, raster::Paint::Radial({x + kCellW / 2, y + kCellH / 2}, kCellW * 0.55f, inner, outer));
        raster::Stroke(canvas, tile, palette::kGoldDark, 1.6f);
        Symbol(canvas, kind, x + kCellW / 2, y + kCellH / 2, 44, context);
    }

    // The jackpot window in the middle of the ring.
    const Shape centre = raster::RoundRect(X(380), Y(156), 264, 168, 18);
    // The window leaves 12 pixels free on every side of the ring's hole, which is x 368..656 and y
    // 144..336. Its centre (512, 240) is also the centre of the ring.
    raster::Fill(canvas, centre, raster::Paint::Radial({X(512), Y(240)}, 170, FromRgb(0x7A2A68), kVelvetDeep));
    GoldRim(canvas, centre, 2.5f);
    // The last two arguments are signs that mirror the ornament, so one drawing serves all four
    // corners. Each sits 14 pixels in from its corner.
    GoldFlourish(canvas, X(394), Y(170), 18, 1, 1);
    GoldFlourish(canvas, X(630), Y(170), 18, -1, 1);
    GoldFlourish(canvas, X(394), Y(310), 18, 1, -1);
    GoldFlourish(canvas, X(630), Y(310), 18, -1, -1);
    context.text.DrawCentred(canvas, "彩金", X(512), Y(196), GoldLettering(30, Y(181), 2, FromRgb(0x3A0A10)));
    for (const float dx : {-70.0f, 70.0f}) {
        raster::Fill(canvas, Star(X(512) + dx, Y(196), 9, 4), palette::kGoldLight);
    }
    DarkInset(canvas, X(426), Y(222), 176, 40, 8);
    context.text.DrawCentred(canvas, "押中皇冠或幸運七  滿 2000 全拿", X(512), Y(290), SmallLabel(13, FromRgb(0xFFE8F0)));

    // The bet row: a socket for each button and a pocket for its two digits.
    for (int s = 0; s < 7; ++s) {
        const float bx = X(kButtonX + kSlotPitch * static_cast<float>(s)), by = Y(kButtonY);
        // With its margin of 2 a socket is 64 wide, exactly the slot pitch, so neighbours touch
        // without overlapping.
        raster::Fill(canvas, raster::RoundRect(bx - 2, by - 2, kButtonSize + 4, kButtonSize + 4, 14), FromRgb(0x12040E, 0.7f));
        raster::Stroke(canvas, raster::RoundRect(bx - 2, by - 2, kButtonSize + 4, kButtonSize + 4, 14), palette::kGoldDark, 1.2f);
        DarkInset(canvas, X(292 + kSlotPitch * static_cast<float>(s)), Y(470), 52, 32, 6);
    }
}

// Each slot's symbol and odds, over its button.
void SlotOverlay(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const std::vector<int> kinds = Numbers(entry, "slots");
    const std::vector<int> odds = Numbers(entry, "odds");
    // The two lists are read side by side and the shorter one decides: seven kinds with five odds
    // give five labelled slots.
    for (size_t s = 0; s < kinds.size() && s < odds.size(); ++s) {
        // The same move from screen to cabinet picture as in SlotMachine, so this picture has to
        // be placed at the cabinet's corner. Slot 2 has its centre at 286 + 128 + 30 - 256 = 188.
        const float cx = kButtonX + kSlotPitch * static_cast<float>(s) + kButtonSize / 2 - kCabinetX;
        Symbol(canvas, kinds[s], cx, kButtonY + 22 - kCabinetY, 30, context);
        context.text.DrawCentred(canvas, "x" + std::to_string(odds[s]), cx, kButtonY + 49 - kCabinetY,
                                 SmallLabel(15, PaysJackpot(kinds[s]) ? FromRgb(0xFFE27A) : FromRgb(0xFFFFFF)));
    }
}

// A glowing frame round a cell; the game tints it as it runs.
void SlotLamp(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const Shape frame = raster::RoundRect(3, 3, w - 6, h - 6, 11);
    raster::Fill(canvas, frame, FromRgb(0xFFFFE0, 0.22f));
    // The wide translucent stroke is the glow and the narrow opaque one the frame itself. Painted
    // the other way round, the glow would veil the sharp line.
    raster::Stroke(canvas, frame, FromRgb(0xFFFFF0, 0.55f), 9);
    raster::Stroke(canvas, frame, FromRgb(0xFFFFFF), 4);
    for (int i = 0; i < 4; ++i) {
        // The remainder of i picks left or right and its half picks top or bottom, so 0 to 3 give
        // top left, top right, bottom left and bottom right.
        const float x = i % 2 == 0 ? 7.0f : w - 7, y = i < 2 ? 7.0f : h - 7;
        raster::Fill(canvas, Star(x, y, 7, 2.5f), FromRgb(0xFFFFFF));
    }
}

// A round gem-like push button; symbol and odds come from the overlay.
void SlotBetButton(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const Shape plate = raster::RoundRect(2, 2, w - 4, h - 4, 13);
    // The gradient's bright spot lies up and to the left of the middle, in line with the white
    // glint below, so both suggest the same light.
    raster::Fill(canvas, plate, raster::Paint::Radial({w * 0.4f, h * 0.35f}, w * 0.7f, FromRgb(0xFFF4DC), FromRgb(0xC8A070)));
    GoldRim(canvas, raster::RoundRect(3, 3, w - 6, h - 6, 12), 2.5f);
    raster::Fill(canvas, raster::Ellipse(w * 0.38f, h * 0.2f, w * 0.25f, h * 0.07f), FromRgb(0xFFFFFF, 0.55f));
}

void SlotDigit(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    TextStyle style;
    // Size and gradient are fixed in pixels and only the centre follows the entry, so a digit
    // picture of another height needs new values here.
    style.pixelSize = 27;
    style.fill = raster::Paint::Linear({0, 2}, {0, 26}, FromRgb(0xFFFFF4), FromRgb(0xFFD8A0));
    style.weight = 1.1f;
    style.outline = 1.3f;
    style.outlineColour = FromRgb(0x3A0A10);
    context.text.DrawCentred(canvas, std::to_string(entry.Number("digit")), static_cast<float>(entry.width) / 2,
                             static_cast<float>(entry.height) / 2, style);
}

void GambleButton(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const ButtonState state = ButtonStateOf(entry);
    // Any face other than "red", a missing or misspelt one included, comes out green.
    const Colour face = entry.Text("face") == "red" ? FromRgb(0xB8323A) : FromRgb(0x3F8A3A);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    ButtonPlate(canvas, raster::RoundRect(3, 3, w - 8, h - 9, 18), state, face);
    // A pressed button moves its caption 1.5 pixels right and down, so the words appear to sink
    // with the plate.
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    context.text.DrawCentred(canvas, entry.Text("text"), (w - 5) / 2 + press, (h - 6) / 2 + press,
                             GoldLettering(26, (h - 6) / 2 - 13, 2, FromRgb(0x24140A)));
}

// ---- round banners and rules pages ----

void RoundBanner(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const int round = entry.Number("round", 1);
    raster::Fill(canvas, raster::Rect(0, 0, w, h),
                 raster::Paint::Linear({0, 0}, {0, h}, FromRgb(0x1A0618), FromRgb(0x1A0618)));
    // The ellipse reaches past all four edges of the banner, so no outline shows, only a glow
    // fading from the middle over the flat dark ground.
    raster::Fill(canvas, raster::Ellipse(w / 2, h / 2, w * 0.55f, h * 0.7f), FromRgb(0x7A2A68), 60);
    // Sparkles scattered over the velvet, a little different each round.
    for (int i = 0; i < 40; ++i) {
        // The round is part of the seeds for x and y but not of the one for the size, so star i
        // keeps its size in every round and only changes its place.
        const float x = raster::ValueNoise(static_cast<float>(i) * 7.3f, 1, 1, 17u + static_cast<uint32_t>(round)) * w;
        const float y = raster::ValueNoise(static_cast<float>(i) * 5.1f, 3, 1, 29u + static_cast<uint32_t>(round)) * h;
        const float r = 2 + 5 * raster::ValueNoise(static_cast<float>(i), 9, 1, 3);
        // The radius runs from 2 to 7 and the opacity follows it from 0.35 to 0.85; a star of
        // radius 4.5 gets 0.6. Larger stars are therefore brighter too.
        raster::Fill(canvas, Star(x, y, r, r * 0.35f), FromRgb(0xFFEDA6, 0.35f + 0.5f * (r - 2) / 5));
    }
    for (const float y : {10.0f, h - 16}) {
        // The bar starts 10 pixels outside the picture and ends 10 beyond it, so its short sides
        // are cut off and it looks like an unbroken strip.
        GoldRim(canvas, raster::Rect(-10, y, w + 20, 6), 3);
    }
    for (int i = 0; i < 20; ++i) {
        const float x = 20 + (w - 40) * static_cast<float>(i) / 19.0f;
        // Adding the round swaps lit and unlit bulbs from one round to the next: in round 1 the
        // first top bulb is dark, in round 2 it is lit. The bottom row is always the opposite.
        Bulb(canvas, x, 30, 3.5f, (i + round) % 2 == 0);
        Bulb(canvas, x, h - 34, 3.5f, (i + round) % 2 == 1);
    }
    GoldFlourish(canvas, 150, h / 2 - 26, 40, 1, 1);
    GoldFlourish(canvas, w - 150, h / 2 - 26, 40, -1, 1);
    TextStyle words = GoldLettering(68, h / 2 - 50, 3, FromRgb(0x3A0A10));
    words.shadowX = 3;
    words.shadowY = 4;
    words.shadowBlur = 5;
    words.shadowColour = FromRgb(0x000000, 0.7f);
    context.text.DrawCentred(canvas, entry.Text("words"), w / 2, h / 2 - 12, words);
    context.text.DrawCentred(canvas, "ROUND " + std::to_string(round), w / 2, h / 2 + 40,
                             SmallLabel(24, FromRgb(0xFFE8F0)));
}

// The slot machine's symbols with their odds, in a row across the page.
void SlotLegend(raster::Canvas& canvas, float y, float w, const LookContext& context) {
    const int kinds[8] = {7, 6, 5, 4, 3, 2, 1, 8};
    // Matched to kinds by position, so both arrays must be reordered together. These odds are
    // fixed text, while SlotOverlay takes its odds from the layout entry; a change there has to be
    // repeated here.
    const char* const odds[8] = {"x50", "x30", "x20", "x40", "x10", "x10", "x5", "不中"};
    for (int i = 0; i < 8; ++i) {
        // The columns run from 70 to w - 70. The tiles are 60 wide, so they stay apart only while
        // (w - 140) / 7 is above 60, that is for w above 560.
        const float cx = 70 + (w - 140) * static_cast<float>(i) / 7.0f;
        raster::Fill(canvas, raster::RoundRect(cx - 30, y - 26, 60, 70, 10), FromRgb(0x5A3A1A, 0.12f));
        Symbol(canvas, kinds[i], cx, y, 40, context);
        TextStyle style;
        style.pixelSize = 17;
        style.weight = 0.7f;
        style.fill = raster::Paint::Solid(PaysJackpot(kinds[i]) ? palette::kBerry : palette::kInk);
        context.text.DrawCentred(canvas, odds[i], cx, y + 32, style);
    }
}

void CasinoHelp(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    // From here on w and h are the right and bottom edges of the page, not the size of the
    // picture; the 6 and 8 pixels taken off leave room for the shadow.
    const float w = static_cast<float>(entry.width) - 6, h = static_cast<float>(entry.height) - 8;
    const Shape page = raster::RoundRect(3, 3, w - 3, h - 3, 18);
    SoftShadow(canvas, page, 3, 5, 8, 0.55f);
    FillParchment(canvas, page, 131);
    GoldRim(canvas, raster::RoundRect(9, 9, w - 15, h - 15, 14), 3);
    raster::Stroke(canvas, raster::RoundRect(18, 18, w - 33, h - 33, 10), FromRgb(0x8E5E1A, 0.6f), 1.2f);
    GoldFlourish(canvas, 30, 30, 26, 1, 1);
    GoldFlourish(canvas, w - 30, 30, 26, -1, 1);
    GoldFlourish(canvas, 30, h - 30, 26, 1, -1);
    GoldFlourish(canvas, w - 30, h - 30, 26, -1, -1);

    // The title on a red ribbon.
    const Shape ribbon = raster::Polygon({{w / 2 - 150, 24}, {w / 2 + 150, 24}, {w / 2 + 130, 48}, {w / 2 + 150, 72},
                                          {w / 2 - 150, 72}, {w / 2 - 130, 48}});
    SoftShadow(canvas, ribbon, 2, 3, 4, 0.4f);
    // The ribbon's ends are notched 20 pixels inwards at y 48, halfway between its top at 24 and
    // its bottom at 72, and the title is centred on that same height.
    raster::Fill(canvas, ribbon, raster::Paint::Linear({0, 24}, {0, 72}, FromRgb(0xC8404A), FromRgb(0x7E1E2A)));
    raster::Stroke(canvas, ribbon, palette::kGoldDark, 1.5f);
    context.text.DrawCentred(canvas, entry.Text("title") + " 遊戲說明", w / 2, 48, GoldLettering(28, 34, 2, FromRgb(0x3A0A10)));

    TextStyle body;
    body.pixelSize = 19;
    body.fill = raster::Paint::Solid(palette::kInk);
    body.weight = 0.5f;
    float y = 96;
    for (const std::string& line : Lines(entry.Text("lines"))) {
        // Each piece between bars takes one row of 34 pixels and is not wrapped, so the line
        // breaks must already be in the text. Three rows start at 96, 130 and 164 and leave y at
        // 198.
        raster::Fill(canvas, Star(42, y + 10, 6, 2.5f), FromRgb(0xB8323A));
        context.text.Draw(canvas, line, 56, y, body);
        y += 34;
    }
    // This has to follow the loop, since y then lies below the last rule. After three rows the
    // symbols are centred at 222 and their tiles span 196..266.
    if (entry.Text("legend") == "slot") {
        SlotLegend(canvas, y + 24, w, context);
    }
    // Room for the game's click marker in the bottom-right corner.
    context.text.Draw(canvas, "按一下繼續", w - 170, h - 40, SmallLabel(16, FromRgb(0xFFFFFF)));
}

}  // namespace

// Registers the painters that share the signature of canvas, entry and context, which is why some
// accept a context they do not use. SlotLegend and the symbols take other arguments and are
// reached only through these. The keys differ from those AddCasinoLooks sets, so neither
// overwrites the other in a shared table.
void AddCasino1Looks(LookTable& looks) {
    looks["slot_machine"] = SlotMachine;
    looks["slot_overlay"] = SlotOverlay;
    looks["slot_lamp"] = SlotLamp;
    looks["slot_bet_button"] = SlotBetButton;
    looks["slot_digit"] = SlotDigit;
    looks["gamble_button"] = GambleButton;
    looks["round_banner"] = RoundBanner;
    looks["casino_help"] = CasinoHelp;
}

}  // namespace ui
