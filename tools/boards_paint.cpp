/*
 * Paints the ground of a board from its design and scatters loose scenery pictures over it.
 * PaintBoard first works out the cells that must stay clear and the pool that fits between them,
 * then paints in layers: ground, cracks, specks, pool, road, scenery. Cracks, specks and scenery
 * draw from one shared Dice, so one more draw in an early layer changes the shared draws after it;
 * the pool has a Dice of its own. Scenery goes into the map as separate pictures, and only its
 * shadows are painted into the ground.
 */
#include "tools/boards_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/raster.h"

namespace vornbuild {

namespace {

using raster::Colour;
using raster::FromRgb;
using raster::Point;

constexpr int kBlockWidth = 640;
constexpr int kBlockHeight = 480;
constexpr float kCellHalfWidth = 32;  // the board's cells are 64 x 32 diamonds
constexpr float kCellHalfHeight = 16;

// The same sequence of numbers at every build, so the boards never change
// unless their designs do.
class Dice {
public:
    // The + 1 lets a start of 0 begin at state 1, because Next can't leave a state of zero.
    explicit Dice(uint32_t start) : state_(start * 2654435761u + 1) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // One of 100000 steps from 0 to 0.99999, so 1 itself does not come up.
    float Unit() { return static_cast<float>(Next() % 100000) / 100000.0f; }
    float Between(float low, float high) { return low + (high - low) * Unit(); }

private:
    uint32_t state_;
};

struct Look {
    Colour groundLight, groundDark, groundDeep;
    Colour roadBed, roadTile, roadEdge;
    Colour pool, poolDeep, shore;
    std::vector<Colour> specks;  // flowers or pebbles strewn on the ground
    int sceneryCount = 0;
};

// The values are matched to the fields of Look by position: three for the ground, three for the
// road, three for the pool, then specks and scenery count. Moving a colour field in Look without
// moving its values here would still compile and swap colours.
Look LookOf(Theme theme) {
    if (theme == Theme::Forest) {
        return {FromRgb(0x8cc45e), FromRgb(0x62a347), FromRgb(0x3f7f3a), FromRgb(0xa98d5f), FromRgb(0xeedfb4),
                FromRgb(0xa88a5a), FromRgb(0x6cc3ea), FromRgb(0x3a8cc8), FromRgb(0xd8cc94),
                {FromRgb(0xf7a8c8), FromRgb(0xfff3b0), FromRgb(0xffffff), FromRgb(0xb7a4f0)}, 300};
    }
    return {FromRgb(0xe6c890), FromRgb(0xcf9f62), FromRgb(0xa9784a), FromRgb(0x9c8f7c), FromRgb(0xd3ccbd),
            FromRgb(0x7f7668), FromRgb(0xf3ead6), FromRgb(0xe0d2b2), FromRgb(0xc9a46e),
            {FromRgb(0x8c7a66), FromRgb(0xb3a48e), FromRgb(0x6e5a48)}, 150};
}

Colour TileColour(LandKind kind, const Look& look) {
    switch (kind) {
        case LandKind::Start: return FromRgb(0xfff4c8);
        case LandKind::GoldLot: return FromRgb(0xf2c14e);
        case LandKind::Lot: return raster::Lighter(look.roadTile, 0.35f);
        case LandKind::Chance: return FromRgb(0x4f8fe0);
        case LandKind::Destiny: return FromRgb(0x9a5fd0);
        case LandKind::Bank: return FromRgb(0x3fa86a);
        case LandKind::CardShop: return FromRgb(0xf08a3a);
        case LandKind::StockMarket: return FromRgb(0x2fb0b8);
        case LandKind::CasinoBeginner:
        case LandKind::CasinoFirst: return FromRgb(0xd8283a);
        case LandKind::CasinoDark: return FromRgb(0x3a2f5a);
    }
    return look.roadTile;
}

raster::Shape Diamond(Point centre, float halfWidth, float halfHeight) {
    return raster::Polygon({{centre.x, centre.y - halfHeight},
                            {centre.x + halfWidth, centre.y},
                            {centre.x, centre.y + halfHeight},
                            {centre.x - halfWidth, centre.y}});
}

// Everything a landscape piece must keep clear of: the road cells and the
// cells beside them that carry buildings and signs.
std::vector<Point> BusyCells(const BoardDesign& board) {
    std::vector<Point> cells;
    const size_t count = board.lands.size();
    for (size_t k = 0; k < count; ++k) {
        const LandDesign& land = board.lands[k];
        const LandDesign& next = board.lands[(k + 1) % count];
        for (int step = 0; step < 3; ++step) {
            // Steps 0, 1 and 2 give the land's own cell and the two road cells towards the next
            // land: from x 100 to 196 they are 100, 132 and 164. The modulo above joins the last
            // land to the first.
            cells.push_back({land.x + (next.x - land.x) * step / 3.0f, land.y + (next.y - land.y) * step / 3.0f});
        }
        cells.push_back({static_cast<float>(land.plotX), static_cast<float>(land.plotY)});
    }
    return cells;
}

// The pool in the middle of the loop (a lake, or a dry salt pan), as large as
// the road around it allows.
struct Pool {
    Point centre;
    float radiusX = 0, radiusY = 0;
    bool Holds(Point p, float margin = 0) const {
        // Inside the ellipse the sum of the squares is below 1. The margin widens the radii half
        // as much down as across, like the 2 to 1 cells: 100 by 50 with margin 90 becomes 190 by
        // 95.
        const float dx = (p.x - centre.x) / (radiusX + margin);
        const float dy = (p.y - centre.y) / (radiusY + margin / 2);
        return dx * dx + dy * dy < 1;
    }
};

Pool FitPool(const BoardDesign& board, const std::vector<Point>& busy) {
    Pool pool;
    for (const LandDesign& land : board.lands) {
        pool.centre.x += land.x;
        pool.centre.y += land.y;
    }
    // ReadBoardDesign refuses a board without lands, so this does not divide by zero.
    pool.centre.x /= static_cast<float>(board.lands.size());
    pool.centre.y /= static_cast<float>(board.lands.size());
    // Tries sizes from large to small and stops at the first that leaves every busy cell outside a
    // margin of 90.
    for (pool.radiusX = 320; pool.radiusX > 60; pool.radiusX -= 10) {
        pool.radiusY = pool.radiusX / 2;
        if (std::none_of(busy.begin(), busy.end(), [&](Point p) { return pool.Holds(p, 90); })) break;
    }
    return pool;
}

void PaintGround(raster::Canvas& canvas, const Look& look, uint32_t salt) {
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const float broad = raster::FractalNoise(static_cast<float>(x), static_cast<float>(y), 220, 3, salt);
            const float fine = raster::ValueNoise(static_cast<float>(x), static_cast<float>(y), 7, salt + 1);
            // The weight is 0 up to a broad value of about 0.22 and 1 from about 0.84, which
            // leaves flat areas at both ends; 0.5 gives 0.45.
            Colour colour = raster::Mix(look.groundLight, look.groundDark, std::clamp(broad * 1.6f - 0.35f, 0.0f, 1.0f));
            if (broad > 0.68f) colour = raster::Mix(colour, look.groundDeep, std::min(1.0f, (broad - 0.68f) * 5));
            colour = raster::Mix(colour, raster::Darker(colour, 0.25f), fine * 0.35f);
            canvas.Set(x, y, colour);
        }
    }
}

