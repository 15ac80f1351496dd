// Portraits of the eight characters: one storybook figure per character,
// drawn whole for the large portrait and cropped to the bust (medium) or the
// head (small) inside a gilt frame.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/ui_draw.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;
using raster::Point;
using raster::Shape;

namespace {

// Draws a character from simple shapes, steered by one row of a table that holds body type, hair,
// headgear and colours. Portrait picks the row and the view, works out a scale and origin, and
// either paints a Figure straight onto the canvas or goes through FramedPortrait, which paints it
// on a separate canvas, clips it to a frame and adds shadow and rim. Within Figure later shapes
// cover earlier ones, so the order of calls is what decides which part lies in front.
enum class Build { Girl, Boy, Knight, Mermaid };
enum class Hair { Long, Bun, Short, Bob, Wavy };
// The eight table rows each use a different value, so the painting code also tests it to tell
// characters apart: Tricorn brings stripes, a sash and an eye patch besides the hat, and Hood
// changes shoes and bodice. A new row that reuses a value inherits all of that.
enum class Extra { Bow, Tricorn, Tiara, Hood, Crown, PrinceCrown, Helmet, Starfish };

// The table fills this by position, so a reordered field silently shifts colours. Some colours
// change role with the build: outfit is steel for the knight and the tail for the mermaid, while
// trim is the apron, the hooded girl's bodice, the shirt stripes or the shells.
struct Character {
    Build build;
    Hair hair;
    Extra extra;
    uint32_t skin, hairColour, eyes, outfit, outfitTrim, accent, backdrop;
};

// Characters 1..8; the colours are theirs everywhere in the game's art.
const Character kCharacters[8] = {
    // 1 long-haired girl: golden hair, blue dress, white apron, black bow
    {Build::Girl, Hair::Long, Extra::Bow, 0xFBE0CA, 0xF2C65E, 0x3C6FB8, 0x5B8FD6, 0xFFFFFF, 0x2A2A3A, 0xBFDDF5},
    // 2 little pirate: brown hair, striped shirt, red sash, black tricorn
    {Build::Boy, Hair::Short, Extra::Tricorn, 0xF3CFAE, 0x6E4122, 0x4A3021, 0xF4F0E6, 0x2E4A7A, 0xC23A3A, 0xF6D9A8},
    // 3 cinders girl: pale gold bun, ice-blue gown, silver tiara
    {Build::Girl, Hair::Bun, Extra::Tiara, 0xFBE3D2, 0xF5DA8A, 0x4A86C8, 0x9CC8F0, 0xE8F4FF, 0x4A7AC8, 0xD8E8FA},
    // 4 red hood: brown bob, red hooded cape, green skirt
    {Build::Girl, Hair::Bob, Extra::Hood, 0xF8D9C0, 0x8A5A32, 0x5A8A3A, 0x3F6A3A, 0xF4EEDD, 0xC8323C, 0xF5CFC8},
    // 5 princess: auburn hair, pink gown, gold crown
    {Build::Girl, Hair::Wavy, Extra::Crown, 0xFBE0CA, 0xA0522D, 0x7A4A9A, 0xF08AB0, 0xFFF0F6, 0xE2B34C, 0xF9D6E4},
    // 6 prince: blond, royal-blue coat, red cape, small crown
    {Build::Boy, Hair::Short, Extra::PrinceCrown, 0xF6D5B8, 0xE8C060, 0x3A6AB0, 0x2F4FA0, 0xF4F0E6, 0xB8283A, 0xD3DDF5},
    // 7 silver knight: steel armour, blue plume
    {Build::Knight, Hair::Short, Extra::Helmet, 0xF3CFAE, 0x7A4A26, 0x3A5A8A, 0xC8CED8, 0x8A92A0, 0x3A6AC8, 0xD6DCE6},
    // 8 mermaid: coral hair, lilac shells, teal tail
    {Build::Mermaid, Hair::Wavy, Extra::Starfish, 0xFBE3D2, 0xE8584A, 0x2A8A8A, 0x2FA89A, 0xC89AE0, 0xF29A3A, 0xBDEBE6},
};

// Paints a character whose design box is 200 x 400 units, mapped by a
// scale and an origin.
class Figure {
public:
    // Holds references to the canvas and the character, so both must outlive the figure. Outlines
    // scale with the drawing but stay at least one pixel wide: a scale of 0.5 would give 0.85 and
    // is raised to 1.
    Figure(raster::Canvas& canvas, const Character& who, float scale, float ox, float oy)
        : canvas_(canvas), who_(who), s_(scale), ox_(ox), oy_(oy), line_(std::max(1.0f, 1.7f * scale)) {}

