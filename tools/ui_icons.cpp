/*
 * Paints small pictograms out of filled and stroked shapes, keeping no state between calls.
 * PaintIcon maps a 32-unit design square onto the requested centre and size, then builds the
 * chosen picture from back to front, so the order of the calls within a case decides what covers
 * what. Inked gives a shape its fill and dark rim, and the die icon hands its pips to
 * PaintDiePips, which other painters can call on their own.
 */
#include "tools/ui_icons.h"

#include <algorithm>
#include <cmath>

#include "tools/ui_draw.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;
using raster::Point;

namespace {

// Float version of pi, used for the gear teeth, the octagon and the chip's edge marks.
constexpr float kPi = 3.14159265f;

// Fill with a darker rim: the inked storybook line.
void Inked(raster::Canvas& canvas, const raster::Shape& shape, Colour colour, float line) {
    raster::Fill(canvas, shape, colour);
    // Stroked after the fill so the rim stays on top, in a shade taken from the fill colour.
    raster::Stroke(canvas, shape, raster::Darker(colour, 0.6f), line);
}

}  // namespace

void PaintDiePips(raster::Canvas& canvas, float cx, float cy, float half, int pips, Colour pip) {
    // Keeps the count a valid index into the tables below: a negative count paints nothing and
    // anything above 6 paints six pips.
    pips = std::clamp(pips, 0, 6);
    // Both scale with the face: for half = 11 the pips sit 5.5 from the centre lines with a radius
    // of 1.87.
    const float o = half * 0.5f, r = half * 0.17f;
    // Spot 0 is the centre, 1 and 2 one diagonal, 3 and 4 the other, 5 and 6 the middles of the
    // left and right sides.
    const Point spots[7] = {{0, 0}, {-o, -o}, {o, o}, {o, -o}, {-o, o}, {-o, 0}, {o, 0}};
    // Row n lists the spots for n pips: 3 uses 0, 1, 2, the centre plus one diagonal. Short rows
    // are padded with zeros, which would mean the centre spot, so the loop must stop at kCount.
    static const int kUse[7][7] = {{}, {0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}};
    static const int kCount[7] = {0, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < kCount[pips]; ++i) {
        const Point s = spots[kUse[pips][i]];
        // A lone pip is drawn half as large again.
        raster::Fill(canvas, raster::Circle(cx + s.x, cy + s.y, pips == 1 ? r * 1.5f : r), pip);
    }
}