void PaintSpecks(raster::Canvas& canvas, const Look& look, const Pool& pool, Dice& dice) {
    // One try for every 900 pixels: a 640 x 480 canvas gets 341. Specks that fall on or near the
    // pool are dropped and not thrown again.
    const int count = canvas.Width() * canvas.Height() / 900;
    for (int i = 0; i < count; ++i) {
        // Braces evaluate from left to right, so x takes the first draw and y the second.
        const Point p{dice.Between(0, static_cast<float>(canvas.Width())), dice.Between(0, static_cast<float>(canvas.Height()))};
        if (pool.Holds(p, 20)) continue;
        const Colour colour = look.specks[dice.Next() % look.specks.size()];
        const float size = dice.Between(1.2f, 2.6f);
        raster::Fill(canvas, raster::Ellipse(p.x, p.y, size, size * 0.75f), colour);
    }
}

void PaintPool(raster::Canvas& canvas, const Look& look, const Pool& pool, Theme theme, uint32_t salt) {
    const Point c = pool.centre;
    // The shore is larger and goes first, so the pool leaves it showing as a rim of 18 across and
    // 10 down.
    raster::Fill(canvas, raster::Ellipse(c.x, c.y, pool.radiusX + 18, pool.radiusY + 10), look.shore, 6);
    raster::Fill(canvas, raster::Ellipse(c.x, c.y, pool.radiusX, pool.radiusY),
                 raster::Paint::Radial(c, pool.radiusX, look.poolDeep, look.pool), 2);
    if (theme == Theme::Forest) {
        // Ripples and a few lily pads.
        for (int i = 1; i <= 3; ++i) {
            raster::Stroke(canvas, raster::Ellipse(c.x - 30 * i, c.y + 8 * i, 40.0f * i, 14.0f * i),
                           raster::WithAlpha(FromRgb(0xffffff), 0.25f), 1.5f);
        }
        // Starts from the salt instead of sharing PaintBoard's dice, so changes to the pool's
        // draws leave the scenery where it is.
        Dice dice(salt);
        for (int i = 0; i < 9; ++i) {
            // Within 0.7 and 0.6 of the radii the centres stay inside the pool, since 0.49 + 0.36
            // = 0.85 is below 1.
            const Point p{c.x + dice.Between(-0.7f, 0.7f) * pool.radiusX, c.y + dice.Between(-0.6f, 0.6f) * pool.radiusY};
            raster::Fill(canvas, raster::Ellipse(p.x, p.y, 9, 5), FromRgb(0x4e9a45));
            raster::Fill(canvas, raster::Circle(p.x + 3, p.y - 2, 2), FromRgb(0xf7a8c8));
        }
    } else {
        // A dry pan: cracked into plates.
        Dice dice(salt);
        for (int i = 0; i < 70; ++i) {
            Point p{c.x + dice.Between(-0.9f, 0.9f) * pool.radiusX, c.y + dice.Between(-0.9f, 0.9f) * pool.radiusY};
            for (int segment = 0; segment < 4; ++segment) {
                const Point q{p.x + dice.Between(-22, 22), p.y + dice.Between(-11, 11)};
                // A start may lie outside, since 0.81 + 0.81 is above 1, and a walk may leave the
                // pool, so a segment is drawn only with both ends inside. The walk goes on past
                // the ones left out and may come back in.
                if (pool.Holds(p) && pool.Holds(q)) {
                    raster::Fill(canvas, raster::Line(p, q, 1.2f), raster::WithAlpha(look.shore, 0.8f));
                }
                p = q;
            }
        }
    }
}