    // Runs from back to front. Moving Front before Head would put the face over the fringe, and
    // Behind after Body would put capes and long hair over the clothes.
    void Paint() {
        Behind();
        Body();
        Head();
        Front();
    }

private:
    // Converts design units to canvas pixels. The helpers below apply the same mapping to sizes as
    // well, so their callers pass plain design units.
    Point P(float x, float y) const { return {ox_ + x * s_, oy_ + y * s_}; }
    Shape E(float cx, float cy, float rx, float ry) const { return raster::Ellipse(ox_ + cx * s_, oy_ + cy * s_, rx * s_, ry * s_); }
    Shape C(float cx, float cy, float r) const { return E(cx, cy, r, r); }
    Shape R(float x, float y, float w, float h, float r = 0) const {
        return raster::RoundRect(ox_ + x * s_, oy_ + y * s_, w * s_, h * s_, r * s_);
    }
    Shape Poly(std::initializer_list<Point> units) const {
        std::vector<Point> points;
        for (const Point& p : units) points.push_back(P(p.x, p.y));
        return raster::Polygon(points);
    }
    // Takes design units and maps them itself; passing points that already went through P would
    // scale them twice.
    Shape L(Point a, Point b, float width) const { return raster::Line(P(a.x, a.y), P(b.x, b.y), width * s_); }

    // A filled part with a soft top-lit gradient and an ink outline.
    void Ink(const Shape& shape, Colour colour) {
        // The gradient spans this shape's own bounds, so each part is lit from its own top edge
        // whatever its place on the figure. The outline comes after the fill, which would
        // otherwise cover its inner half.
        const raster::Box b = shape.bounds;
        raster::Fill(canvas_, shape,
                     raster::Paint::Linear({0, float(b.y0)}, {0, float(b.y1)}, raster::Lighter(colour, 0.18f), raster::Darker(colour, 0.12f)));
        raster::Stroke(canvas_, shape, raster::Darker(colour, 0.62f), line_);
    }
    void Flat(const Shape& shape, Colour colour) { raster::Fill(canvas_, shape, colour); }

    Colour Skin() const { return FromRgb(who_.skin); }
    Colour HairC() const { return FromRgb(who_.hairColour); }
    Colour Outfit() const { return FromRgb(who_.outfit); }
    Colour Trim() const { return FromRgb(who_.outfitTrim); }
    Colour Accent() const { return FromRgb(who_.accent); }

