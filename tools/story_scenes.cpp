// The opening's and the prologue's pictures.

#include <cmath>

#include "tools/story_art.h"
#include "tools/story_paint.h"

namespace vornbuild {

using namespace storypaint;
using raster::Fill;
using raster::FromRgb;
using raster::Paint;

// Paints back to front, from the sky over ridges and castle to village, grass, road and birds, so
// moving a call changes what hides what. At 1200 pixels the picture is wider than the 800-pixel
// screen of the script checker, which leaves 400 pixels to scroll.
raster::Canvas PaintCastleAtDawn() {
    Canvas canvas(1200, 600);
    Sky(canvas, FromRgb(0x3B3F7A), FromRgb(0xF7B27A));
    // The band starts at alpha 0, so its upper edge melts into the sky; its lower edge at 420
    // disappears behind the first ridge, which runs between 320 and 400.
    Fill(canvas, raster::Rect(0, 300, 1200, 120), Paint::Linear({0, 300}, {0, 420}, FromRgb(0xF7B27A, 0), FromRgb(0xFFD9A0)));
    Glow(canvas, 640, 335, 38, FromRgb(0xFFF1C4), FromRgb(0xFFC77A, 0.6f));
    Cloud(canvas, 220, 110, 90, FromRgb(0xF2B6C6, 0.8f));
    Cloud(canvas, 640, 80, 120, FromRgb(0xE9A8C0, 0.7f));
    Cloud(canvas, 1080, 150, 80, FromRgb(0xF8C9C0, 0.8f));
    Hills(canvas, 360, 40, 260, FromRgb(0x7C7FB0), 11);
    Hills(canvas, 410, 30, 180, FromRgb(0x5E8F7A), 12);

    // The castle on its hill at the right end, where the sweep stops.
    Fill(canvas, raster::Ellipse(950, 470, 300, 90), FromRgb(0x4F7F55));
    const raster::Colour stone = FromRgb(0xD9CFC0);
    Fill(canvas, raster::Rect(800, 300, 300, 130), Paint::Linear({0, 300}, {0, 430}, stone, raster::Darker(stone, 0.25f)));
    // Thirteen merlons, 14 wide with gaps of 10, the last at x 1088. They reach from 288 to 302,
    // two pixels into the wall top at 300, so no gap shows.
    for (float x = 800; x < 1100; x += 24) {
        Fill(canvas, raster::Rect(x, 288, 14, 14), stone);
    }
    // The two outer towers share the wall's foot at 430 and overlap its ends by 20 pixels; the
    // three after them stand on the wall top, hence groundY 300.
    Tower(canvas, 770, 430, 50, 210, stone, FromRgb(0x3D5BA8));
    Tower(canvas, 1080, 430, 50, 210, stone, FromRgb(0x3D5BA8));
    Tower(canvas, 905, 300, 90, 150, FromRgb(0xE6DDCF), FromRgb(0xC23B3B));
    Tower(canvas, 850, 300, 40, 90, stone, FromRgb(0x3D5BA8));
    Tower(canvas, 1010, 300, 40, 90, stone, FromRgb(0x3D5BA8));
    Fill(canvas, raster::RoundRect(925, 360, 50, 70, 24), FromRgb(0x4A3320));
    for (float x = 830; x < 1080; x += 60) {
        Fill(canvas, raster::Rect(x, 330, 12, 20), FromRgb(0xFFD98A));
    }

    // The village and its trees along the left part.
    Hills(canvas, 470, 18, 150, FromRgb(0x6FA35C), 13);
    const uint32_t walls[] = {0xF3E2C0, 0xE8C9A0, 0xF1D7D0, 0xDCE6C8};
    const uint32_t roofs[] = {0xB4452F, 0x6B5AA8, 0xC8772E, 0x3F7F9A};
    for (int i = 0; i < 8; ++i) {
        // A house takes 56 of the 88 pixels and its tree stands at x + 74, in the gap before the
        // next house. The last tree is at 730, short of the castle's left tower at 770.
        const float x = 40 + static_cast<float>(i) * 88;
        House(canvas, x, 500 + static_cast<float>(i % 3) * 6, 56, 44, FromRgb(walls[i % 4]), FromRgb(roofs[(i + 1) % 4]));
        Tree(canvas, x + 74, 506, 60 + static_cast<float>(i % 2) * 16, FromRgb(0x4E9A4A));
    }
    Fill(canvas, raster::Rect(0, 520, 1200, 80), Paint::Linear({0, 520}, {0, 600}, FromRgb(0x6FAE58), FromRgb(0x3F7D3A)));
    // Comes after the grass, which would bury it. The points follow the upper edge to the castle
    // at x 950..985 and return along the lower one, so the road narrows with distance.
    Fill(canvas, raster::Polygon({{0, 560}, {700, 540}, {950, 470}, {985, 470}, {760, 560}, {0, 600}}), FromRgb(0xD8B98A));
    raster::Grain(canvas, raster::Rect(0, 520, 1200, 80), 10, 0.12f, 14);
    for (int i = 0; i < 7; ++i) {  // birds heading for the sunrise
        const float x = 520 + static_cast<float>(i) * 50, y = 170 + std::sin(static_cast<float>(i)) * 25;
        Fill(canvas, raster::Line({x - 8, y - 4}, {x, y}, 2), FromRgb(0x3A2F4A));
        Fill(canvas, raster::Line({x, y}, {x + 8, y - 4}, 2), FromRgb(0x3A2F4A));
    }
    return canvas;
}

raster::Canvas PaintForestRoad() {
    Canvas canvas(800, 600);
    Sky(canvas, FromRgb(0x9FD3E8), FromRgb(0xF4F1C8));
    Glow(canvas, 560, 120, 30, FromRgb(0xFFFBE0), FromRgb(0xFFF3B0, 0.5f));
    Hills(canvas, 300, 30, 200, FromRgb(0x8DB59A), 21);
    // The far ridge keeps between 270 and 330, so trunks that end at 330 meet the ground and do
    // not hang in the sky.
    for (int i = 0; i < 14; ++i) {
        Pine(canvas, 20 + static_cast<float>(i) * 58, 330, 110 + static_cast<float>(i % 3) * 20, FromRgb(0x5F9A6E));
    }
    Hills(canvas, 360, 24, 140, FromRgb(0x6FA35C), 22);
    // The road winds from the front to the light between the trees.
    const raster::Shape road = raster::Polygon(
        {{250, 600}, {560, 600}, {470, 480}, {430, 400}, {415, 350}, {405, 350}, {395, 400}, {340, 480}});
    Fill(canvas, road, Paint::Linear({0, 350}, {0, 600}, FromRgb(0xE9D3A4), FromRgb(0xC9A06A)));
    raster::Grain(canvas, road, 6, 0.15f, 23);
    for (int i = 0; i < 5; ++i) {
        // Pairs are mirrored about x 400; the innermost stand at 220 and 580 and leave the middle
        // open for the road.
        const float x = 60 + static_cast<float>(i) * 40;
        Tree(canvas, x, 470 + static_cast<float>(i % 2) * 30, 190, FromRgb(0x3E8A3E));
        Tree(canvas, 800 - x, 480 + static_cast<float>(i % 2) * 25, 200, FromRgb(0x468F42));
    }
    // Morning light falling across the road.
    for (int i = 0; i < 4; ++i) {
        const float x = 300 + static_cast<float>(i) * 70;
        // A shaft leans left and widens from 40 to 70 pixels on its way down. Painted after road
        // and trees, it tints both.
        Fill(canvas, raster::Polygon({{x, 0}, {x + 40, 0}, {x + 10, 600}, {x - 60, 600}}), FromRgb(0xFFF8D0, 0.12f), 8);
    }
    for (int i = 0; i < 60; ++i) {  // flowers along the verges
        // Multiplying and taking the remainder scatters the flowers without a random source, so
        // they fall in the same places each time: i = 7 gives x 159 and y 571. Those between x 230
        // and 580 are dropped, as the road runs from 250 to 560 at the lower edge.
        const float x = static_cast<float>((i * 137) % 800);
        const float y = 520 + static_cast<float>((i * 53) % 80);
        if (x > 230 && x < 580) {
            continue;
        }
        const uint32_t colours[] = {0xFF8FB1, 0xFFF27A, 0xFFFFFF, 0xB38CFF};
        Fill(canvas, raster::Circle(x, y, 3), FromRgb(colours[i % 4]));
    }
    return canvas;
}

raster::Canvas PaintMarket() {
    Canvas canvas(800, 600);
    Sky(canvas, FromRgb(0x7EC4F2), FromRgb(0xDDF1FB));
    Cloud(canvas, 160, 90, 70, FromRgb(0xFFFFFF, 0.9f));
    Cloud(canvas, 620, 60, 90, FromRgb(0xFFFFFF, 0.9f));
    const uint32_t walls[] = {0xF6D7A7, 0xE3B6A0, 0xF0E6C8, 0xCFE0B8, 0xE9C9DD};
    const uint32_t roofs[] = {0xB4452F, 0x3F7F9A, 0x8A5AA8, 0xC8772E, 0x4E8A4E};
    for (int i = 0; i < 6; ++i) {
        // Six fronts of 110 at a step of 135 end at x 795, inside the canvas. They stand on y 330,
        // where the cobbles start; the sixth repeats the colours of the first.
        House(canvas, 10 + static_cast<float>(i) * 135, 330, 110, 150 + static_cast<float>(i % 3) * 30,
              FromRgb(walls[i % 5]), FromRgb(roofs[i % 5]));
    }
    // Bunting across the square.
    for (int row = 0; row < 2; ++row) {
        const float y0 = 150 + static_cast<float>(row) * 40;
        for (int i = 0; i < 20; ++i) {
            const float x = static_cast<float>(i) * 42;
            // The sine is 0 at flags 0 and 19 and near 1 in the middle, so the string hangs about
            // 20 pixels lower there than at its ends.
            const float sag = 20 * std::sin(static_cast<float>(i) / 19.0f * 3.14159f);
            const uint32_t flags[] = {0xE8423C, 0xFFD23F, 0x3FA7D6, 0x59C36A};
            Fill(canvas, raster::Polygon({{x, y0 + sag}, {x + 30, y0 + sag}, {x + 15, y0 + sag + 24}}), FromRgb(flags[(i + row) % 4]));
        }
    }
    // Cobbles.
    Fill(canvas, raster::Rect(0, 330, 800, 270), Paint::Linear({0, 330}, {0, 600}, FromRgb(0xCDBFA8), FromRgb(0xA8967C)));
    raster::Grain(canvas, raster::Rect(0, 330, 800, 270), 5, 0.18f, 31);
    // Stalls with striped awnings, fruit and crates.
    const uint32_t stripes[] = {0xE8423C, 0x3FA7D6, 0x59C36A, 0xF29E38};
    for (int s = 0; s < 3; ++s) {
        const float x = 40 + static_cast<float>(s) * 260, top = 330;
        Fill(canvas, raster::Rect(x + 6, top + 40, 8, 120), FromRgb(0x7A5230));
        Fill(canvas, raster::Rect(x + 186, top + 40, 8, 120), FromRgb(0x7A5230));
        for (int k = 0; k < 8; ++k) {
            const raster::Colour c = k % 2 == 0 ? FromRgb(stripes[s]) : FromRgb(0xFFF8EC);
            Fill(canvas, raster::Rect(x + static_cast<float>(k) * 25, top, 25, 40), c);
            // The upper half of the disc lies on its own strip in the same colour, so only the
            // lower half shows, as a scallop. Radius 12.5 fills the 25-pixel strip without
            // reaching into the next colour.
            Fill(canvas, raster::Circle(x + static_cast<float>(k) * 25 + 12.5f, top + 40, 12.5f), c);
        }
        Fill(canvas, raster::Rect(x, top + 120, 200, 50), FromRgb(0x9C6B3F));
        raster::Stroke(canvas, raster::Rect(x, top + 120, 200, 50), FromRgb(0x5C3A1E), 2);
        const uint32_t fruit[] = {0xE23B3B, 0xF5A623, 0x7ED321, 0xF8E71C};
        for (int f = 0; f < 12; ++f) {
            // Fruit of radius 8 centred at top + 112 rests exactly on the counter at top + 120;
            // every second one is raised by 6 to suggest a heap.
            Fill(canvas, raster::Circle(x + 20 + static_cast<float>(f) * 14, top + 112 - static_cast<float>(f % 2) * 6, 8),
                 FromRgb(fruit[(f + s) % 4]));
        }
    }
    Glow(canvas, 400, 520, 6, FromRgb(0xFFE27A), FromRgb(0xFFE27A, 0.3f));
    return canvas;
}

raster::Canvas PaintBanner(const std::filesystem::path& font) {
    Canvas canvas(520, 150);
    const raster::Colour red = FromRgb(0xC0303A), dark = FromRgb(0x7E1A22), gold = FromRgb(0xF4C95D);
    // Folded ribbon ends behind the middle band.
    Fill(canvas, raster::Polygon({{10, 62}, {90, 62}, {90, 122}, {10, 122}, {34, 92}}), dark);
    // Mirror image of the left end: matching x values add up to the canvas width, 520. The crown
    // and the stars keep to the same rule, so a change on one side needs its counterpart.
    Fill(canvas, raster::Polygon({{510, 62}, {430, 62}, {430, 122}, {510, 122}, {486, 92}}), dark);
    Fill(canvas, raster::RoundRect(60, 48, 400, 68, 8), Paint::Linear({0, 48}, {0, 116}, raster::Lighter(red, 0.15f), red));
    raster::Stroke(canvas, raster::RoundRect(66, 54, 388, 56, 6), gold, 2.5f);
    // The crown sitting on the ribbon.
    Fill(canvas, raster::Polygon({{222, 50}, {222, 18}, {240, 34}, {260, 8}, {280, 34}, {298, 18}, {298, 50}}), gold);
    Fill(canvas, raster::Circle(260, 8, 5), gold);
    Fill(canvas, raster::Circle(260, 38, 5), FromRgb(0x3D7BD8));
    Star(canvas, 110, 84, 12, gold);
    Star(canvas, 410, 84, 12, gold);
    Lettering(canvas, font, "童話王國", 260, 101, 44, FromRgb(0xFFF4D6));
    return canvas;
}

raster::Canvas PaintTalkPanel(int width, int height) {
    Canvas canvas(width, height);
    // With the width as salt, a repeated width gets the same grain seed. Both sides must exceed
    // 30: 8 for the margins and 22 for the inner border line.
    Parchment(canvas, 4, static_cast<uint32_t>(width));
    return canvas;
}

// Apart from the collar's spots, the figure is symmetrical about x 100. It is painted from the
// robe up, so the beard hangs over the collar and the crown hides the top of the head.
raster::Canvas PaintKing() {
    Canvas canvas(200, 248);
    const raster::Colour skin = FromRgb(0xF6CFA8), gold = FromRgb(0xF2C14E);
    // Robe with its ermine collar.
    Fill(canvas, raster::Polygon({{20, 248}, {40, 168}, {160, 168}, {180, 248}}),
         Paint::Linear({0, 168}, {0, 248}, FromRgb(0xC0303A), FromRgb(0x8A1F2A)));
    Fill(canvas, raster::RoundRect(34, 156, 132, 30, 14), FromRgb(0xFAF7F0));
    for (float x = 50; x < 160; x += 22) {
        Fill(canvas, raster::Ellipse(x, 170, 3, 5), FromRgb(0x222222));
    }
    // Face, beard, eyes and smile.
    Fill(canvas, raster::Ellipse(100, 112, 46, 52), skin);
    Fill(canvas, raster::Polygon({{56, 118}, {144, 118}, {132, 170}, {100, 196}, {68, 170}}), FromRgb(0xF4F4F4));
    Fill(canvas, raster::Ellipse(100, 130, 24, 8), FromRgb(0xF4F4F4));
    Fill(canvas, raster::Circle(84, 104, 4.5f), FromRgb(0x2A1E14));
    Fill(canvas, raster::Circle(116, 104, 4.5f), FromRgb(0x2A1E14));
    Fill(canvas, raster::Circle(100, 118, 6), FromRgb(0xE7A684));
    Fill(canvas, raster::Ellipse(70, 120, 8, 5), FromRgb(0xF2A3A3, 0.6f));
    Fill(canvas, raster::Ellipse(130, 120, 8, 5), FromRgb(0xF2A3A3, 0.6f));
    // The mouth is a lower ellipse with a higher one cut out of it: at x 100 only y 139 to 145 is
    // left, a crescent with upturned ends.
    Fill(canvas, raster::Subtract(raster::Ellipse(100, 138, 12, 7), raster::Ellipse(100, 133, 13, 6)), FromRgb(0x9A4A3A));
    // Crown.
    Fill(canvas, raster::Polygon({{56, 72}, {52, 26}, {76, 50}, {100, 14}, {124, 50}, {148, 26}, {144, 72}}),
         Paint::Linear({0, 14}, {0, 72}, raster::Lighter(gold, 0.3f), gold));
    Fill(canvas, raster::Circle(100, 56, 7), FromRgb(0xD8283A));
    Fill(canvas, raster::Circle(72, 62, 5), FromRgb(0x2F7BD8));
    Fill(canvas, raster::Circle(128, 62, 5), FromRgb(0x2FA85A));
    for (const float x : {52.0f, 100.0f, 148.0f}) {
        // The balls sit on the crown's three tips. Comparing with 100 is exact, because the list
        // holds that very value and a float stores it without rounding.
        Fill(canvas, raster::Circle(x, x == 100 ? 14 : 26, 5), gold);
    }
    return canvas;
}

raster::Canvas PaintNotice(const std::filesystem::path& font) {
    Canvas canvas(320, 260);
    Parchment(canvas, 14, 41);
    // Rolled ends of the scroll.
    for (const float y : {6.0f, 234.0f}) {
        // The rolls hide the parchment's edges at y 14 and 246, so they are painted after it.
        // Radius 10 on a height of 20 rounds the ends fully.
        Fill(canvas, raster::RoundRect(4, y, 312, 20, 10), Paint::Linear({0, y}, {0, y + 20}, FromRgb(0xF0DDB0), FromRgb(0xA77C45)));
    }
    Lettering(canvas, font, "告示", 160, 72, 38, FromRgb(0x6B3A1A));
    for (int line = 0; line < 5; ++line) {  // lines of script too small to read
        const float y = 98 + static_cast<float>(line) * 20;
        // The last line stops at x 170 and leaves room for the seal, which starts at x 216.
        const float length = line == 4 ? 120 : 220;
        Fill(canvas, raster::Line({50, y}, {50 + length, y}, 3), FromRgb(0x8A6A4A, 0.55f));
    }
    Fill(canvas, raster::Circle(236, 200, 20), FromRgb(0xB0202A));
    Star(canvas, 236, 200, 11, FromRgb(0xE8B0A0));
    return canvas;
}

}  // namespace vornbuild