void PaintCracks(raster::Canvas& canvas, const Look& look, Dice& dice) {
    for (int i = 0; i < 160; ++i) {
        Point p{dice.Between(0, static_cast<float>(canvas.Width())), dice.Between(0, static_cast<float>(canvas.Height()))};
        float heading = dice.Between(0, 6.283f);
        for (int segment = 0; segment < 6; ++segment) {
            heading += dice.Between(-0.8f, 0.8f);
            // Half as far down as across, so the cracks lie flat on the ground like the cells.
            const Point q{p.x + std::cos(heading) * 14, p.y + std::sin(heading) * 7};
            raster::Fill(canvas, raster::Line(p, q, 1.1f), raster::WithAlpha(look.groundDeep, 0.55f));
            p = q;
        }
    }
}

// Goes three times round the whole loop: the soft bed, then the plain tiles, then the tiles of the
// lands. In a single pass the bed of the next stretch would paint over tiles already finished.
void PaintRoad(raster::Canvas& canvas, const BoardDesign& board, const Look& look) {
    const size_t count = board.lands.size();
    auto at = [&](size_t k) { return Point{static_cast<float>(board.lands[k % count].x), static_cast<float>(board.lands[k % count].y)}; };
    for (size_t k = 0; k < count; ++k) {
        raster::Fill(canvas, raster::Line(at(k), at(k + 1), 50), raster::WithAlpha(look.roadBed, 0.55f), 6);
    }
    for (size_t k = 0; k < count; ++k) {
        const Point from = at(k), to = at(k + 1);
        // Steps 0 and 3 are the lands themselves and get their tiles in the last pass; 1 and 2 are
        // the road cells that BusyCells also lists.
        for (int step = 1; step < 3; ++step) {
            const Point cell{from.x + (to.x - from.x) * step / 3.0f, from.y + (to.y - from.y) * step / 3.0f};
            const raster::Shape tile = Diamond(cell, kCellHalfWidth - 3, kCellHalfHeight - 1.5f);
            raster::Fill(canvas, tile, look.roadTile);
            raster::Grain(canvas, tile, 3, 0.06f, static_cast<uint32_t>(k * 3 + step));
            raster::Stroke(canvas, tile, look.roadEdge, 1.2f);
        }
    }
    for (size_t k = 0; k < count; ++k) {
        const LandDesign& land = board.lands[k];
        const Point cell = at(k);
        const Colour colour = TileColour(land.kind, look);
        const raster::Shape tile = Diamond(cell, kCellHalfWidth - 2, kCellHalfHeight - 1);
        // Drawn 3 lower and before the tile, so that a dark edge shows below it and gives it
        // thickness.
        raster::Fill(canvas, Diamond({cell.x, cell.y + 3}, kCellHalfWidth - 1, kCellHalfHeight), raster::Darker(colour, 0.45f));
        raster::Fill(canvas, tile, raster::Paint::Linear({cell.x, cell.y - 16}, {cell.x, cell.y + 16},
                                                         raster::Lighter(colour, 0.25f), colour));
        raster::Stroke(canvas, tile, raster::Darker(colour, 0.5f), 1.4f);
        raster::Stroke(canvas, Diamond(cell, kCellHalfWidth - 9, kCellHalfHeight - 4.5f),
                       raster::WithAlpha(raster::Lighter(colour, 0.6f), 0.7f), 1.0f);
    }
}