    void Behind() {
        // Ground shadow, then what hangs behind the body: long hair, capes.
        raster::Fill(canvas_, E(100, 388, 62, 9), FromRgb(0x000000, 0.25f), 6 * s_);
        // Capes go down before the hair, so the hair falls over them.
        if (who_.extra == Extra::PrinceCrown) {
            Ink(Poly({{62, 168}, {138, 168}, {168, 352}, {100, 362}, {32, 352}}), Accent());
        }
        if (who_.extra == Extra::Hood) {
            Ink(Poly({{62, 150}, {138, 150}, {166, 300}, {100, 310}, {34, 300}}), Accent());
            // The back of the hood, slightly larger than the rim that Front adds around the face,
            // so the head sits between the two.
            Ink(E(100, 112, 66, 64), Accent());
        }
        switch (who_.hair) {
            case Hair::Long:
                Ink(raster::Union(E(100, 110, 60, 58), R(42, 110, 116, 150, 40)), HairC());
                break;
            case Hair::Wavy: {
                Shape hair = E(100, 110, 62, 60);
                for (int i = 0; i < 6; ++i) {
                    // Locks alternate in and out: the left ones are centred at x = 48, 58, 48 and
                    // so on, the right ones mirror them at 152, 142, 152, and y runs from 140 to
                    // 270 in steps of 26.
                    const float y = 140 + 26.0f * i;
                    const float wobble = (i % 2 ? 6.0f : -4.0f);
                    hair = raster::Union(hair, E(52 + wobble, y, 20, 18));
                    hair = raster::Union(hair, E(148 - wobble, y, 20, 18));
                }
                hair = raster::Union(hair, R(50, 110, 100, 150, 30));
                // Inked once after all unions, so a single outline runs round the whole mass with
                // no lines between the locks.
                Ink(hair, HairC());
                break;
            }
            case Hair::Bun:
                // The bun spans y = 26 to 74 and the hair behind the head starts at 52, so the
                // second shape hides the bun's lower edge.
                Ink(C(100, 50, 24), HairC());
                Ink(E(100, 108, 58, 56), HairC());
                break;
            case Hair::Bob:
                Ink(raster::Union(E(100, 110, 58, 56), R(46, 110, 108, 56, 22)), HairC());
                break;
            case Hair::Short:
                Ink(E(100, 106, 55, 53), HairC());
                break;
        }
    }

    // Draws both arms as mirror images about x = 100, with shoulders at 70 and 130. The build
    // calls it after the torso, so the arms lie over the clothes.
    void Arms(Colour sleeve, bool bare) {
        for (const float side : {-1.0f, 1.0f}) {
            const Point shoulder{100 + side * 30, 180}, elbow{100 + side * 44, 222}, hand{100 + side * 40, 262};
            // Forearm first, then upper arm, then hand: each later piece covers the round end of
            // the one before at the elbow and wrist.
            Ink(L(elbow, hand, 15), bare ? Skin() : sleeve);
            Ink(L(shoulder, elbow, 17), bare ? Skin() : sleeve);
            Ink(C(hand.x, hand.y + 4, 9), Skin());
        }
    }