void PaintIcon(raster::Canvas& canvas, Icon icon, float cx, float cy, float size, Colour tint) {
    const float u = size / 32.0f;  // icons are designed on a 32-unit square
    // Turns a design point into a canvas point: at size 16, u is 0.5 and x = 4 lands 6 pixels left
    // of cx. It converts positions only, so widths, radii and line thicknesses must be multiplied
    // by u separately.
    auto P = [=](float x, float y) { return Point{cx + (x - 16) * u, cy + (y - 16) * u}; };
    // Never thinner than one pixel: at size 16 the scaled width would be 0.65, and at 64 it is
    // 2.6.
    const float line = std::max(1.0f, 1.3f * u);
    const Colour cream = FromRgb(0xFFF6DC);
    switch (icon) {
        case Icon::Chart: {
            raster::Fill(canvas, raster::RoundRect(P(4, 4).x, P(4, 4).y, 24 * u, 24 * u, 3 * u), cream);
            const float bars[4] = {8, 13, 10, 18};
            for (int i = 0; i < 4; ++i) {
                // The bars stand on y = 26, so the top is 26 minus the height: the last one, 18
                // high, starts at 8.
                const Point a = P(7 + i * 5.5f, 26 - bars[i]);
                raster::Fill(canvas, raster::Rect(a.x, a.y, 4 * u, bars[i] * u), i % 2 ? FromRgb(0x3F8F4A) : FromRgb(0xC4453C));
            }
            // The trend line comes after the bars so that it runs over them.
            raster::Fill(canvas, raster::Line(P(6, 20), P(13, 13), 2 * u), FromRgb(0x8E5E1A));
            raster::Fill(canvas, raster::Line(P(13, 13), P(18, 16), 2 * u), FromRgb(0x8E5E1A));
            raster::Fill(canvas, raster::Line(P(18, 16), P(26, 6), 2 * u), FromRgb(0x8E5E1A));
            break;
        }
        case Icon::People: {
            const Colour a = FromRgb(0xE8A05A), b = FromRgb(0x6FA8DC);
            // The rear figure is painted first and the front one overlaps it; within each, the
            // head follows the body so it covers the shoulders.
            Inked(canvas, raster::Ellipse(P(21, 24).x, P(21, 24).y, 8 * u, 6 * u), b, line);
            Inked(canvas, raster::Circle(P(21, 13).x, P(21, 13).y, 5 * u), FromRgb(0xF7D3B0), line);
            Inked(canvas, raster::Ellipse(P(11, 25).x, P(11, 25).y, 8 * u, 6 * u), a, line);
            Inked(canvas, raster::Circle(P(11, 14).x, P(11, 14).y, 5.5f * u), FromRgb(0xF7D3B0), line);
            break;
        }
        case Icon::Map: {
            // Top and bottom edges zigzag by the same 3 units, so each fold is 21 units tall and
            // the sheet looks pleated.
            const std::vector<Point> sheet = {P(4, 7), P(12, 4), P(20, 7), P(28, 4), P(28, 25), P(20, 28), P(12, 25), P(4, 28)};
            Inked(canvas, raster::Polygon(sheet), FromRgb(0xF3DFA8), line);
            // Repaints the panel between the folds at 12 and 20 in a darker tone, as if turned
            // from the light.
            raster::Fill(canvas, raster::Polygon({P(12, 4), P(20, 7), P(20, 28), P(12, 25)}), FromRgb(0xD9C080));
            raster::Fill(canvas, raster::Line(P(7, 22), P(14, 14), 1.4f * u), FromRgb(0xB8323A));
            raster::Fill(canvas, raster::Line(P(14, 14), P(24, 12), 1.4f * u), FromRgb(0xB8323A));
            raster::Fill(canvas, raster::Circle(P(24, 12).x, P(24, 12).y, 2.5f * u), FromRgb(0xB8323A));
            raster::Fill(canvas, raster::Circle(P(8, 10).x, P(8, 10).y, 2.5f * u), FromRgb(0x4F8A3C));
            break;
        }
        case Icon::Gear: {
            // Body, teeth and hole are merged into one shape before inking, so the rim follows the
            // gear's outline and no lines cross where the teeth join.
            raster::Shape gear = raster::Circle(P(16, 16).x, P(16, 16).y, 9 * u);
            for (int i = 0; i < 8; ++i) {
                const float angle = i * kPi / 4;
                // Each tooth starts at radius 8, inside the disc of radius 9, so no gap can show
                // at its root.
                const Point a = P(16 + 8 * std::cos(angle), 16 + 8 * std::sin(angle));
                const Point b = P(16 + 13 * std::cos(angle), 16 + 13 * std::sin(angle));
                gear = raster::Union(gear, raster::Line(a, b, 5 * u));
            }
            gear = raster::Subtract(gear, raster::Circle(P(16, 16).x, P(16, 16).y, 4 * u));
            Inked(canvas, gear, FromRgb(0xC9CED6), line);
            break;
        }
        case Icon::Cards: {
            const Colour colours[3] = {FromRgb(0x6FA8DC), FromRgb(0x7BC47F), FromRgb(0xE8706A)};
            for (int i = 0; i < 3; ++i) {
                // Angles of -0.35, 0 and 0.35 radians about a point just below the cards' bottom
                // edge, so they fan out at the top and stay bunched at the foot.
                const float angle = (i - 1) * 0.35f;
                const raster::Transform turn = raster::Rotation(P(16, 28), angle);
                const std::vector<Point> card = raster::Apply(turn, {P(10, 5), P(22, 5), P(22, 27), P(10, 27)});
                Inked(canvas, raster::Polygon(card), cream, line);
                // Turned with the same rotation as the card, which keeps an even cream border of 2
                // units.
                const std::vector<Point> inner = raster::Apply(turn, {P(12, 7), P(20, 7), P(20, 25), P(12, 25)});
                raster::Fill(canvas, raster::Polygon(inner), colours[i]);
            }
            raster::Fill(canvas, Star(P(16, 15).x, P(16, 15).y, 4 * u, 1.8f * u), FromRgb(0xFFE27A));
            break;
        }
        case Icon::Coin: {
            Inked(canvas, raster::Circle(P(16, 16).x, P(16, 16).y, 12 * u), palette::kGold, line);
            raster::Stroke(canvas, raster::Circle(P(16, 16).x, P(16, 16).y, 8.5f * u), palette::kGoldDark, 1.2f * u);
            raster::Fill(canvas, Star(P(16, 16).x, P(16, 16).y, 5 * u, 2.2f * u), palette::kGoldLight);
            break;
        }
        case Icon::Chest: {
            Inked(canvas, raster::RoundRect(P(4, 12).x, P(4, 12).y, 24 * u, 15 * u, 2 * u), FromRgb(0x8A5A2E), line);
            // The lid reaches down to 14 and the body starts at 12, so the lid has to come second;
            // the gold band then covers the seam.
            Inked(canvas, raster::RoundRect(P(4, 5).x, P(4, 5).y, 24 * u, 9 * u, 5 * u), FromRgb(0xA46A38), line);
            raster::Fill(canvas, raster::Rect(P(4, 13).x, P(4, 13).y, 24 * u, 2.4f * u), palette::kGold);
            raster::Fill(canvas, raster::RoundRect(P(13, 12).x, P(13, 12).y, 6 * u, 7 * u, 1.5f * u), palette::kGoldLight);
            break;
        }
        case Icon::ArrowUp:
        case Icon::ArrowDown: {
            const bool up = icon == Icon::ArrowUp;
            // Mirrors the design top to bottom for the down arrow, so the tip at y 2 moves to 30
            // and both arrows share one set of points.
            auto Q = [&](float x, float y) { return up ? P(x, y) : P(x, 32 - y); };
            const Colour colour = up ? FromRgb(0xD8433A) : FromRgb(0x3E9A4E);
            Inked(canvas, raster::Polygon({Q(16, 2), Q(29, 15), Q(21, 15), Q(21, 29), Q(11, 29), Q(11, 15), Q(3, 15)}),
                  colour, line);
            raster::Fill(canvas, raster::Polygon({Q(16, 5), Q(25, 14), Q(19, 14), Q(16, 8)}), raster::Lighter(colour, 0.4f));
            break;
        }
        case Icon::Die: {
            const raster::Transform turn = raster::Rotation(P(16, 16), -0.2f);
            Inked(canvas, raster::Polygon(raster::Apply(turn, {P(5, 5), P(27, 5), P(27, 27), P(5, 27)})), cream, line);
            // The half size of 11 matches the face, which spans 5 to 27 about the centre 16.
            PaintDiePips(canvas, P(16, 16).x, P(16, 16).y, 11 * u, 5, FromRgb(0xB8323A));
            break;
        }
        case Icon::Moon: {
            // Cutting a circle out of the upper right leaves the crescent. Because it is one
            // shape, the rim also follows the inner curve.
            const raster::Shape moon = raster::Subtract(raster::Circle(P(14, 17).x, P(14, 17).y, 11 * u),
                                                        raster::Circle(P(20, 12).x, P(20, 12).y, 9 * u));
            Inked(canvas, moon, FromRgb(0xF9E27A), line);
            raster::Fill(canvas, Star(P(25, 22).x, P(25, 22).y, 3 * u, 1.3f * u), FromRgb(0xFFF6C0));
            raster::Fill(canvas, Star(P(23, 6).x, P(23, 6).y, 2.2f * u, 1 * u), FromRgb(0xFFF6C0));
            break;
        }
        case Icon::Scales: {
            const Colour brass = FromRgb(0xD9A53F);
            raster::Fill(canvas, raster::Line(P(16, 5), P(16, 27), 2.4f * u), brass);
            raster::Fill(canvas, raster::Line(P(5, 10), P(27, 10), 2.2f * u), brass);
            raster::Fill(canvas, raster::Rect(P(10, 26).x, P(10, 26).y, 12 * u, 3 * u), brass);
            // The two sides mirror each other about x = 16, the post.
            for (const float side : {7.0f, 25.0f}) {
                raster::Fill(canvas, raster::Line(P(side, 10), P(side - 4, 19), 1 * u), brass);
                raster::Fill(canvas, raster::Line(P(side, 10), P(side + 4, 19), 1 * u), brass);
                // The rectangle spans the full width, so it only cuts off the part of the circle
                // above y = 19. What is left is a bowl from 19 to 23, wide enough at the top to
                // catch both chains, 4 units either side.
                Inked(canvas, raster::Intersect(raster::Circle(P(side, 17).x, P(side, 17).y, 6 * u),
                                                raster::Rect(P(0, 19).x, P(0, 19).y, 32 * u, 10 * u)),
                      brass, line);
            }
            raster::Fill(canvas, raster::Circle(P(16, 5).x, P(16, 5).y, 2.4f * u), palette::kGoldLight);
            break;
        }
        case Icon::StopHand: {
            std::vector<Point> octagon;
            for (int i = 0; i < 8; ++i) {
                // The offset of an eighth of pi puts flat sides, not corners, at the top and
                // bottom.
                const float angle = kPi / 8 + i * kPi / 4;
                octagon.push_back(P(16 + 13 * std::cos(angle), 16 + 13 * std::sin(angle)));
            }
            Inked(canvas, raster::Polygon(octagon), FromRgb(0xC8372F), line);
            raster::Fill(canvas, raster::RoundRect(P(11, 12).x, P(11, 12).y, 10 * u, 11 * u, 3 * u), cream);
            for (int f = 0; f < 4; ++f) {
                // Fingers 2.2 wide every 2.6 units leave slits of 0.4, and the last ends at 21,
                // level with the palm's right edge. They reach down to 15, past the palm's top at
                // 12, so they join it.
                raster::Fill(canvas, raster::RoundRect(P(11 + f * 2.6f, 7).x, P(0, 7).y, 2.2f * u, 8 * u, 1.1f * u), cream);
            }
            raster::Fill(canvas, raster::Line(P(11, 18), P(8, 14), 2.2f * u), cream);
            break;
        }
        case Icon::Bomb: {
            Inked(canvas, raster::Circle(P(14, 19).x, P(14, 19).y, 10 * u), FromRgb(0x3A3A48), line);
            raster::Fill(canvas, raster::Circle(P(10, 15).x, P(10, 15).y, 3 * u), FromRgb(0x8A8AA0));
            raster::Fill(canvas, raster::Line(P(20, 11), P(25, 6), 2 * u), FromRgb(0x9A7A4A));
            // The spark is painted over the end of the fuse, with a smaller, paler star on top as
            // its hot core.
            raster::Fill(canvas, Star(P(26, 5).x, P(26, 5).y, 5 * u, 2 * u), FromRgb(0xFFB030));
            raster::Fill(canvas, Star(P(26, 5).x, P(26, 5).y, 2.5f * u, 1 * u, 0.3f), FromRgb(0xFFF3A0));
            break;
        }
        case Icon::Deed: {
            Inked(canvas, raster::Polygon({P(4, 28), P(4, 15), P(16, 5), P(28, 15), P(28, 28)}), FromRgb(0xF2D9A0), line);
            // The roof follows the walls because its underside peaks at y 8, below the wall tip at
            // 5, and so hides that tip.
            Inked(canvas, raster::Polygon({P(2, 16), P(16, 3), P(30, 16), P(27, 18), P(16, 8), P(5, 18)}), FromRgb(0xC4453C), line);
            raster::Fill(canvas, raster::RoundRect(P(13, 19).x, P(13, 19).y, 6 * u, 9 * u, 1.5f * u), FromRgb(0x7A4A26));
            raster::Fill(canvas, raster::Line(P(24, 4), P(24, 12), 1.2f * u), FromRgb(0x5A3A1A));
            raster::Fill(canvas, raster::Polygon({P(24, 4), P(30, 6), P(24, 8)}), FromRgb(0x4F8A3C));
            break;
        }
        case Icon::CasinoChip: {
            // The only icon that uses the tint; the others have fixed colours.
            Inked(canvas, raster::Circle(P(16, 16).x, P(16, 16).y, 13 * u), tint, line);
            for (int i = 0; i < 8; ++i) {
                const float angle = i * kPi / 4;
                raster::Fill(canvas, raster::Line(P(16 + 10 * std::cos(angle), 16 + 10 * std::sin(angle)),
                                                  P(16 + 13 * std::cos(angle), 16 + 13 * std::sin(angle)), 2.6f * u),
                             cream);
            }
            raster::Stroke(canvas, raster::Circle(P(16, 16).x, P(16, 16).y, 8 * u), raster::Darker(tint, 0.4f), 1 * u);
            // A spade in the middle.
            const Colour mark = tint.r + tint.g + tint.b < 0.6f ? FromRgb(0xF0E0B0) : FromRgb(0x2A1A20);
            // Two round lobes, a triangle above them and a flared stem below overlap in one
            // colour, so they read as a single spade.
            raster::Fill(canvas, raster::Union(raster::Circle(P(13.5f, 17).x, P(0, 17).y, 3 * u),
                                               raster::Circle(P(18.5f, 17).x, P(0, 17).y, 3 * u)), mark);
            raster::Fill(canvas, raster::Polygon({P(16, 9), P(21, 16), P(11, 16)}), mark);
            raster::Fill(canvas, raster::Polygon({P(16, 17), P(18.5f, 23), P(13.5f, 23)}), mark);
            break;
        }
        case Icon::Question: {
            break;  // drawn as a letter by the caller
        }
    }
}

}  // namespace ui
