// The building sprites of the board: one range of nine frames per land owner
// (unowned, seats 1..4), each frame a small animation (the owner's flag
// waves). Every picture shares one canvas with the plot's front corner at
// the bottom centre, where the game stands the sprite on its board cell.

#include <cmath>
#include <numbers>

#include "tools/generators.h"
#include "tools/sprites.h"
#include "tools/sprites_art.h"

namespace vornbuild {

namespace {

using raster::Colour;
using raster::Point;

// All codes and owners use this one size, and DrawFrame gives the view the same point (48, 99) on
// it each time. Changing either number moves the plot within the picture and with it where the
// sprite sits on its cell.
constexpr int kWidth = 96;
constexpr int kHeight = 120;
// The phases are f / 4, so 0, 0.25, 0.5 and 0.75. Phase 1 is left out because it would look the
// same as 0; four frames of 180 ms make one wave last 720 ms.
constexpr int kFlagFrames = 4;
constexpr uint16_t kFlagDelayMs = 180;

// Measurements of one building in world units. half is half the side of the block, so a wall is 2
// * half wide, and storey is the height of a single floor.
struct Style {
    std::string name;
    Colour walls;
    int floors = 0;
    float storey = 0;
    float half = 0;
};

// A section without "walls" keeps floors, storey and half at zero. That suits the empty plot and
// the fountain, which never look at them, but codes 1 to 7 build their walls from these numbers
// and need the full set. A fractional floor count is cut down to the whole number.
Style ReadStyle(const ArtSection& section, const Palette& palette) {
    Style style;
    style.name = section.Text("name");
    if (section.Has("walls")) {
        style.walls = palette.Building(section.Text("walls"));
        style.floors = static_cast<int>(section.Number("floors"));
        style.storey = section.Number("storey");
        style.half = section.Number("half");
    }
    return style;
}

// Bundles what the drawing functions need for a single frame. It holds references only, so the
// painter, palette, owner and style must outlive it; DrawFrame creates it and uses it up within
// one call.
struct Scene {
    IsoPainter& painter;
    const Palette& palette;
    const OwnerLook& owner;
    const Style& style;
    float phase;  // of the flag's wave, 0..1
};

// No check for an owner is needed, since the unowned look has a roof colour of its own.
Colour RoofOf(const Scene& s) { return s.owner.roof; }

// A gable roof over [x0,x1] x [y0,y1] from wall height z, ridge along x.
void GableRoof(const Scene& s, float x0, float y0, float x1, float y1, float z, float rise, float overhang) {
    // Painted from back to front: the far slope, the gable wall with its attic window, then the
    // near slope, which overlaps them both. The eaves lie one unit below z so that the roof covers
    // the top edge of the walls.
    IsoPainter& p = s.painter;
    const Colour roof = RoofOf(s);
    const float ym = (y0 + y1) / 2, zr = z + rise, o = overhang;
    p.Face({{x0 - o, y0 - o, z - 1}, {x1 + o, y0 - o, z - 1}, {x1 + o, ym, zr}, {x0 - o, ym, zr}},
           raster::Darker(roof, 0.3f), 0.03f);
    // The gable stands on the wall line x1, without the overhang, and its tip ends one unit under
    // the ridge, so that it sits back beneath the roof's edge.
    p.Face({{x1, y0, z}, {x1, y1, z}, {x1, ym, zr - 1}}, ShadedRight(s.style.walls), 0.05f);
    // A round attic window in the gable.
    const Point attic = p.View().At({x1, ym, z + rise * 0.38f});
    raster::Fill(p.Canvas(), raster::Ellipse(attic.x, attic.y, 1.6f, 2.2f), s.palette.window);
    raster::Stroke(p.Canvas(), raster::Ellipse(attic.x, attic.y, 1.6f, 2.2f), raster::WithAlpha(s.palette.ink, 0.8f),
                   0.9f);
    p.Face({{x0 - o, y1 + o, z - 1}, {x1 + o, y1 + o, z - 1}, {x1 + o, ym, zr}, {x0 - o, ym, zr}},
           raster::Lighter(roof, 0.12f), raster::Darker(roof, 0.05f), 0.06f);
    // Courses of tiles parallel to the eave, and the barge board at the gable.
    for (int i = 1; i < 4; ++i) {
        // Walks from the eave (t = 0) to the ridge (t = 1), moving y and height together so that
        // the lines lie on the slope. With a rise of 11 the slope climbs 12 units from z - 1,
        // which puts the courses at z + 2, z + 5 and z + 8.
        const float t = static_cast<float>(i) / 4;
        const float y = y1 + o + (ym - y1 - o) * t, zz = z - 1 + (zr - z + 1) * t;
        p.Seam({x0 - o, y, zz}, {x1 + o, y, zz}, 0.3f, 0.9f);
    }
    p.Seam({x1 + o, y1 + o, z - 1}, {x1 + o, ym, zr}, 0.9f, 1.6f);
    p.Seam({x1 + o, ym, zr}, {x1 + o, y0 - o, z - 1}, 0.9f, 1.6f);
}

// A four-sided roof rising to a point.
void PointedRoof(const Scene& s, float x0, float y0, float x1, float y1, float z, float rise, float overhang,
                 Colour roof) {
    IsoPainter& p = s.painter;
    const float o = overhang;
    const V3 apex{(x0 + x1) / 2, (y0 + y1) / 2, z + rise};
    // The corners go round from the back one: a is at the back, b on the right, c in front and d
    // on the left. The two faces touching a are painted first, because the two touching c have to
    // cover them.
    const V3 a{x0 - o, y0 - o, z}, b{x1 + o, y0 - o, z}, c{x1 + o, y1 + o, z}, d{x0 - o, y1 + o, z};
    p.Face({a, b, apex}, raster::Darker(roof, 0.3f), 0.03f);
    p.Face({d, a, apex}, raster::Darker(roof, 0.3f), 0.03f);
    p.Face({d, c, apex}, raster::Lighter(roof, 0.12f), roof, 0.06f);
    p.Face({c, b, apex}, ShadedRight(roof), raster::Darker(roof, 0.3f), 0.06f);
    const Point tip = p.View().At(apex);
    // The spike rises 5 canvas pixels above the apex, whatever the size of the roof, and the gold
    // ball covers its end.
    raster::Fill(p.Canvas(), raster::Line(tip, {tip.x, tip.y - 5}, 1.2f), s.palette.ink);
    raster::Fill(p.Canvas(), raster::Circle(tip.x, tip.y - 5.5f, 1.6f), s.palette.gold);
}

// A shaft three units square around (x, y). Its lower end is not fitted to a roof slope, so the
// roof has to be painted afterwards to hide it.
void Chimney(const Scene& s, float x, float y, float z0, float z1) {
    s.painter.Box(x - 1.5f, y - 1.5f, x + 1.5f, y + 1.5f, z0, z1, raster::Mix(s.palette.stone, s.palette.soil, 0.4f));
}

// u is the near edge of the opening in wall units, not its middle, and the door starts at ground
// level. The knob sits three quarters across: with u = 2.5 and a width of 4 that is at 5.5.
void Door(const Scene& s, const Wall& wall, float u, float width, float height) {
    IsoPainter& p = s.painter;
    p.Face(wall.Rect(u - 0.6f, 0, u + width + 0.6f, height + 0.6f), s.palette.white, 0, 0.8f);
    p.Face(wall.Rect(u, 0, u + width, height), raster::Lighter(s.palette.door, 0.1f), s.palette.door, 0.05f, 0.8f);
    const Point knob = p.View().At(wall.Point(u + width * 0.75f, height * 0.45f));
    raster::Fill(p.Canvas(), raster::Circle(knob.x, knob.y, 0.7f), s.palette.gold);
}

// An awning over a stretch of wall: stripes of the owner's trim and white.
void Awning(const Scene& s, const Wall& wall, float u0, float u1, float v, float drop, float reach) {
    IsoPainter& p = s.painter;
    // Stripes are about 2.5 units wide and stretched to fill the span exactly. A span of 10 gives
    // 4 stripes, one of 16 gives 6 (6.4 cut down), and a very short one still gets 2, so that both
    // colours appear.
    const int stripes = std::max(2, static_cast<int>((u1 - u0) / 2.5f));
    for (int i = 0; i < stripes; ++i) {
        const float a = u0 + (u1 - u0) * static_cast<float>(i) / stripes;
        const float b = u0 + (u1 - u0) * static_cast<float>(i + 1) / stripes;
        const Colour colour = i % 2 == 0 ? s.owner.trim : s.palette.white;
        V3 top0 = wall.Point(a, v), top1 = wall.Point(b, v);
        // The lower edge hangs drop units below the upper one and is then pushed away from the
        // wall, along x for a right-hand wall and along y for a left-hand one, which makes the
        // cloth slope outwards.
        V3 low0 = wall.Point(a, v - drop), low1 = wall.Point(b, v - drop);
        (wall.right ? low0.x : low0.y) += reach;
        (wall.right ? low1.x : low1.y) += reach;
        p.Face({top0, top1, low1, low0}, wall.right ? ShadedRight(colour) : LitLeft(colour), 0, 0.6f);
    }
}

// Draws codes 1 to 3, which differ only in their style. Walls come first, then openings, chimney
// and roof, each covering part of what came before.
void Cottage(const Scene& s) {
    IsoPainter& p = s.painter;
    const float h = s.style.half, z = s.style.storey * static_cast<float>(s.style.floors);
    // The house is two units shallower in y than it is wide in x. With half = 8 the left wall is
    // 16 units wide and the right wall 14.
    const float x0 = -h, x1 = h, y0 = -h + 1, y1 = h - 1;
    p.GroundShadow(x0, y0, x1, y1, 6, 0.35f);
    const Colour wall = s.style.walls;
    p.Face({{x0, y1, 0}, {x1, y1, 0}, {x1, y1, z}, {x0, y1, z}}, LitLeft(wall), wall);
    p.Face({{x1, y0, 0}, {x1, y1, 0}, {x1, y1, z}, {x1, y0, z}}, ShadedRight(wall), raster::Darker(wall, 0.3f));
    // Timber corner posts and floor beams.
    p.Seam({x1, y1, 0}, {x1, y1, z}, 0.9f, 1.5f);
    // Starts at 1, as there is a beam between floors but none at the ground; a single-storey house
    // gets none. The loop for the upper windows further down works the same way.
    for (int f = 1; f < s.style.floors; ++f) {
        const float zf = s.style.storey * static_cast<float>(f);
        p.Seam({x0, y1, zf}, {x1, y1, zf}, 0.55f, 1.2f);
        p.Seam({x1, y0, zf}, {x1, y1, zf}, 0.55f, 1.2f);
    }
    // A Wall names its side, the plane it lies in and the corner its u is counted from. On the
    // left wall u runs along x from x0, on the right wall along y from y0.
    const Wall left{false, y1, x0};
    const Wall right{true, x1, y0};
    const float storey = s.style.storey;
    // The door keeps at least 4 units of wall above it: a storey of 12 gives a height of 8, while
    // from 13 upwards it stays at 9. The storey therefore has to be taller than 4.
    Door(s, left, 2.5f, 4, std::min(9.0f, storey - 4));
    // These offsets are fixed and do not scale with the house. The last window ends at 14.5 on the
    // left wall and at 14 on the right one, each with frame and sill beyond that, so check them
    // before making half smaller.
    DrawWindow(p, s.palette, left, 10, 4, 14.5f, 8.5f, s.palette.window);
    DrawWindow(p, s.palette, right, 3, 4, 7, 8.5f, s.palette.window);
    DrawWindow(p, s.palette, right, 10, 4, 14, 8.5f, s.palette.window);
    for (int f = 1; f < s.style.floors; ++f) {
        // Window sills start 3 units above the floor line. With a storey of 12 the first upper row
        // runs from 15 to 20, leaving 4 units below the next floor at 24.
        const float base = storey * static_cast<float>(f) + 3;
        DrawWindow(p, s.palette, left, 3, base, 7, base + 5, s.palette.window);
        DrawWindow(p, s.palette, left, 11, base, 15, base + 5, s.palette.window);
        DrawWindow(p, s.palette, right, 3, base, 7, base + 5, s.palette.window);
        DrawWindow(p, s.palette, right, 10, base, 14, base + 5, s.palette.window);
    }
    // A flower box under the ground-floor window.
    p.Face(left.Rect(9.5f, 2.2f, 15, 3.6f), s.palette.timber, 0, 0.7f);
    for (int i = 0; i < 3; ++i) {
        const Point f = p.View().At(left.Point(10.5f + static_cast<float>(i) * 1.9f, 4.0f));
        raster::Fill(p.Canvas(), raster::Circle(f.x, f.y, 0.9f), s.palette.flowers[(i + 2) % 3]);
    }
    // Must come before the roof. It stands behind the ridge, so the roof painted next hides its
    // foot; its top at z + 14 shows 3 units above the ridge at z + 11.
    Chimney(s, x0 + 4, y0 + 3, z, z + 14);
    GableRoof(s, x0, y0, x1, y1, z, 11, 2);
    // The vane needs the finished roof beneath it, and its foot at z + 11 repeats the rise given
    // to GableRoof, so the two numbers have to change together.
    if (s.style.floors >= 3) {
        // The town house carries a weather vane in the owner's colour.
        const Point top = p.View().At({0, 0, z + 11});
        raster::Fill(p.Canvas(), raster::Line(top, {top.x, top.y - 7}, 1.1f), s.palette.ink);
        raster::Fill(p.Canvas(), raster::Polygon({{top.x, top.y - 7}, {top.x + 5, top.y - 5.5f}, {top.x, top.y - 4}}),
                     s.owner.owned ? s.owner.flag : s.palette.gold);
    }
}

// The walls of a square block standing on the plot, with its shadow.
struct Block {
    // Office, Hotel, DepartmentStore and Mall unpack these fields by position, not by name.
    // Swapping h, storey and z here would still compile and would silently mix up the
    // measurements. z is the full height of the walls.
    float h, storey, z;
    Wall left, right;
};

// Lays down the shadow, then the box, and returns the two visible walls with u running from 0 to 2
// * h. Call it before adding windows or doors, which are painted onto these walls.
Block RaiseBlock(const Scene& s, float shadowSpread) {
    const float h = s.style.half, storey = s.style.storey;
    const Block block{h, storey, storey * static_cast<float>(s.style.floors), Wall{false, h, -h}, Wall{true, h, -h}};
    s.painter.GroundShadow(-h, -h, h, h, shadowSpread, 0.4f);
    s.painter.Box(-h, -h, h, h, 0, block.z, s.style.walls);
    return block;
}

void Office(const Scene& s) {
    IsoPainter& p = s.painter;
    const auto [h, storey, z, left, right] = RaiseBlock(s, 8);
    for (int f = 0; f < s.style.floors; ++f) {
        const float v = storey * static_cast<float>(f) + 2.5f;
        for (const Wall& wall : {left, right}) {
            for (int w = 0; w < 4; ++w) {
                // The columns start at 1.5, 6.1, 10.7 and 15.3 and the last ends at 18.5, so the
                // wall must be wider than that. On the ground floor the left wall skips the middle
                // two, leaving 6.1 to 13.9 free for the doors at 6.2 to 13.8.
                const float u = 1.5f + static_cast<float>(w) * 4.6f;
                if (f == 0 && !wall.right && (w == 1 || w == 2)) {
                    continue;  // the entrance
                }
                // Window height follows the storey and ends 2 units below the next floor: with a
                // storey of 10, floor 1 has its windows from 12.5 to 18. A storey has to exceed
                // 4.5 for any glass to remain.
                p.Face(wall.Rect(u, v, u + 3.2f, v + storey - 4.5f), raster::Lighter(s.palette.windowDark, 0.45f),
                       s.palette.windowDark, 0, 0.7f);
            }
        }
        if (f > 0) {
            p.Seam(left.Point(0, storey * static_cast<float>(f)), left.Point(2 * h, storey * static_cast<float>(f)),
                   0.25f);
            p.Seam(right.Point(0, storey * static_cast<float>(f)), right.Point(2 * h, storey * static_cast<float>(f)),
                   0.25f);
        }
    }
    // Glass doors under a band of the owner's colour.
    p.Face(left.Rect(6.2f, 0, 13.8f, 7), raster::Lighter(s.palette.glass, 0.2f), s.palette.glass, 0, 0.8f);
    p.Seam(left.Point(10, 0), left.Point(10, 7), 0.6f, 0.8f);
    p.Face(left.Rect(5, 7, 15, 8.8f), LitLeft(s.owner.trim), 0, 0.8f);
    // Parapet band and a roof-top flag (or a mast while nobody owns it).
    p.Box(-h - 0.5f, -h - 0.5f, h + 0.5f, h + 0.5f, z, z + 2.5f, s.owner.owned ? s.owner.trim : s.palette.stoneDark);
    // This small roof block stands on the band, so its base is the band's top at z + 2.5. The flag
    // or mast uses the same height and is painted after it.
    p.Box(-h + 2, -h + 2, -h + 8, -h + 6, z + 2.5f, z + 6, s.palette.stoneDark);
    if (s.owner.owned) {
        DrawFlag(p, s.palette, {h - 4, -h + 4, z + 2.5f}, 14, s.owner.flag, s.phase);
    } else {
        // The mast does not depend on the phase, which is why the unowned office can be a single
        // still picture.
        const Point base = p.View().At({h - 4, -h + 4, z + 2.5f});
        raster::Fill(p.Canvas(), raster::Line(base, {base.x, base.y - 12}, 1.2f), s.palette.ink);
        raster::Fill(p.Canvas(), raster::Circle(base.x, base.y - 12, 1.5f), raster::FromRgb(0xE04040));
    }
}

void Hotel(const Scene& s) {
    IsoPainter& p = s.painter;
    const auto [h, storey, z, left, right] = RaiseBlock(s, 9);
    // The ground floor is left to the entrance and awnings. With four floors the right wall gets
    // windows on floors 1 to 3, but the left wall only on 1 and 2, because its top floor holds the
    // name board.
    for (int f = 1; f < s.style.floors; ++f) {
        const float v = storey * static_cast<float>(f) + 3;
        for (const Wall& wall : {left, right}) {
            if (!wall.right && f == s.style.floors - 1) {
                continue;  // the name board
            }
            for (int w = 0; w < 3; ++w) {
                const float u = 2 + static_cast<float>(w) * 5.2f;
                p.Face(wall.Rect(u, v, u + 3, v + 5.5f), raster::Lighter(s.palette.window, 0.2f),
                       raster::Darker(s.palette.window, 0.1f), 0, 0.7f);
                p.Seam(wall.Point(u - 0.3f, v - 0.4f), wall.Point(u + 3.3f, v - 0.4f), 0.7f, 1.0f);
            }
        }
    }
    // The entrance: a canopy in the owner's colour over glass doors.
    p.Face(left.Rect(5.5f, 0, 12.5f, 7.5f), raster::Lighter(s.palette.glass, 0.2f), s.palette.glass, 0, 0.8f);
    Awning(s, left, 4, 14, 10, 3, 4);
    Awning(s, right, 1, 17, 10, 3, 3);
    // The name board of the top floor carries its stars.
    const float top = storey * static_cast<float>(s.style.floors - 1);
    p.Face(left.Rect(1.5f, top + 2, 2 * h - 1.5f, top + 8.5f), raster::Lighter(RoofOf(s), 0.1f), RoofOf(s), 0.03f,
           1.0f);
    for (int i = 0; i < 3; ++i) {
        // Only the centre of each star is placed on the wall, at u 4.5, 9 and 13.5. The points are
        // laid out around it on the canvas, so the stars face the viewer and are not slanted with
        // the wall.
        const Point at = p.View().At(left.Point(4.5f + static_cast<float>(i) * 4.5f, top + 5.2f));
        raster::Fill(p.Canvas(), raster::Polygon(StarPoints(at, 2.3f, 0.95f, 5)), s.palette.gold);
    }
    PointedRoof(s, -h, -h, h, h, z, 14, 1.5f, RoofOf(s));
    if (s.owner.owned) {
        // The foot repeats the roof's rise of 14 and adds 5 for the spike, so that the pole
        // continues from the top of the roof. Change it together with the PointedRoof call.
        DrawFlag(p, s.palette, {0, 0, z + 14 + 5}, 10, s.owner.flag, s.phase);
    }
}

void DepartmentStore(const Scene& s) {
    IsoPainter& p = s.painter;
    const auto [h, storey, z, left, right] = RaiseBlock(s, 8);
    for (const Wall& wall : {left, right}) {
        // Shop windows below, rows of small windows above.
        for (int w = 0; w < 3; ++w) {
            // Three shop windows end at 22.5 and the five small ones above at 22.3. The wall must
            // be at least that wide, so half has to be 11.25 or more.
            const float u = 1.5f + static_cast<float>(w) * 7.5f;
            p.Face(wall.Rect(u, 0.5f, u + 6, 7.5f), raster::Lighter(s.palette.window, 0.3f), s.palette.window, 0,
                   0.8f);
        }
        // Goes after the shop windows because its lower edge, at height 7.5 and 3 units out from
        // the wall, hangs in front of their upper part.
        Awning(s, wall, 0.5f, 2 * h - 0.5f, 10.5f, 3, 3);
        for (int f = 1; f < s.style.floors; ++f) {
            const float v = storey * static_cast<float>(f) + 3;
            for (int w = 0; w < 5; ++w) {
                const float u = 1.5f + static_cast<float>(w) * 4.5f;
                p.Face(wall.Rect(u, v, u + 2.8f, v + 5), raster::Lighter(s.palette.glass, 0.3f), s.palette.glass, 0,
                       0.7f);
            }
        }
    }
    // A big sign board on the roof with a shopping bag.
    p.Box(-h - 0.5f, -h - 0.5f, h + 0.5f, h + 0.5f, z, z + 2, s.palette.stoneDark);
    // Not a wall of the building but a free-standing plane across the roof at y = 2, reaching from
    // x = -8 to 8. Its v is still measured from the ground, hence the z in the heights that
    // follow.
    const Wall board{false, 2, -8};
    p.Face(board.Rect(0, z + 2, 16, z + 12), raster::Lighter(RoofOf(s), 0.1f), RoofOf(s), 0.04f, 1.2f);
    // A wrapped parcel with a bow: this is where things are bought.
    const Point gift = p.View().At(board.Point(8, z + 6));
    // From here on the sizes are canvas pixels around one point of the board, so the parcel is
    // drawn upright. The ribbons are filled before the outline, which then closes over their ends,
    // and the two loops of the bow go on top.
    const raster::Shape parcel = raster::RoundRect(gift.x - 4.5f, gift.y - 3, 9, 7, 1);
    raster::Fill(p.Canvas(), parcel, s.palette.white);
    raster::Fill(p.Canvas(), raster::Rect(gift.x - 1, gift.y - 3, 2, 7), s.palette.gold);
    raster::Fill(p.Canvas(), raster::Rect(gift.x - 4.5f, gift.y, 9, 1.5f), s.palette.gold);
    raster::Stroke(p.Canvas(), parcel, raster::WithAlpha(s.palette.ink, 0.8f), 0.8f);
    raster::Fill(p.Canvas(), raster::Ellipse(gift.x - 2, gift.y - 4, 2, 1.3f), s.palette.gold);
    raster::Fill(p.Canvas(), raster::Ellipse(gift.x + 2, gift.y - 4, 2, 1.3f), s.palette.gold);
    if (s.owner.owned) {
        DrawFlag(p, s.palette, {h - 2, -h + 2, z + 2}, 12, s.owner.flag, s.phase);
    }
}

void Mall(const Scene& s) {
    IsoPainter& p = s.painter;
    const auto [h, storey, z, left, right] = RaiseBlock(s, 8);
    for (const Wall& wall : {left, right}) {
        // Arcades on the ground floor, round-topped windows above.
        for (int w = 0; w < 4; ++w) {
            // Arcades begin at 1.5, 7.7, 13.9 and 20.1 and the last ends at 24.3, so half has to
            // be above 12.15.
            const float u = 1.5f + static_cast<float>(w) * 6.2f;
            p.Face(wall.Rect(u, 0, u + 4.2f, 8), raster::Lighter(s.palette.glass, 0.15f),
                   raster::Darker(s.palette.glass, 0.15f), 0, 0.8f);
            // The round top is an ellipse centred over the opening, half of its width of 4.2
            // along, and laid across the upper edge at height 8.
            const Point arch = p.View().At(wall.Point(u + 2.1f, 8));
            raster::Fill(p.Canvas(), raster::Ellipse(arch.x, arch.y, 2.6f, 2.0f), raster::Lighter(s.palette.glass, 0.15f));
            raster::Stroke(p.Canvas(), raster::Ellipse(arch.x, arch.y, 2.6f, 2.0f), raster::WithAlpha(s.palette.ink, 0.7f),
                           0.8f);
            // There is one upper row only, at this fixed height, with no loop over the floors. The
            // style needs a second floor tall enough to hold windows 6 units high that start 3
            // above its base.
            const float v = storey + 3;
            p.Face(wall.Rect(u + 0.6f, v, u + 3.6f, v + 6), raster::Lighter(s.palette.window, 0.25f), s.palette.window,
                   0, 0.7f);
        }
        p.Seam(wall.Point(0, storey), wall.Point(2 * h, storey), 0.7f, 1.4f);
    }
    // A band in the owner's colour and a glass dome on top.
    p.Box(-h - 0.5f, -h - 0.5f, h + 0.5f, h + 0.5f, z, z + 2.5f, s.owner.owned ? s.owner.trim : s.palette.stoneDark);
    const Point centre = p.View().At({0, 0, z + 2.5f});
    const float rx = 15, ry = 7.5f, rise = 15;
    // A flat ellipse forms the round base and the upper half of a tall one forms the vault. The
    // rectangle ends at centre.y and cuts off the lower half, which would otherwise hang 15 pixels
    // below the centre instead of the base's 7.5.
    const raster::Shape dome = raster::Union(
        raster::Ellipse(centre.x, centre.y, rx, ry),
        raster::Intersect(raster::Ellipse(centre.x, centre.y, rx, rise), raster::Rect(centre.x - rx - 1, centre.y - rise - 1, 2 * rx + 2, rise + 1)));
    raster::Fill(p.Canvas(), dome,
                 raster::Paint::Radial({centre.x - 5, centre.y - rise + 4}, 24, raster::Lighter(s.palette.glass, 0.7f),
                                       raster::Darker(s.palette.glass, 0.25f)));
    for (int i = -2; i <= 2; ++i) {
        // The ribs fan out from the top of the dome to offsets of -10, -5, 0, 5 and 10 pixels, all
        // inside its half width of 15.
        const float x = centre.x + static_cast<float>(i) * rx / 3;
        raster::Fill(p.Canvas(), raster::Line({centre.x, centre.y - rise}, {x, centre.y + ry * 0.2f}, 0.8f),
                     raster::WithAlpha(s.palette.ink, 0.35f));
    }
    raster::Stroke(p.Canvas(), dome, raster::WithAlpha(s.palette.ink, 0.9f), 1.0f);
    raster::Fill(p.Canvas(), raster::Circle(centre.x, centre.y - rise - 2, 2), s.palette.gold);
    raster::Stroke(p.Canvas(), raster::Circle(centre.x, centre.y - rise - 2, 2), s.palette.ink, 0.8f);
    if (s.owner.owned) {
        DrawFlag(p, s.palette, {-h, h, z + 2.5f}, 11, s.owner.flag, s.phase);
        // The offset keeps the two flags from waving in step. In the last frame the phase reaches
        // 1.05, which is harmless because the wave repeats after 1.
        DrawFlag(p, s.palette, {h, -h, z + 2.5f}, 11, s.owner.flag, s.phase + 0.3f);
    }
}

void ForSaleSign(const Scene& s) {
    IsoPainter& p = s.painter;
    // Only the foot is a world position; the sign itself is laid out in canvas pixels above it.
    const Point foot = p.View().At({4, 6, 0});
    raster::Canvas& c = p.Canvas();
    raster::Fill(c, raster::Ellipse(foot.x + 2, foot.y, 4, 1.5f), raster::WithAlpha(s.palette.shadow, 0.3f), 2);
    raster::Fill(c, raster::Line(foot, {foot.x, foot.y - 16}, 2.0f), s.palette.timber);
    // The board covers foot.y - 24 to foot.y - 13, which hides the upper end of the post. The
    // coin's centre at foot.y - 18.5 is the middle of that range, so move them together.
    const raster::Shape board = raster::RoundRect(foot.x - 9, foot.y - 24, 18, 11, 2);
    raster::Fill(c, board, raster::Paint::Linear({0, foot.y - 24}, {0, foot.y - 13}, raster::Lighter(s.palette.wallWarm, 0.2f),
                                                 s.palette.wallWarm));
    raster::Stroke(c, board, s.palette.ink, 1.0f);
    // A gold coin: this land can be bought.
    raster::Fill(c, raster::Circle(foot.x, foot.y - 18.5f, 3.6f), s.palette.gold);
    raster::Stroke(c, raster::Circle(foot.x, foot.y - 18.5f, 3.6f), raster::Darker(s.palette.gold, 0.45f), 0.9f);
    raster::Fill(c, raster::Line({foot.x, foot.y - 20.5f}, {foot.x, foot.y - 16.5f}, 1.0f), raster::Darker(s.palette.gold, 0.45f));
}

// The bushes stand towards the back and come first, so that the sign or flag nearer the front can
// overlap them. Nothing here reads the style, as this code has no walls.
void EmptyPlot(const Scene& s) {
    DrawBush(s.painter, s.palette, {-7, -9, 0}, 6, 0);
    DrawBush(s.painter, s.palette, {9, -5, 0}, 5, 2);
    if (s.owner.owned) {
        // Survey pegs and the owner's flag mark a plot bought but not built on.
        for (const V3 peg : {V3{-7, 7, 0}, V3{7, 7, 0}, V3{7, -7, 0}}) {
            const Point base = s.painter.View().At(peg);
            raster::Fill(s.painter.Canvas(), raster::Line(base, {base.x, base.y - 4}, 1.4f), s.palette.timber);
            raster::Fill(s.painter.Canvas(), raster::Circle(base.x, base.y - 4.5f, 1.1f), s.owner.flag);
        }
        DrawFlag(s.painter, s.palette, {2, 2, 0}, 26, s.owner.flag, s.phase);
    } else {
        ForSaleSign(s);
    }
}

// Built in canvas pixels around the plot's centre and painted from the bottom up: basin, water,
// ripples, column, bowl and spray. Only the ripples, the drops and an owner's flag depend on the
// phase.
void Fountain(const Scene& s) {
    IsoPainter& p = s.painter;
    raster::Canvas& c = p.Canvas();
    DrawBush(p, s.palette, {-10, -10, 0}, 6, 2);
    DrawBush(p, s.palette, {11, -9, 0}, 5, 1);
    const Point centre = p.View().At({0, 0, 0});
    const raster::Shape rimOuter = raster::Ellipse(centre.x, centre.y, 20, 10);
    raster::Fill(c, raster::Moved(rimOuter, 2, 1.5f), raster::WithAlpha(s.palette.shadow, 0.3f), 4);
    raster::Fill(c, raster::Moved(rimOuter, 0, -3),
                 raster::Paint::Linear({0, centre.y - 13}, {0, centre.y + 7}, raster::Lighter(s.palette.stone, 0.2f),
                                       s.palette.stoneDark));
    // The front of the basin: the rim's lower part at ground level, joined to the top that was
    // raised by 3 pixels. The outline goes round the union of both, so no line is drawn where they
    // meet.
    raster::Fill(c, raster::Intersect(rimOuter, raster::Rect(centre.x - 21, centre.y - 3, 42, 14)), s.palette.stoneDark);
    raster::Stroke(c, raster::Union(raster::Moved(rimOuter, 0, -3),
                                    raster::Intersect(rimOuter, raster::Rect(centre.x - 21, centre.y - 3, 42, 14))),
                   s.palette.ink, 1.0f);
    const raster::Shape water = raster::Ellipse(centre.x, centre.y - 3, 16.5f, 7.8f);
    raster::Fill(c, water,
                 raster::Paint::Radial({centre.x - 4, centre.y - 6}, 18, raster::Lighter(s.palette.glass, 0.4f),
                                       raster::Darker(s.palette.glass, 0.15f)));
    raster::Stroke(c, water, raster::WithAlpha(s.palette.ink, 0.6f), 0.9f);
    // The column and its spray; the ripples move with the phase.
    for (int ring = 0; ring < 2; ++ring) {
        // The second ring runs half a cycle ahead of the first. At phase 0.75 it has t = 1.25 - 1
        // = 0.25, a width radius of 6.5 and an opacity of 0.525. Rings fade out as t nears 1,
        // which hides the jump back to the start.
        const float t = std::fmod(s.phase + static_cast<float>(ring) * 0.5f, 1.0f);
        raster::Stroke(c, raster::Ellipse(centre.x, centre.y - 3, 4 + t * 10, 2 + t * 5),
                       raster::WithAlpha(s.palette.white, 0.7f * (1 - t)), 0.9f);
    }
    const raster::Shape column = raster::RoundRect(centre.x - 2, centre.y - 18, 4, 16, 1);
    raster::Fill(c, column, raster::Paint::Linear({centre.x - 2, 0}, {centre.x + 2, 0}, s.palette.stone, s.palette.stoneDark));
    raster::Stroke(c, column, s.palette.ink, 0.9f);
    const raster::Shape bowl = raster::Ellipse(centre.x, centre.y - 18, 6, 2.5f);
    raster::Fill(c, bowl, s.owner.owned ? s.owner.trim : s.palette.stone);
    raster::Stroke(c, bowl, s.palette.ink, 0.9f);
    // Water rising from the bowl and falling in four arcs into the basin.
    const Colour water_ = raster::Lighter(s.palette.glass, 0.5f);
    raster::Fill(c, raster::Line({centre.x, centre.y - 19}, {centre.x, centre.y - 27}, 2.0f), raster::WithAlpha(water_, 0.9f));
    for (int jet = 0; jet < 4; ++jet) {
        const float side = jet % 2 == 0 ? -1.0f : 1.0f;
        // Jets 0 and 1 are the wide left and right arcs, 2 and 3 the narrow ones.
        const float reach = jet < 2 ? 9.0f : 5.0f;
        for (int k = 0; k < 7; ++k) {
            // Seven drops are spaced 1/7 apart, and a full cycle moves each by just one space to
            // where the next one began, so the loop has no seam. Drop 2 at phase 0.5 has t = 2.5 /
            // 7, about 0.36, and lies about 3.2 pixels out on a wide arc.
            const float t = std::fmod(static_cast<float>(k) / 7 + s.phase / 7, 1.0f);
            const float x = centre.x + side * t * reach;
            // The square term makes the fall speed up and the sine lifts the middle of the arc. A
            // wide jet starts 27 pixels above the centre, is still 25 above it at t = 0.5 and ends
            // 7 above it.
            const float y = centre.y - 27 + 4 * t * t * (jet < 2 ? 5.0f : 4.0f) - std::sin(t * std::numbers::pi_v<float>) * 3;
            raster::Fill(c, raster::Circle(x, y, 1.0f + 0.3f * t), raster::WithAlpha(jet < 2 ? s.palette.white : water_, 0.95f));
        }
    }
    if (s.owner.owned) {
        DrawFlag(p, s.palette, {-12, 12, 0}, 22, s.owner.flag, s.phase);
    }
}

// Paints one complete picture on a fresh canvas. The plot has to come first, since the building is
// simply painted over it.
raster::Canvas DrawFrame(const Palette& palette, const OwnerLook& owner, const Style& style, int code, float phase) {
    raster::Canvas canvas(kWidth, kHeight);
    IsoPainter painter(canvas, IsoView{{kWidth / 2.0f, kHeight - 21.0f}}, palette.ink);
    // The salt depends on the code alone (code 3 gives 100), not on the phase, so the grass stays
    // still while the flag waves. It is also the same for every owner of that building.
    DrawPlot(painter, palette, owner, static_cast<uint32_t>(code * 31 + 7));
    const Scene scene{painter, palette, owner, style, phase};
    // The numbers are the positions in a range's file list. The fountain is the default case, so
    // any code above 7 would also be drawn as one until it gets a case of its own.
    switch (code) {
        case 0: EmptyPlot(scene); break;
        case 1:
        case 2:
        case 3: Cottage(scene); break;
        case 4: Office(scene); break;
        case 5: Hotel(scene); break;
        case 6: DepartmentStore(scene); break;
        case 7: Mall(scene); break;
        default: Fountain(scene); break;
    }
    return canvas;
}

}  // namespace

// Goes through every owner and every code, draws the frames and writes one package for each pair.
// All text sources are read before the loops, and ReadOwnerLooks must supply at least
// kBuildingRanges looks.
void BuildBuildingSprites(const BuildContext& context) {
    const Palette palette = Palette::Read(context);
    const std::vector<OwnerLook> owners = ReadOwnerLooks(context);
    const ArtSources styles = ArtSources::Read(context.contentDir / "art" / "buildings.txt");
    for (int owner = 0; owner < kBuildingRanges; ++owner) {
        const std::vector<std::string> files = BuildingRangeFiles(owner);
        for (int code = 0; code < kBuildingFrames; ++code) {
            const Style style = ReadStyle(styles.Section("code" + std::to_string(code)), palette);
            const OwnerLook& look = owners[static_cast<size_t>(owner)];
            // Only a flag or the fountain moves; the rest is one still frame.
            const bool moves = look.owned || code == 8;
            std::vector<vxfmt::Picture> frames;
            // Dividing by kFlagFrames rather than by the last index keeps phase 1 out of the loop.
            // A still piece is drawn once, at phase 0, and gets a delay of 0.
            for (int f = 0; f < (moves ? kFlagFrames : 1); ++f) {
                vxfmt::Picture picture = raster::ToAlphaPicture(
                    DrawFrame(palette, look, style, code, static_cast<float>(f) / kFlagFrames),
                    look.name + "_" + std::to_string(code) + "_" + std::to_string(f));
                picture.delayMs = moves ? kFlagDelayMs : 0;
                frames.push_back(std::move(picture));
            }
            // Drops the leading "data\", five characters, because WritePictures already writes
            // below the data folder: "data\build\HOME1000.Ani" becomes "build\HOME1000.Ani". The
            // frames are copied here, not moved, as the empty plot still needs them for its second
            // file.
            WritePictures(context, files[static_cast<size_t>(code)].substr(5), frames);
            if (owner == 0 && code == 0) {
                // The plain empty plot is also written as HOME0000 (owner 0 in
                // the HOME naming), a file no range loads.
                WritePictures(context, "build\\HOME0000.Ani", std::move(frames));
            }
        }
    }
}

}  // namespace vornbuild