    void Body() {
        const Colour outfit = Outfit(), trim = Trim();
        // Runs from y = 150 to 176; the torso, starting at 166, covers its lower end and the face,
        // reaching down to 162, covers the top.
        Ink(R(90, 150, 20, 26), Skin());  // neck
        switch (who_.build) {
            case Build::Girl: {
                // Legs and shoes precede the skirt, whose hem at y = 330 to 340 hides the tops of
                // the legs.
                Ink(R(84, 330, 12, 44, 5), Skin());
                Ink(R(104, 330, 12, 44, 5), Skin());
                Ink(E(88, 376, 13, 7), who_.extra == Extra::Hood ? FromRgb(0x6E4122) : Accent());
                Ink(E(112, 376, 13, 7), who_.extra == Extra::Hood ? FromRgb(0x6E4122) : Accent());
                const Colour skirt = outfit;
                Ink(Poly({{76, 222}, {124, 222}, {160, 330}, {130, 340}, {100, 334}, {70, 340}, {40, 330}}), skirt);
                if (who_.extra == Extra::Bow) {  // the white apron
                    Ink(Poly({{82, 232}, {118, 232}, {132, 318}, {68, 318}}), trim);
                }
                if (who_.extra == Extra::Crown || who_.extra == Extra::Tiara) {  // gown with a lighter underskirt
                    Flat(Poly({{92, 240}, {108, 240}, {126, 334}, {74, 334}}), raster::Lighter(trim, 0.1f));
                    raster::Fill(canvas_, L({44, 330}, {156, 330}, 4), palette::kGold);
                }
                // The hooded girl wears a bodice in the trim colour over a skirt in the outfit
                // colour; the other girls use the outfit colour for both. The sleeves follow the
                // bodice.
                const Colour bodice = who_.extra == Extra::Hood ? trim : outfit;
                Ink(Poly({{72, 166}, {128, 166}, {122, 232}, {78, 232}}), bodice);
                raster::Fill(canvas_, L({78, 228}, {122, 228}, 5), who_.extra == Extra::Hood ? Accent() : raster::Darker(outfit, 0.25f));
                Arms(bodice, false);
                // Puffed sleeves.
                Ink(C(70, 180, 16), bodice);
                Ink(C(130, 180, 16), bodice);
                break;
            }
            case Build::Boy: {
                const Colour trousers = who_.extra == Extra::Tricorn ? FromRgb(0x7A5A3A) : FromRgb(0xF4F0E6);
                // Trousers, boots, then shirt or coat: the boots start at y = 340, above the
                // trouser ends at 346, and the upper garment reaches 264, below the waistband at
                // 256, so no gap shows at either join.
                Ink(Poly({{74, 256}, {126, 256}, {126, 346}, {104, 346}, {100, 292}, {96, 346}, {74, 346}}), trousers);
                Ink(R(70, 340, 28, 40, 7), FromRgb(0x3A2418));
                Ink(R(102, 340, 28, 40, 7), FromRgb(0x3A2418));
                Ink(Poly({{70, 166}, {130, 166}, {128, 264}, {72, 264}}), outfit);
                if (who_.extra == Extra::Tricorn) {
                    // Stripes start at y = 180, 200, 220 and 240. The last reaches 248 and is
                    // partly covered by the sash, which begins at 244 and so must be drawn
                    // afterwards.
                    for (int i = 0; i < 4; ++i) {
                        raster::Fill(canvas_, R(72, 180 + 20.0f * i, 56, 8), trim);
                    }
                    Ink(R(70, 244, 60, 14, 4), Accent());  // sash
                    Ink(Poly({{118, 250}, {132, 286}, {122, 288}, {112, 254}}), Accent());
                } else {
                    for (int i = 0; i < 4; ++i) {
                        Flat(C(100, 186 + 18.0f * i, 3.5f), palette::kGold);
                    }
                    raster::Fill(canvas_, L({72, 248}, {128, 248}, 8), FromRgb(0x3A2418));
                    Flat(R(94, 243, 12, 10, 2), palette::kGold);
                    Ink(E(70, 172, 14, 8), palette::kGold);  // epaulettes
                    Ink(E(130, 172, 14, 8), palette::kGold);
                }
                Arms(outfit, false);
                break;
            }
            case Build::Knight: {
                const Colour steel = outfit, dark = trim;
                Ink(R(74, 256, 52, 40, 6), dark);  // mail skirt
                // Each rectangle is one unit high and only stroked, so it reads as a dark line;
                // the three lie at y = 262, 273 and 284, inside the mail skirt.
                for (int i = 0; i < 3; ++i) raster::Stroke(canvas_, R(74, 262 + 11.0f * i, 52, 1), raster::Darker(dark, 0.3f), line_);
                Ink(R(76, 292, 22, 86, 7), steel);
                Ink(R(102, 292, 22, 86, 7), steel);
                Ink(E(87, 378, 15, 7), dark);
                Ink(E(113, 378, 15, 7), dark);
                Ink(Poly({{68, 166}, {132, 166}, {128, 262}, {72, 262}}), steel);
                raster::Stroke(canvas_, L({100, 172}, {100, 256}, 0.1f), raster::Darker(steel, 0.35f), line_);
                // Star works in canvas pixels, unlike the member helpers, so the centre goes
                // through P and both radii are multiplied by the scale here.
                Ink(Star(P(100, 208).x, P(100, 208).y, 14 * s_, 6 * s_), Accent());
                Arms(steel, false);
                Ink(C(68, 176, 19), steel);
                Ink(C(132, 176, 19), steel);
                break;
            }
            case Build::Mermaid: {
                const Colour tail = outfit;
                // The fin is painted before the tail, whose tip at y = 360 overlaps the fin's
                // upper point at 352 and hides the join.
                Ink(Poly({{60, 372}, {100, 352}, {140, 372}, {146, 392}, {100, 378}, {54, 392}}), raster::Lighter(tail, 0.15f));
                Ink(Poly({{74, 228}, {126, 228}, {132, 270}, {116, 330}, {104, 360}, {96, 360}, {84, 330}, {68, 270}}), tail);
                for (int row = 0; row < 5; ++row) {
                    for (int col = 0; col < 3; ++col) {
                        // Odd rows shift left by half a step to interlock the scales: row 0 has
                        // centres at x = 93, 107 and 121, row 1 at 86, 100 and 114.
                        const float x = 86 + 14.0f * col - (row % 2) * 7 + 7, y = 246 + 20.0f * row;
                        // Intersecting the circle with a box that starts at its centre leaves the
                        // lower half, which gives the scale its rounded edge.
                        raster::Stroke(canvas_, raster::Intersect(C(x, y, 7), R(x - 8, y, 16, 8)), raster::Darker(tail, 0.35f), line_ * 0.8f);
                    }
                }
                // Drawn after the tail so that the skin, down to y = 234, covers the tail's top
                // edge at 228.
                Ink(Poly({{72, 166}, {128, 166}, {126, 234}, {74, 234}}), Skin());
                Ink(C(86, 192, 12), trim);
                Ink(C(114, 192, 12), trim);
                for (int i = 0; i < 7; ++i) Flat(C(76 + 8.0f * i, 168 + (i == 3 ? 6.0f : std::fabs(3.0f - i) * 1.2f), 3), FromRgb(0xFFF6F0));
                Arms(Skin(), true);
                break;
            }
        }
    }