// A landscape piece drawn on its own canvas, standing on (width / 2, height - 4).
struct Piece {
    raster::Canvas canvas;
    // Half the width of the shadow on the ground, as PlaceScenery uses it as a radius.
    float shadowWidth = 0;
};

Piece RoundTree(Dice& dice) {
    Piece piece{raster::Canvas(64, 84), 22};
    raster::Canvas& c = piece.canvas;
    const Colour leaf = raster::Mix(FromRgb(0x3f8f3a), FromRgb(0x5aa844), dice.Unit());
    const Colour ink = FromRgb(0x24361e);
    // The trunk ends at 80, which is 84 - 4, the standing line. It comes first so the crown covers
    // its top.
    raster::Fill(c, raster::Rect(28, 50, 8, 30), FromRgb(0x7a5232));
    raster::Stroke(c, raster::Rect(28, 50, 8, 30), ink, 1);
    // One united shape, so the outline runs round the whole crown and not through it.
    const raster::Shape crown = raster::Union(raster::Union(raster::Circle(32, 30, 22), raster::Circle(20, 42, 14)),
                                              raster::Circle(44, 42, 14));
    raster::Fill(c, crown, raster::Paint::Radial({26, 22}, 34, raster::Lighter(leaf, 0.3f), raster::Darker(leaf, 0.25f)));
    raster::Grain(c, crown, 3, 0.12f, dice.Next());
    raster::Stroke(c, crown, ink, 1.2f);
    if (dice.Unit() < 0.4f) {  // a few trees bear fruit
        for (int i = 0; i < 5; ++i) {
            raster::Fill(c, raster::Circle(dice.Between(18, 46), dice.Between(22, 46), 2.2f), FromRgb(0xe0453a));
        }
    }
    return piece;
}

Piece PineTree(Dice& dice) {
    Piece piece{raster::Canvas(48, 90), 16};
    raster::Canvas& c = piece.canvas;
    const Colour needle = raster::Mix(FromRgb(0x2f6b3a), FromRgb(0x3d7f45), dice.Unit());
    raster::Fill(c, raster::Rect(21, 66, 6, 20), FromRgb(0x6b4428));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start at 6, 24 and 42 and are 32 tall, so each covers the lowest 14 of the one
        // above. The widest reaches 24 to each side, the full canvas width of 48.
        const float top = 6 + tier * 18.0f, half = 12 + tier * 6.0f;
        const raster::Shape layer = raster::Polygon({{24, top}, {24 + half, top + 32}, {24 - half, top + 32}});
        raster::Fill(c, layer, raster::Paint::Linear({24 - half, top}, {24 + half, top}, raster::Lighter(needle, 0.2f),
                                                     raster::Darker(needle, 0.3f)));
        raster::Stroke(c, layer, FromRgb(0x1d3320), 1.1f);
    }
    return piece;
}

