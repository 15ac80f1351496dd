// The ending cards: one small painting per character of what became of the
// winner, in a gold frame.

#include <cmath>

#include "tools/story_art.h"
#include "tools/story_paint.h"

namespace vornbuild {

namespace {

using namespace storypaint;
using raster::Fill;
using raster::FromRgb;
using raster::Paint;

constexpr float kPi = 3.14159265f;

// Fills from the horizon at top down to the canvas edge, with far at the horizon and near at the
// bottom. top must be at least one pixel less than 400, since the glints take a remainder by 400 -
// top.
void Sea(Canvas& canvas, float top, raster::Colour near, raster::Colour far) {
    Fill(canvas, raster::Rect(0, top, 640, 400 - top), Paint::Linear({0, top}, {0, 400}, far, near));
    for (int i = 0; i < 40; ++i) {
        // Steps of 97 and 31 taken modulo the area scatter the glints without a random source.
        // With top at 230, i = 6 gives x = 582 and y = 240 + 186 % 170 = 256.
        const float x = static_cast<float>((i * 97) % 640), y = top + 10 + static_cast<float>((i * 31) % static_cast<int>(400 - top));
        Fill(canvas, raster::Line({x, y}, {x + 18, y}, 2), FromRgb(0xFFFFFF, 0.35f));
    }
}

// 長髮愛麗絲: a library at the edge of the forest beside her tower.
void Library(Canvas& canvas) {
    // The layers go from back to front, here and in the other painters, since later fills cover
    // earlier ones. Reordering the calls changes what hides what.
    Sky(canvas, FromRgb(0xF3B57A), FromRgb(0xFBE3B5));
    Hills(canvas, 300, 14, 160, FromRgb(0x5E9A5A), 51);
    for (int i = 0; i < 6; ++i) {
        Tree(canvas, 20 + static_cast<float>(i) * 30, 310, 110, FromRgb(0x3F8A45));
    }
    const raster::Colour marble = FromRgb(0xF1EBDF);
    Fill(canvas, raster::Polygon({{240, 150}, {420, 100}, {600, 150}}), FromRgb(0x9C5A3A));
    Fill(canvas, raster::Rect(250, 150, 340, 20), marble);
    for (int c = 0; c < 6; ++c) {
        // Six columns fill the height between the beam, which ends at 170, and the step that
        // starts at 290.
        Fill(canvas, raster::Rect(262 + static_cast<float>(c) * 58, 170, 20, 120), Paint::Linear({0, 0}, {20, 0}, marble, FromRgb(0xC9C0AE)));
    }
    Fill(canvas, raster::Rect(240, 290, 360, 20), FromRgb(0xD6CDBA));
    // Centred on x = 420 under the gable's peak, and painted after the columns because it overlaps
    // the edges of the middle two.
    Fill(canvas, raster::RoundRect(394, 210, 52, 80, 24), FromRgb(0x6B4526));
    // The tower with the golden braid down to the ground.
    Tower(canvas, 150, 320, 70, 230, FromRgb(0xCFC4B4), FromRgb(0x6B5AA8));
    std::vector<raster::Point> braid;
    for (int i = 0; i <= 20; ++i) {
        // Twenty steps of 9.5 take the braid from y = 130 to 320, while the sine sways it up to 10
        // pixels either side of x = 185.
        braid.push_back({185 + 10 * std::sin(static_cast<float>(i) * 0.9f), 130 + static_cast<float>(i) * 9.5f});
    }
    // Joins neighbouring points, so 21 points give 20 segments. Comparing i + 1 avoids subtracting
    // from an unsigned size.
    for (size_t i = 0; i + 1 < braid.size(); ++i) {
        Fill(canvas, raster::Line(braid[i], braid[i + 1], 9), FromRgb(0xF4CE4A));
    }
    for (int b = 0; b < 5; ++b) {  // the birds' new homes along the window sills
        Fill(canvas, raster::Ellipse(290 + static_cast<float>(b) * 70, 80 + static_cast<float>(b % 2) * 20, 9, 6), FromRgb(0x4A7BD0));
    }
}

// 小海盜哈利: his fleet of coloured sails at sunset, a chest on the beach.
void Fleet(Canvas& canvas) {
    Sky(canvas, FromRgb(0xF08A5D), FromRgb(0xFFD58A));
    // The sun is centred on the horizon at y = 230, and the sea painted next covers what lies
    // below that line, so it appears half set.
    Glow(canvas, 320, 230, 40, FromRgb(0xFFF0B0), FromRgb(0xFFB070, 0.5f));
    Sea(canvas, 230, FromRgb(0x1E4F7A), FromRgb(0x4A8FB8));
    const uint32_t sails[] = {0xE8423C, 0xFFD23F, 0x3FA7D6};
    for (int s = 0; s < 3; ++s) {
        // Ships stand at x = 120, 290 and 460, the middle one 30 pixels lower so the fleet does
        // not form a straight line.
        const float x = 120 + static_cast<float>(s) * 170, y = 250 + static_cast<float>(s % 2) * 30;
        Fill(canvas, raster::Polygon({{x - 60, y}, {x + 60, y}, {x + 40, y + 28}, {x - 40, y + 28}}), FromRgb(0x6B3F1E));
        Fill(canvas, raster::Line({x, y}, {x, y - 110}, 4), FromRgb(0x4A2E16));
        // Both sails begin 4 pixels from the mast's centre, which leaves the mast visible between
        // them.
        Fill(canvas, raster::Polygon({{x + 4, y - 104}, {x + 54, y - 20}, {x + 4, y - 12}}), FromRgb(sails[s]));
        Fill(canvas, raster::Polygon({{x - 4, y - 90}, {x - 44, y - 16}, {x - 4, y - 12}}), raster::Lighter(FromRgb(sails[s]), 0.3f));
    }
    // Centred on the canvas's bottom edge, so only the upper half of the ellipse shows, as a low
    // mound of sand.
    Fill(canvas, raster::Ellipse(540, 400, 160, 50), FromRgb(0xE9CF98));
    Fill(canvas, raster::RoundRect(500, 330, 70, 44, 6), FromRgb(0x8A5230));
    Fill(canvas, raster::Rect(500, 346, 70, 6), FromRgb(0xF2C14E));
    // The coins reach from y = 322 to 334 and are painted after the chest, so they heap over its
    // lid line at 330.
    for (int c = 0; c < 5; ++c) {
        Fill(canvas, raster::Circle(510 + static_cast<float>(c) * 12, 328, 6), FromRgb(0xFFD54A));
    }
}

// 灰姑娘仙杜拉: the ball in her shop at midnight, a glass slipper in front.
void Ball(Canvas& canvas) {
    Sky(canvas, FromRgb(0x1B1F4A), FromRgb(0x4A3F7A));
    for (int i = 0; i < 40; ++i) {
        // The remainder by 160 keeps the star centres above the hall's top edge at 170; i = 3
        // gives (453, 41).
        Star(canvas, static_cast<float>((i * 151) % 640), static_cast<float>((i * 67) % 160), 2.5f, FromRgb(0xFFF6C0));
    }
    Fill(canvas, raster::Rect(60, 170, 520, 180), FromRgb(0xE9D9F0));
    for (int w = 0; w < 7; ++w) {
        Fill(canvas, raster::RoundRect(84 + static_cast<float>(w) * 70, 200, 40, 70, 20), FromRgb(0xFFE08A));
    }
    // The clock tower ends at y = 170, exactly where the hall begins, and its roof overlaps the
    // walls by 10 pixels on both sides.
    Fill(canvas, raster::Rect(280, 70, 80, 100), FromRgb(0xD8C8E8));
    Fill(canvas, raster::Polygon({{270, 72}, {320, 20}, {370, 72}}), FromRgb(0x6B5AA8));
    Fill(canvas, raster::Circle(320, 118, 30), FromRgb(0xFFF8E8));
    raster::Stroke(canvas, raster::Circle(320, 118, 30), FromRgb(0x4A3F7A), 3);
    Fill(canvas, raster::Line({320, 118}, {320, 94}, 3), FromRgb(0x2A2040));  // both hands at twelve
    // The hour hand is shorter and thicker and leans 2 pixels to the right, so it can be told from
    // the minute hand although both point to twelve.
    Fill(canvas, raster::Line({320, 118}, {322, 100}, 4), FromRgb(0x2A2040));
    Fill(canvas, raster::Rect(0, 350, 640, 50), FromRgb(0x2E2A5A));
    // The slipper.
    const raster::Colour glass = FromRgb(0xBFE8FF, 0.75f);
    // The glass is partly transparent. Joining the sole and the upper into one shape blends the
    // colour once, where two fills would leave a denser patch in their overlap.
    Fill(canvas, raster::Union(raster::Ellipse(470, 352, 60, 16), raster::Polygon({{420, 350}, {440, 318}, {470, 312}, {520, 348}})), glass);
    Fill(canvas, raster::Line({505, 350}, {512, 378}, 6), glass);
    Star(canvas, 450, 322, 8, FromRgb(0xFFFFFF));
}

// 小紅帽妮可: the lit road through the forest, grandmother's new house.
void LitRoad(Canvas& canvas) {
    Sky(canvas, FromRgb(0x3A4A7A), FromRgb(0xE89A7A));
    Hills(canvas, 230, 20, 150, FromRgb(0x2F5A45), 61);
    for (int i = 0; i < 12; ++i) {
        Pine(canvas, 10 + static_cast<float>(i) * 56, 260, 120, FromRgb(0x2F6A48));
    }
    // The road narrows from 240 pixels at the bottom edge to 30 at y = 240, which gives the scene
    // its depth.
    Fill(canvas, raster::Polygon({{200, 400}, {440, 400}, {340, 240}, {310, 240}}), FromRgb(0xD8B98A));
    for (int l = 0; l < 4; ++l) {
        // Runs from 0 at the nearest pair of lamps to 1 at the farthest.
        const float t = static_cast<float>(l) / 3.0f;
        // Lamps climb, draw together and shrink with distance: the nearest has y = 380, x = 190
        // and height 90, the farthest y = 250, x = 300 and height 40.
        const float y = 380 - t * 130, x = 190 + t * 110, height = 90 - t * 50;
        for (const float side : {0.0f, 1.0f}) {
            // The second lamp mirrors the first about x = 310, so the pairs stand at 190 and 430
            // in front and at 300 and 320 at the back.
            const float lx = side == 0 ? x : 640 - x - 20 + t * 0;
            Fill(canvas, raster::Line({lx, y}, {lx, y - height}, 3), FromRgb(0x3A3A3A));
            Glow(canvas, lx, y - height, 5, FromRgb(0xFFF2A0), FromRgb(0xFFD86A, 0.45f));
        }
    }
    House(canvas, 470, 330, 110, 80, FromRgb(0xF3E2C0), FromRgb(0xC0303A));
    Fill(canvas, raster::Rect(540, 190, 16, 40), FromRgb(0x8A6A5A));
    Cloud(canvas, 556, 170, 24, FromRgb(0xDDDDDD, 0.7f));
    // Nicole herself, a small red hood on the road.
    Fill(canvas, raster::Polygon({{320, 330}, {300, 380}, {340, 380}}), FromRgb(0xD8283A));
    Fill(canvas, raster::Circle(320, 330, 9), FromRgb(0xF6CFA8));
    // Cutting a smaller circle set 5 pixels lower leaves a crescent, 8 pixels thick at the top and
    // open below, so the face painted just before shows through.
    Fill(canvas, raster::Subtract(raster::Circle(320, 328, 12), raster::Circle(320, 333, 9)), FromRgb(0xD8283A));
}

// 莎拉公主: fireworks over the new square in front of the castle.
void Fireworks(Canvas& canvas) {
    Sky(canvas, FromRgb(0x141A3A), FromRgb(0x3A2F6A));
    // Shared by the bursts and the stalls, which both index it from 0 to 3, so neither loop can
    // grow without more colours.
    const uint32_t colours[] = {0xFF6B8A, 0xFFD23F, 0x6BE0FF, 0x9BFF7A};
    for (int f = 0; f < 4; ++f) {
        const float cx = 110 + static_cast<float>(f) * 140, cy = 80 + static_cast<float>(f % 2) * 50;
        for (int r = 0; r < 16; ++r) {
            // Sixteen steps of pi / 8 close a full circle, one ray every 22.5 degrees. The rays
            // start 12 pixels out, clear of the white centre.
            const float a = static_cast<float>(r) * kPi / 8;
            Fill(canvas, raster::Line({cx + 12 * std::cos(a), cy + 12 * std::sin(a)}, {cx + 48 * std::cos(a), cy + 48 * std::sin(a)}, 2.5f),
                 FromRgb(colours[f]));
        }
        Fill(canvas, raster::Circle(cx, cy, 5), FromRgb(0xFFFFFF));
    }
    Tower(canvas, 80, 300, 50, 140, FromRgb(0x8A82A8), FromRgb(0x5A3F8A));
    Tower(canvas, 510, 300, 50, 140, FromRgb(0x8A82A8), FromRgb(0x5A3F8A));
    // The wall runs from 130 to 510, starting 50 pixels after the left tower's x and ending at the
    // right tower's x.
    Fill(canvas, raster::Rect(130, 210, 380, 90), FromRgb(0x7A7298));
    Fill(canvas, raster::Rect(0, 300, 640, 100), Paint::Linear({0, 300}, {0, 400}, FromRgb(0xB8A890), FromRgb(0x7A6A58)));
    for (int s = 0; s < 4; ++s) {  // festival stalls
        const float x = 50 + static_cast<float>(s) * 150;
        for (int k = 0; k < 4; ++k) {
            // Four stripes of 25 pixels alternate the stall's colour with cream and add up to the
            // 100 pixel counter below.
            Fill(canvas, raster::Rect(x + static_cast<float>(k) * 25, 310, 25, 26), FromRgb(k % 2 ? 0xFFF8EC : colours[s]));
        }
        Fill(canvas, raster::Rect(x, 336, 100, 34), FromRgb(0x9C6B3F));
    }
    Fill(canvas, raster::Polygon({{300, 70}, {300, 40}, {310, 52}, {320, 32}, {330, 52}, {340, 40}, {340, 70}}), FromRgb(0xF2C14E));
}

// 傑克王子: the beanstalk from the square up to a market on the clouds.
void Beanstalk(Canvas& canvas) {
    Sky(canvas, FromRgb(0x6FB8F0), FromRgb(0xD8F0FF));
    Fill(canvas, raster::Rect(0, 340, 640, 60), FromRgb(0x7FBF62));
    for (int h = 0; h < 5; ++h) {
        House(canvas, 20 + static_cast<float>(h) * 130, 350, 70, 50, FromRgb(0xF3E2C0), FromRgb(0xB4452F));
    }
    std::vector<raster::Point> stalk;
    for (int i = 0; i <= 30; ++i) {
        const float t = static_cast<float>(i) / 30.0f;
        // The stalk climbs from y = 370 to 70 while the sine carries it through almost one and a
        // half sways of 40 pixels.
        stalk.push_back({320 + 40 * std::sin(t * 9), 370 - t * 300});
    }
    for (size_t i = 0; i + 1 < stalk.size(); ++i) {
        // Segments thin towards the top, from 18 pixels wide at i = 0 to 6.4 at i = 29.
        Fill(canvas, raster::Line(stalk[i], stalk[i + 1], 18 - static_cast<float>(i) * 0.4f), FromRgb(0x3F9A3A));
        // A leaf grows at every fourth point from i = 2 on, and the sides alternate: 2, 10, 18 and
        // 26 to the right, 6, 14 and 22 to the left.
        if (i % 4 == 2) {
            const float side = i % 8 == 2 ? 1.0f : -1.0f;
            Fill(canvas, raster::Ellipse(stalk[i].x + side * 26, stalk[i].y, 22, 9), FromRgb(0x5FC25A));
        }
    }
    // Painted after the stalk, whose last point is near (336, 70), so the plant seems to vanish
    // into the cloud. The stalls follow because they stand on it.
    Cloud(canvas, 330, 70, 170, FromRgb(0xFFFFFF));
    for (int s = 0; s < 3; ++s) {  // the market in the sky
        const float x = 230 + static_cast<float>(s) * 70;
        for (int k = 0; k < 3; ++k) {
            Fill(canvas, raster::Rect(x + static_cast<float>(k) * 16, 32, 16, 18), FromRgb(k % 2 ? 0xFFF8EC : 0xE8423C));
        }
        Fill(canvas, raster::Rect(x, 50, 48, 22), FromRgb(0x9C6B3F));
    }
    Fill(canvas, raster::Ellipse(300, 372, 10, 6), FromRgb(0xC9A06A));
}

// 銀騎士約翰: the mended stone bridge, the knights' school, the dragon with the mail.
void Bridge(Canvas& canvas) {
    Sky(canvas, FromRgb(0x8EC8F0), FromRgb(0xF0F6E0));
    Hills(canvas, 200, 24, 200, FromRgb(0x86B07A), 71);
    Fill(canvas, raster::Rect(0, 290, 640, 110), Paint::Linear({0, 290}, {0, 400}, FromRgb(0x5AA0D0), FromRgb(0x2E6A98)));
    const raster::Colour stone = FromRgb(0xB8B0A0);
    raster::Shape bridge = raster::Rect(60, 240, 520, 50);
    for (int a = 0; a < 4; ++a) {
        // The arches are cut out of the shape before it is filled, so the water already painted
        // shows through them. They peak at y = 256, leaving 16 pixels of stone below the deck's
        // top edge, and 34 pixel piers stand between them.
        bridge = raster::Subtract(bridge, raster::Ellipse(125 + static_cast<float>(a) * 130, 292, 48, 36));
    }
    Fill(canvas, bridge, stone);
    raster::Grain(canvas, raster::Rect(60, 240, 520, 50), 6, 0.15f, 72);
    // Blocks 14 pixels wide with 12 pixel gaps stand on the deck at y = 240; the last of the
    // twenty starts at x = 554.
    for (float x = 60; x < 580; x += 26) {
        Fill(canvas, raster::Rect(x, 228, 14, 12), stone);
    }
    Tower(canvas, 520, 200, 60, 90, FromRgb(0xD6CFC0), FromRgb(0x3D5BA8));
    // The school's banner: a silver shield.
    Fill(canvas, raster::Polygon({{470, 60}, {510, 60}, {510, 90}, {490, 110}, {470, 90}}), FromRgb(0xDDE3EA));
    // Repeats the points of the fill above, so a change to the shield's outline has to be made in
    // both calls.
    raster::Stroke(canvas, raster::Polygon({{470, 60}, {510, 60}, {510, 90}, {490, 110}, {470, 90}}), FromRgb(0x3D5BA8), 3);
    // The dragon, now a letter carrier.
    Fill(canvas, raster::Ellipse(180, 100, 46, 16), FromRgb(0x4E9A4A));
    Fill(canvas, raster::Circle(228, 92, 12), FromRgb(0x4E9A4A));
    Fill(canvas, raster::Polygon({{160, 92}, {200, 40}, {210, 92}}), FromRgb(0x6FBF5A));
    Fill(canvas, raster::Polygon({{136, 100}, {100, 84}, {110, 108}}), FromRgb(0x4E9A4A));
    // The letter starts at y = 104, exactly where the circle of the dragon's head ends.
    Fill(canvas, raster::Rect(226, 104, 22, 14), FromRgb(0xFFF8EC));
    raster::Stroke(canvas, raster::Rect(226, 104, 22, 14), FromRgb(0xB0202A), 1.5f);
}

// 美人魚莉莉: the shell concert hall at the harbour under the full moon.
void ShellHall(Canvas& canvas) {
    Sky(canvas, FromRgb(0x0F1F44), FromRgb(0x2F4F7A));
    Glow(canvas, 500, 80, 34, FromRgb(0xFFF8DC), FromRgb(0xCFE0FF, 0.35f));
    Sea(canvas, 250, FromRgb(0x0F2F50), FromRgb(0x2A5A88));
    Fill(canvas, raster::Rect(0, 250, 220, 60), FromRgb(0x6A6A72));  // the quay
    // The rectangle removes everything from y = 270 down to below the ellipse, leaving the upper
    // half as a dome with a flat base.
    const raster::Shape shell = raster::Subtract(raster::Ellipse(300, 270, 150, 120), raster::Rect(140, 270, 320, 130));
    Fill(canvas, shell, Paint::Linear({150, 150}, {450, 270}, FromRgb(0xFFE6EE), FromRgb(0xF2A6C0)));
    for (int r = 0; r <= 8; ++r) {
        // With y growing downwards, angles from pi to 2 pi point up: r = 0 ends at (154, 270), r =
        // 4 at (300, 154) and r = 8 at (446, 270). The reach of 146 by 116 keeps the ribs 4 pixels
        // inside the shell's rim.
        const float a = kPi + static_cast<float>(r) * kPi / 8;
        Fill(canvas, raster::Line({300, 268}, {300 + 146 * std::cos(a), 270 + 116 * std::sin(a)}, 2), FromRgb(0xD9809C));
    }
    // Covers y = 266 to 276, hiding the point where the ribs meet and the shell's cut edge.
    Fill(canvas, raster::Rect(170, 266, 260, 10), FromRgb(0xE9D9C0));
    Fill(canvas, raster::Ellipse(300, 310, 130, 12), FromRgb(0xF2A6C0, 0.25f));  // its reflection
    // Notes of her song drifting up.
    for (int n = 0; n < 4; ++n) {
        const float x = 380 + static_cast<float>(n) * 40, y = 190 - static_cast<float>(n) * 30;
        Fill(canvas, raster::Ellipse(x, y, 7, 5), FromRgb(0xFFF2A0));
        Fill(canvas, raster::Line({x + 6, y}, {x + 6, y - 26}, 2), FromRgb(0xFFF2A0));
    }
    for (int p = 0; p < 6; ++p) {
        Fill(canvas, raster::Circle(230 + static_cast<float>(p) * 30, 340 + static_cast<float>(p % 2) * 14, 5), FromRgb(0xF8F4FF));
    }
}

}  // namespace

raster::Canvas PaintEndingCard(int role) {
    Canvas canvas(640, 400);
    void (*const painters[])(Canvas&) = {Library, Fleet, Ball, LitRoad, Fireworks, Beanstalk, Bridge, ShellHall};
    // Role 1 picks Library and role 8 picks ShellHall, so the table's order is the character
    // numbering that BuildStoryArt puts in the file names. Roles above 8 wrap round, but a role
    // below 1 would give a negative index.
    painters[(role - 1) % 8](canvas);
    // Framed last so that the border lies over whatever the painter drew up to the canvas edge.
    GoldFrame(canvas, 12);
    return canvas;
}

}  // namespace vornbuild