    void Head() {
        const Colour skin = Skin();
        // Ears come first because the face ellipse covers their inner parts.
        Ink(E(52, 120, 8, 11), skin);
        Ink(E(148, 120, 8, 11), skin);
        Ink(E(100, 114, 50, 48), skin);
        // Eyes with two glints.
        const Colour iris = FromRgb(who_.eyes);
        for (const float side : {-1.0f, 1.0f}) {
            const float x = 100 + side * 19;
            // The patch replaces the eye on the right of the picture, and continue also skips its
            // lashes and brow. The strap crosses x = 119 at about y = 117, so it runs through the
            // patch.
            if (who_.extra == Extra::Tricorn && side > 0) {
                Flat(E(x, 120, 11, 10), FromRgb(0x1E1A1E));  // the eye patch
                raster::Fill(canvas_, L({56, 96}, {144, 126}, 2.5f), FromRgb(0x1E1A1E));
                continue;
            }
            // The iris is smaller and set 3 units lower than this dark shape, which leaves a dark
            // band of 6.5 units above it and only 0.5 below, like a shaded upper lid.
            Flat(E(x, 121, 8, 11), raster::Darker(iris, 0.6f));
            Flat(E(x, 124, 6.5f, 7.5f), iris);
            // Both eyes use the same offsets instead of mirrored ones, so the light appears to
            // come from one side.
            Flat(C(x - 2.5f, 116, 3.2f), FromRgb(0xFFFFFF));
            Flat(C(x + 2.5f, 127, 1.6f), FromRgb(0xFFFFFF, 0.9f));
            raster::Fill(canvas_, L({x - 9, 108}, {x + 9, 108}, 3.2f), FromRgb(0x2A1A14));
            if (who_.build == Build::Girl || who_.build == Build::Mermaid) {
                // Multiplying by side turns the lash outwards on either eye.
                raster::Fill(canvas_, L({x + side * 8, 109}, {x + side * 13, 104}, 2.2f), FromRgb(0x2A1A14));
            }
            raster::Fill(canvas_, L({x - 7, 98}, {x + 7, 96 + side * 0.5f}, 2.6f), raster::Darker(HairC(), 0.35f));
        }
        Flat(E(72, 138, 8, 4.5f), FromRgb(0xF08A8A, 0.45f));
        Flat(E(128, 138, 8, 4.5f), FromRgb(0xF08A8A, 0.45f));
        raster::Fill(canvas_, L({99, 129}, {101, 133}, 2.2f), raster::Darker(skin, 0.2f));
        // A small smile.
        for (int i = 0; i < 6; ++i) {
            // Six short chords approximate an arc from 0.5 to 2.66 radians. Canvas y grows
            // downwards, so positive sines put the arc below its centre and the corners of the
            // mouth turn up.
            const float a0 = 0.5f + 0.36f * i, a1 = a0 + 0.36f;
            raster::Fill(canvas_, L({100 + 8 * std::cos(a0), 136 + 6 * std::sin(a0)}, {100 + 8 * std::cos(a1), 136 + 6 * std::sin(a1)}, 2.4f),
                         FromRgb(0x9A3A3A));
        }
    }