Piece Mushroom(Dice& dice) {
    Piece piece{raster::Canvas(40, 44), 12};
    raster::Canvas& c = piece.canvas;
    const Colour cap = dice.Unit() < 0.5f ? FromRgb(0xd8343a) : FromRgb(0x9a5fd0);
    raster::Fill(c, raster::RoundRect(15, 18, 10, 22, 4), FromRgb(0xf4ead2));
    raster::Stroke(c, raster::RoundRect(15, 18, 10, 22, 4), FromRgb(0x5a4a3a), 1);
    // The ellipse spans 6 to 34 down; cutting it at 22 gives the cap a flat underside.
    const raster::Shape top = raster::Intersect(raster::Ellipse(20, 20, 17, 14), raster::Rect(0, 0, 40, 22));
    raster::Fill(c, top, raster::Paint::Radial({15, 10}, 20, raster::Lighter(cap, 0.25f), cap));
    raster::Stroke(c, top, FromRgb(0x4a1a1a), 1.1f);
    for (int i = 0; i < 4; ++i) raster::Fill(c, raster::Circle(dice.Between(8, 32), dice.Between(9, 18), 2), FromRgb(0xffffff));
    return piece;
}

Piece Cactus(Dice& dice) {
    Piece piece{raster::Canvas(40, 64), 10};
    raster::Canvas& c = piece.canvas;
    const Colour green = raster::Mix(FromRgb(0x5f9a4a), FromRgb(0x7aa85a), dice.Unit());
    // A trunk and two arms, each an upright piece joined to the trunk by a level one; the union
    // gives them a single outline.
    const raster::Shape body = raster::Union(
        raster::RoundRect(15, 8, 10, 52, 5),
        raster::Union(raster::Union(raster::RoundRect(4, 22, 7, 18, 3.5f), raster::RoundRect(4, 34, 14, 7, 3.5f)),
                      raster::Union(raster::RoundRect(29, 16, 7, 16, 3.5f), raster::RoundRect(22, 28, 14, 7, 3.5f))));
    raster::Fill(c, body, raster::Paint::Linear({4, 0}, {36, 0}, raster::Lighter(green, 0.2f), raster::Darker(green, 0.3f)));
    raster::Stroke(c, body, FromRgb(0x2c3d22), 1.1f);
    if (dice.Unit() < 0.5f) raster::Fill(c, raster::Circle(20, 8, 3), FromRgb(0xf7a8c8));
    return piece;
}

Piece DeadTree(Dice& dice) {
    Piece piece{raster::Canvas(56, 70), 14};
    raster::Canvas& c = piece.canvas;
    const Colour bark = FromRgb(0x6e5440);
    raster::Fill(c, raster::Line({28, 66}, {28, 30}, 6), bark);
    for (int i = 0; i < 5; ++i) {
        const Point from{28, dice.Between(26, 46)};
        // Subtracting makes the branches rise, by 10 to 24, and each ends in a thinner twig.
        const Point to{from.x + dice.Between(-24, 24), from.y - dice.Between(10, 24)};
        raster::Fill(c, raster::Line(from, to, 3), bark);
        raster::Fill(c, raster::Line(to, {to.x + dice.Between(-8, 8), to.y - 8}, 1.6f), bark);
    }
    return piece;
}

Piece Rock(Dice& dice) {
    // The size is drawn first because the canvas is made to fit it, with 4 to spare on each side:
    // 30 wide gives 21 high on a canvas of 38 by 29.
    const float w = dice.Between(24, 40), h = w * 0.7f;
    Piece piece{raster::Canvas(static_cast<int>(w) + 8, static_cast<int>(h) + 8), w / 2};
    raster::Canvas& c = piece.canvas;
    const float cx = c.Width() / 2.0f, base = c.Height() - 4.0f;
    const raster::Shape rock = raster::Polygon({{cx - w / 2, base}, {cx - w / 2 + 3, base - h * 0.6f}, {cx - 4, base - h},
                                                {cx + w / 2 - 5, base - h * 0.8f}, {cx + w / 2, base}});
    const Colour stone = raster::Mix(FromRgb(0x9b8e7e), FromRgb(0xb9a58a), dice.Unit());
    raster::Fill(c, rock, raster::Paint::Linear({cx - w / 2, base - h}, {cx + w / 2, base}, raster::Lighter(stone, 0.25f),
                                               raster::Darker(stone, 0.3f)));
    raster::Grain(c, rock, 2.5f, 0.1f, dice.Next());
    raster::Stroke(c, rock, FromRgb(0x4a4036), 1.1f);
    return piece;
}

Piece MakePiece(Theme theme, Dice& dice) {
    // One draw decides, so the limits are running totals: half round trees, 35 percent pines and
    // 15 percent mushrooms in the forest, and 40, 35 and 25 percent rocks, cacti and dead trees on
    // barren ground.
    const float pick = dice.Unit();
    if (theme == Theme::Forest) {
        if (pick < 0.5f) return RoundTree(dice);
        if (pick < 0.85f) return PineTree(dice);
        return Mushroom(dice);
    }
    if (pick < 0.4f) return Rock(dice);
    if (pick < 0.75f) return Cactus(dice);
    return DeadTree(dice);
}