    // Paints the hair that lies over the face. It belongs after Head, and before headgear that has
    // to cover it.
    void Fringe() {
        const Colour hair = HairC();
        // The box cuts the ellipse at y = 96, leaving a cap over the upper head and the face clear
        // below.
        const Shape cap = raster::Intersect(E(100, 108, 53, 51), R(0, 0, 200, 96));
        Shape fringe = cap;
        if (who_.hair == Hair::Short) {
            for (int i = 0; i < 5; ++i) {
                const float x = 64 + 18.0f * i;
                // Spikes start at y = 90, above the cap's cut, so the union leaves no gap. Their
                // tips alternate between 106 and 110 for an uneven edge.
                fringe = raster::Union(fringe, Poly({{x - 10, 90}, {x + 10, 90}, {x + 2, 106 + (i % 2) * 4.0f}}));
            }
        } else {
            fringe = raster::Union(fringe, E(76, 96, 18, 12));
            fringe = raster::Union(fringe, E(100, 92, 18, 12));
            fringe = raster::Union(fringe, E(124, 96, 18, 12));
        }
        Ink(fringe, hair);
        // Sheen across the crown.
        raster::Fill(canvas_, raster::Intersect(E(100, 80, 34, 10), cap), raster::WithAlpha(raster::Lighter(hair, 0.6f), 0.55f));
        if (who_.hair == Hair::Long || who_.hair == Hair::Wavy) {
            // These strands reach y = 190, past the shoulder at 180, and lie in front of it
            // because the body is already painted.
            Ink(R(46, 98, 15, 92, 7), hair);
            Ink(R(139, 98, 15, 92, 7), hair);
        }
        if (who_.hair == Hair::Bob) {
            Ink(R(48, 100, 16, 50, 8), hair);
            Ink(R(136, 100, 16, 50, 8), hair);
        }
    }

    void Front() {
        const Colour accent = Accent();
        // The helmet case calls Fringe itself once steel and plume are down; calling it here too
        // would paint the hair twice.
        if (who_.extra != Extra::Helmet) {
            Fringe();
        }
        switch (who_.extra) {
            case Extra::Bow:
                raster::Stroke(canvas_, raster::Intersect(E(100, 108, 52, 50), R(0, 0, 200, 84)), accent, 6 * s_);
                Ink(Poly({{128, 66}, {150, 52}, {152, 78}}), accent);
                Ink(Poly({{128, 66}, {110, 48}, {108, 74}}), accent);
                // The knot comes last to hide the point at (128, 66) where both loops meet.
                Ink(C(129, 66, 6), accent);
                break;
            case Extra::Tricorn:
                Ink(Poly({{36, 84}, {164, 84}, {146, 40}, {100, 24}, {54, 40}}), FromRgb(0x2A2430));
                raster::Fill(canvas_, L({40, 82}, {160, 82}, 4), palette::kGold);
                Flat(C(100, 56, 8), FromRgb(0xF4F0E6));
                Flat(C(97, 55, 1.8f), FromRgb(0x2A2430));
                Flat(C(103, 55, 1.8f), FromRgb(0x2A2430));
                break;
            case Extra::Tiara:
                raster::Stroke(canvas_, raster::Intersect(E(100, 108, 52, 50), R(0, 0, 200, 80)), accent, 5 * s_);
                Ink(Poly({{80, 70}, {88, 52}, {94, 64}, {100, 44}, {106, 64}, {112, 52}, {120, 70}}), FromRgb(0xE4E8F0));
                Flat(C(100, 60, 4), FromRgb(0x7AB8F0));
                break;
            case Extra::Hood:
                // The opening sits 10 units lower than the outer ellipse, so the rim is 16 units
                // thick at the top (y = 50 to 66). At the bottom the cut reaches 178, past the
                // outer edge at 174, which leaves the hood open under the chin.
                Ink(raster::Subtract(E(100, 112, 64, 62), E(100, 122, 54, 56)), accent);
                Ink(Poly({{90, 160}, {100, 168}, {110, 160}, {116, 176}, {100, 170}, {84, 176}}), FromRgb(0xF4EEDD));
                break;
            case Extra::Crown:
            case Extra::PrinceCrown: {
                // Added to y, so a positive lift moves the crown down: the prince's sits 4 units
                // lower than the princess's.
                const float lift = who_.extra == Extra::Crown ? 0.0f : 4.0f;
                Ink(Poly({{70, 72 + lift}, {70, 42 + lift}, {84, 56 + lift}, {100, 34 + lift}, {116, 56 + lift}, {130, 42 + lift}, {130, 72 + lift}}),
                    palette::kGold);
                Flat(C(100, 62 + lift, 5), FromRgb(0xD8343C));
                Flat(C(82, 64 + lift, 3.5f), FromRgb(0x3A8AD8));
                Flat(C(118, 64 + lift, 3.5f), FromRgb(0x3A8AD8));
                break;
            }
            case Extra::Helmet: {
                const Colour steel = Outfit();
                // The cut runs from y = 92 to 172, beyond the shell's lower end at 164, so the
                // helmet is open at the face and below.
                Ink(raster::Subtract(E(100, 104, 58, 60), R(58, 92, 84, 80, 30)), steel);
                Ink(R(94, 40, 12, 56, 4), raster::Lighter(steel, 0.1f));
                Ink(raster::Union(E(120, 38, 30, 14), E(142, 52, 18, 20)), accent);
                Fringe();
                break;
            }
            case Extra::Starfish:
                Ink(Star(P(136, 78).x, P(136, 78).y, 14 * s_, 6 * s_, 0.2f), accent);
                break;
        }
    }

    raster::Canvas& canvas_;
    const Character& who_;
    float s_, ox_, oy_, line_;
};

// Keeps only what lies inside `frame`.
void ClipTo(raster::Canvas& canvas, const Shape& frame) {
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            // The frame's distance is negative inside, and sampling at the pixel centre gives a
            // one-pixel soft edge: -0.5 or less keeps full alpha, 0 keeps half, and 0.5 or more
            // clears it.
            const float coverage = std::clamp(0.5f - frame.distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            raster::Colour c = canvas.Get(x, y);
            // Scaling the existing alpha, not replacing it, leaves pixels that were already
            // transparent as they were.
            c.a *= coverage;
            canvas.Set(x, y, c);
        }
    }
}