// True when a piece standing on `base` with the given size would hide a
// figure or a building on a busy cell, or stand in one.
bool InTheWay(Point base, int width, int height, const std::vector<Point>& busy) {
    return std::any_of(busy.begin(), busy.end(), [&](Point cell) {
        // A cell claims 110 above it, for what stands there, and 40 below. A 64 x 84 tree on (500,
        // 400) covers 316 to 400 down; for a cell at (560, 450) the distance across is 60, under
        // 72, and those rows meet the cell's 340 to 490, so the tree is refused.
        const bool acrossOverlap = std::abs(cell.x - base.x) < width / 2.0f + 40;
        const bool downOverlap = base.y > cell.y - 110 && base.y - height < cell.y + 40;
        return acrossOverlap && downOverlap;
    });
}

void PlaceScenery(raster::Canvas& ground, vxfmt::Package& scenery, const BoardDesign& board, const Look& look,
                  const Pool& pool, const std::vector<Point>& busy, Dice& dice) {
    std::vector<Point> placed;
    const int maxBottom = ground.Height() - 2;
    // Tries at most 20 times as often as pieces are wanted, 6000 in the forest, so a crowded board
    // ends up with fewer pieces instead of looping on.
    for (int attempt = 0; attempt < look.sceneryCount * 20 && static_cast<int>(placed.size()) < look.sceneryCount; ++attempt) {
        // The piece is made before its place is tested because the test needs its size, so refused
        // pieces use up draws too.
        Piece piece = MakePiece(board.theme, dice);
        const int width = piece.canvas.Width(), height = piece.canvas.Height();
        const Point base{dice.Between(20, ground.Width() - 20.0f), dice.Between(static_cast<float>(height), static_cast<float>(maxBottom))};
        if (pool.Holds(base, 30) || InTheWay(base, width, height, busy)) continue;
        // Distances down count double, so pieces in one row stand at least 44 apart but pieces in
        // one column only 22.
        if (std::any_of(placed.begin(), placed.end(), [&](Point p) { return std::hypot(p.x - base.x, (p.y - base.y) * 2) < 44; })) {
            continue;
        }
        placed.push_back(base);
        raster::Fill(ground, raster::Ellipse(base.x + 4, base.y - 1, piece.shadowWidth, piece.shadowWidth * 0.4f),
                     raster::WithAlpha(FromRgb(0x1a2a10), 0.28f), 5);
        vxfmt::Picture picture = raster::ToKeyedPicture(piece.canvas, "scenery" + std::to_string(placed.size()));
        // Goes from the standing point to the top left corner: a 64 x 84 tree on (500, 400) is
        // placed at (468, 320).
        picture.ownX = static_cast<int32_t>(std::lround(base.x)) - width / 2;
        picture.ownY = static_cast<int32_t>(std::lround(base.y)) - (height - 4);
        scenery.pictures.push_back(std::move(picture));
    }
}

}  // namespace

vxfmt::MapFile PaintBoard(const BoardDesign& board) {
    vxfmt::MapFile map;
    map.blocksAcross = static_cast<uint16_t>(board.blocksAcross);
    map.blocksDown = static_cast<uint16_t>(board.blocksDown);
    map.blockWidth = kBlockWidth;
    map.blockHeight = kBlockHeight;
    const Look look = LookOf(board.theme);
    const uint32_t salt = static_cast<uint32_t>(board.number) * 7919u;
    Dice dice(salt);
    raster::Canvas canvas(map.Width(), map.Height());
    const std::vector<Point> busy = BusyCells(board);
    const Pool pool = FitPool(board, busy);

    PaintGround(canvas, look, salt);
    if (board.theme == Theme::Barren) PaintCracks(canvas, look, dice);
    PaintSpecks(canvas, look, pool, dice);
    PaintPool(canvas, look, pool, board.theme, salt);
    PaintRoad(canvas, board, look);
    // Must run before the copy below, since it still paints shadows on the canvas.
    PlaceScenery(canvas, map.scenery, board, look, pool, busy, dice);

    map.ground.resize(static_cast<size_t>(map.Width()) * map.Height());
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) map.ground[static_cast<size_t>(y) * map.Width() + x] = raster::ToRgb565(canvas.Get(x, y));
    }
    return map;
}

}  // namespace vornbuild