void FramedPortrait(raster::Canvas& canvas, const Character& who, const Shape& frame, float scale, float ox, float oy,
                    float rim) {
    // A separate canvas lets the figure be clipped without also cutting away the shadow and rim,
    // which reach beyond the frame.
    raster::Canvas inside(canvas.Width(), canvas.Height());
    const Colour back = FromRgb(who.backdrop);
    raster::Fill(inside, frame, raster::Paint::Radial({canvas.Width() * 0.5f, canvas.Height() * 0.35f}, canvas.Height() * 0.7f,
                                                      raster::Lighter(back, 0.5f), raster::Darker(back, 0.15f)));
    for (int i = 0; i < 6; ++i) {
        // Noise keyed on the character's skin and eye values places the stars, with no random
        // generator involved. Characters 1 and 5 share a skin value and differ here through their
        // eyes.
        const float x = canvas.Width() * raster::ValueNoise(float(i) * 2.7f, 3, 1, who.skin);
        const float y = canvas.Height() * raster::ValueNoise(float(i) * 1.9f, 5, 1, who.eyes);
        raster::Fill(inside, Star(x, y, 2.5f + rim * 0.3f, 1.1f), FromRgb(0xFFFFFF, 0.7f));
    }
    Figure(inside, who, scale, ox, oy).Paint();
    ClipTo(inside, frame);
    // The shadow must lie under the composited picture, and the rim goes on last so that it covers
    // the clipped edge.
    SoftShadow(canvas, frame, 2, 3, 4, 0.5f);
    raster::Composite(canvas, inside, 0, 0);
    GoldRim(canvas, frame, rim);
}

void Portrait(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    // Out-of-range roles are pulled to the nearest character, so 0 becomes 1 and 9 becomes 8, and
    // the index below stays within the table.
    const int role = std::clamp(entry.Number("role", 1), 1, 8);
    const Character& who = kCharacters[role - 1];
    const std::string view = entry.Text("view", "large");
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    if (view == "medium") {
        // Fits 170 design units into the height. The origin puts unit y = 36 at pixel 4; at a
        // height of 170 the scale is 1 and the bottom edge falls at unit 202, just below the
        // shoulders. Subtracting 100 * scale centres the figure's middle axis.
        const float scale = h / 170.0f;
        FramedPortrait(canvas, who, raster::Ellipse(w / 2, h / 2, w / 2 - 5, h / 2 - 5), scale, w / 2 - 100 * scale,
                       4 - 36 * scale, 3.5f);
    } else if (view == "small") {
        // A tighter crop than the medium one: unit y = 32 lands on pixel 2, and at a height of 138
        // the bottom edge is unit 168, a little below the chin at 162.
        const float scale = h / 138.0f;
        FramedPortrait(canvas, who, raster::RoundRect(3, 3, w - 7, h - 7, 10), scale, w / 2 - 100 * scale, 2 - 32 * scale, 2.5f);
    } else {
        // Any view other than medium or small lands here. The smaller ratio keeps the whole figure
        // in view; at 200 x 408 both are 1, the scale is 1.02, unit y = 396 lands 4 pixels above
        // the bottom and unit 0 almost exactly at the top.
        const float scale = std::min(w / 200.0f, (h - 8) / 400.0f) * 1.02f;
        raster::Fill(canvas, raster::Ellipse(w / 2, h * 0.45f, w * 0.46f, h * 0.44f),
                     raster::Paint::Radial({w / 2, h * 0.4f}, w * 0.5f, FromRgb(0xFFF6D8, 0.55f), FromRgb(0xFFF6D8, 0.0f)), 10);
        // Painted directly over the glow, with no frame and no clipping.
        Figure(canvas, who, scale, w / 2 - 100 * scale, h - 4 - 396 * scale).Paint();
    }
}

}  // namespace

// The key is the look name that layout entries must use; PaintEntry throws for a name that is not
// in the table.
void AddPortraitLooks(LookTable& looks) { looks["portrait"] = Portrait; }

}  // namespace ui
