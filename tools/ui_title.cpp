// The title screen: its moonlit scene, the overlay with the game's name and
// the wooden plank buttons.

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/ui_draw.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;
using raster::Point;

namespace {

// The scene is composed in these fixed pixel units, and its positions are literal numbers, so
// changing the size does not rescale the picture.
constexpr int kSceneW = 800;
constexpr int kSceneH = 600;

// Everything below a wavy line across the whole width.
raster::Shape Skyline(float base, float amplitude, float scale, uint32_t salt) {
    // The value is negative below the line, which is the inside. Noise is read at y = 0, so the
    // height depends on x alone, and each salt gives a different contour.
    return {[=](float x, float y) { return base - amplitude * raster::FractalNoise(x, 0, scale, 3, salt) - y; },
            {0, static_cast<int>(base - amplitude) - 1, kSceneW, kSceneH}};
}

// Three overlapping triangles, each lower and wider than the last, over a short trunk. For height
// 100 and ground 540 the tops are at 440, 462 and 484, the half-widths 16.8, 22.4 and 28, and the
// lowest tier ends at 534, leaving the trunk visible down to 540.
void PineTree(raster::Canvas& canvas, float x, float ground, float height, Colour colour) {
    const float half = height * 0.28f;
    for (int tier = 0; tier < 3; ++tier) {
        const float top = ground - height + tier * height * 0.22f;
        const float bottom = top + height * 0.5f;
        const float spread = half * (0.6f + 0.2f * tier);
        raster::Fill(canvas, raster::Polygon({{x, top}, {x + spread, bottom}, {x - spread, bottom}}), colour);
    }
    raster::Fill(canvas, raster::Rect(x - height * 0.04f, ground - height * 0.2f, height * 0.08f, height * 0.2f), colour);
}

// A castle of slim towers on a hill, its windows lit.
void HillCastle(raster::Canvas& canvas, float cx, float ground) {
    const Colour wall = FromRgb(0x2E2650), roof = FromRgb(0x4A2F6A), window = FromRgb(0xFFD978);
    // The hill reaches 20 pixels above the ground line, so it must come before the walls that
    // stand on it.
    raster::Fill(canvas, raster::Ellipse(cx, ground + 30, 190, 50), FromRgb(0x1E1A3A));
    raster::Fill(canvas, raster::Rect(cx - 70, ground - 60, 140, 62), wall);
    // Each row is the offset from cx, the height above ground and the half-width. The middle
    // tower, with ground at 330, starts at 140, and its roof, 2.6 half-widths high, peaks at about
    // 93.
    const float towers[5][3] = {{-78, 120, 14}, {-36, 150, 16}, {0, 190, 18}, {38, 140, 15}, {80, 105, 12}};
    for (const auto& t : towers) {
        const float tx = cx + t[0], top = ground - t[1];
        raster::Fill(canvas, raster::Rect(tx - t[2], top, t[2] * 2, t[1]), wall);
        raster::Fill(canvas, raster::Polygon({{tx - t[2] - 4, top}, {tx, top - t[2] * 2.6f}, {tx + t[2] + 4, top}}), roof);
        // Windows are 26 pixels apart, the last ending 76 below the tower's top, so they fit even
        // the shortest tower, 105 high. The glow is centred on the window.
        for (int w = 0; w < 3; ++w) {
            raster::Fill(canvas, raster::RoundRect(tx - 3, top + 14 + 26.0f * w, 6, 10, 3), window);
            raster::Fill(canvas, raster::Circle(tx, top + 19 + 26.0f * w, 9), raster::WithAlpha(window, 0.18f), 6);
        }
        raster::Fill(canvas, raster::Polygon({{tx, top - t[2] * 2.6f}, {tx, top - t[2] * 2.6f - 14}, {tx + 12, top - t[2] * 2.6f - 9}}),
                     FromRgb(0xD8485A));
    }
    raster::Fill(canvas, raster::RoundRect(cx - 14, ground - 34, 28, 36, 12), FromRgb(0xFFC860));
}

// Paints strictly back to front: sky, moon, far ridge and castle, nearer ridge, mist, lake,
// foreground with pines, fireflies. Each layer hides the feet of those behind it, so moving a step
// changes what is covered. Scattered items take their places from noise, with a separate salt for
// each quantity so that position and size do not follow one another.
void PaintTitleScene(raster::Canvas& canvas) {
    const float w = kSceneW, h = kSceneH;
    raster::Fill(canvas, raster::Rect(0, 0, w, h),
                 raster::Paint::Linear({0, 0}, {0, 420}, FromRgb(0x0C1238), FromRgb(0x8A4A7A)));
    // Stars, thinning towards the horizon.
    for (int i = 0; i < 180; ++i) {
        const float x = w * raster::ValueNoise(float(i) * 7.3f, 3, 1, 31);
        // Multiplying two noise values crowds the stars towards the top: two halves give y = 132,
        // and only two high values come near the horizon.
        const float y = 330 * raster::ValueNoise(float(i) * 5.1f, 4, 1, 32) * raster::ValueNoise(float(i) * 2.9f, 5, 1, 33) * 1.6f;
        const float size = 0.6f + 1.4f * raster::ValueNoise(float(i), 6, 1, 34);
        // Bigger stars are also more opaque: size 0.6 gives alpha 0.65, size 2 gives 1.
        raster::Fill(canvas, raster::Circle(x, y, size), FromRgb(0xFFF6D8, 0.5f + 0.5f * size / 2));
    }
    // The moon and its halo.
    raster::Fill(canvas, raster::Circle(640, 120, 200),
                 raster::Paint::Radial({640, 120}, 200, FromRgb(0xFFF0C0, 0.45f), FromRgb(0xFFF0C0, 0.0f)));
    // The gradient's centre lies up and left of the disc's, so the darker gold gathers at the
    // lower right and the moon looks round.
    raster::Fill(canvas, raster::Circle(640, 120, 54), raster::Paint::Radial({625, 105}, 70, FromRgb(0xFFFBE8), FromRgb(0xF2D98A)), 2);
    raster::Fill(canvas, raster::Circle(660, 110, 10), FromRgb(0xE8CC80, 0.5f), 3);
    raster::Fill(canvas, raster::Circle(628, 140, 7), FromRgb(0xE8CC80, 0.4f), 3);
    raster::Fill(canvas, Skyline(360, 90, 180, 41), FromRgb(0x3A2E62), 2);
    HillCastle(canvas, 430, 330);
    raster::Fill(canvas, Skyline(420, 50, 130, 43), FromRgb(0x231E44), 1.5f);
    // Mist over the valley.
    for (int i = 0; i < 6; ++i) {
        // Centres are 140 apart and each bank reaches 150 to either side, so neighbours overlap
        // into one band.
        raster::Fill(canvas, raster::Ellipse(80.0f + 140.0f * i, 420 + 8.0f * (i % 2), 150, 16), FromRgb(0xC8B8E8, 0.16f), 14);
    }
    // A lake with the moon's path on it.
    raster::Fill(canvas, raster::Ellipse(560, 470, 260, 40), raster::Paint::Linear({0, 430}, {0, 510}, FromRgb(0x2C3070), FromRgb(0x141838)));
    for (int i = 0; i < 8; ++i) {
        // Each streak starts 4 pixels further left and is 8 wider, so all stay centred on x = 640,
        // under the moon. Alpha falls from 0.5 to 0.15 towards the viewer.
        raster::Fill(canvas, raster::RoundRect(610 - 4.0f * i, 438 + 8.0f * i, 60 + 8.0f * i, 2.5f, 1.2f), FromRgb(0xFFF0C0, 0.5f - 0.05f * i));
    }
    raster::Fill(canvas, Skyline(520, 40, 90, 47), FromRgb(0x141230), 1.5f);
    for (int i = 0; i < 16; ++i) {
        // Even steps of 52 carry the row across the full width, and the noise shifts each tree by
        // up to 18 pixels to break the regularity.
        const float x = 10.0f + 52.0f * i + 18 * raster::ValueNoise(float(i), 1, 1, 49);
        // Ground lies between 520 and 540, at or below the foreground ridge's lowest line, so no
        // trunk hangs in the air.
        PineTree(canvas, x, 540 - 20 * raster::ValueNoise(float(i), 2, 1, 50), 90 + 60 * raster::ValueNoise(float(i), 3, 1, 51),
                 FromRgb(0x0D0C22));
    }
    // Fireflies.
    for (int i = 0; i < 40; ++i) {
        const float x = w * raster::ValueNoise(float(i) * 3.7f, 7, 1, 52);
        const float y = 430 + 160 * raster::ValueNoise(float(i) * 4.1f, 8, 1, 53);
        // The faint glow goes down first and the bright core on top of it.
        raster::Fill(canvas, raster::Circle(x, y, 5), FromRgb(0xFFE070, 0.22f), 4);
        raster::Fill(canvas, raster::Circle(x, y, 1.4f), FromRgb(0xFFF4B0));
    }
}

// The scene is painted at full size whatever the entry asks for, since its coordinates are fixed,
// then copied by nearest-pixel sampling.
void TitleScene(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    raster::Canvas scene(kSceneW, kSceneH);
    PaintTitleScene(scene);
    // Smaller copies (the package's probe picture) are sampled from the full scene.
    for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) {
            // Multiplying before dividing keeps the integer mapping exact: at width 400, x = 10
            // reads column 20. The last column still maps below kSceneW, and at 800 by 600 every
            // pixel maps to itself.
            canvas.Set(x, y, scene.Get(x * kSceneW / entry.width, y * kSceneH / entry.height));
        }
    }
}

// The frame and the fall-off follow the entry's size, but the name, stars and ribbon hang on a
// fixed centre, so another size moves only the border.
void TitleLogo(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    // A dark fall-off at the foot of the screen under the credit line.
    raster::Fill(canvas, raster::Rect(0, h - 70, w, 70), raster::Paint::Linear({0, h - 70}, {0, h}, FromRgb(0x000000, 0.0f), FromRgb(0x000000, 0.55f)));
    // The gilt frame around the whole picture, with leaves in the corners.
    GoldRim(canvas, raster::RoundRect(8, 8, w - 16, h - 16, 14), 3);
    // The two signs are +1 at the left or top and -1 at the right or bottom, one pair for each
    // corner.
    GoldFlourish(canvas, 26, 26, 26, 1, 1);
    GoldFlourish(canvas, w - 26, 26, 26, -1, 1);
    GoldFlourish(canvas, 26, h - 26, 26, 1, -1);
    GoldFlourish(canvas, w - 26, h - 26, 26, -1, -1);
    // The name on a glow, the subtitle on a ribbon below it.
    const float cx = 250, cy = 120;
    raster::Fill(canvas, raster::Ellipse(cx, cy, 220, 90), raster::Paint::Radial({cx, cy}, 220, FromRgb(0x2A1A40, 0.55f), FromRgb(0x2A1A40, 0.0f)), 8);
    // The gradient runs from 60 to 170 while the em box of the centred name spans 65 to 175, so
    // the letters cover nearly the whole shading.
    TextStyle name = GoldLettering(110, cy - 60, 4, FromRgb(0x2A1030));
    name.shadowX = 4;
    name.shadowY = 6;
    name.shadowBlur = 6;
    // GoldLettering leaves the shadow fully transparent, and Draw skips it at alpha 0, so without
    // this colour the offsets and blur above would have no effect.
    name.shadowColour = FromRgb(0x000000, 0.6f);
    context.text.DrawCentred(canvas, entry.Text("name", "Vorn"), cx, cy, name);
    for (int i = 0; i < 5; ++i) {
        raster::Fill(canvas, Star(cx - 150 + 75.0f * i, cy - 72 + 10.0f * (i % 2), 7, 3), palette::kGoldLight);
    }
    // The ends are notched: at half height, cy + 78, the outline comes in 18 pixels on both sides,
    // making a swallowtail.
    const raster::Shape ribbon = raster::Polygon({{cx - 130, cy + 58}, {cx + 130, cy + 58}, {cx + 112, cy + 78}, {cx + 130, cy + 98},
                                                  {cx - 130, cy + 98}, {cx - 112, cy + 78}});
    SoftShadow(canvas, ribbon, 2, 4, 5, 0.5f);
    raster::Fill(canvas, ribbon, raster::Paint::Linear({0, cy + 58}, {0, cy + 98}, FromRgb(0xC8404A), FromRgb(0x7E1E2A)));
    raster::Stroke(canvas, ribbon, palette::kGoldDark, 2);
    // Centred on the notch line. The gradient starts at cy + 65, half of 26 above that centre,
    // which is the top of the em box.
    context.text.DrawCentred(canvas, entry.Text("subtitle"), cx, cy + 78, GoldLettering(26, cy + 65, 1.5f, FromRgb(0x3A0A10)));
}

// Draws one button in either of two states; any state other than "lit" gets the normal look. Lit
// adds a glow, lighter wood and a white caption, while the geometry stays the same, so swapping
// the pictures does not shift anything.
void TitleButton(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const bool lit = entry.Text("state", "normal") == "lit";
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    // A corner radius of half the plank's height makes the ends full half circles.
    const raster::Shape plank = raster::RoundRect(6, 6, w - 12, h - 12, (h - 12) / 2);
    if (lit) {
        // Inset 2 against the plank's 6, and drawn before it, so only a border of about 4 pixels
        // shows around the wood.
        raster::Fill(canvas, raster::RoundRect(2, 2, w - 4, h - 4, h / 2), FromRgb(0xFFE890, 0.7f), 6);
    }
    SoftShadow(canvas, plank, 2, 3, 4, 0.55f);
    FillWood(canvas, plank, 23, lit ? palette::kWoodLight : palette::kWood,
             lit ? raster::Lighter(palette::kWoodLight, 0.35f) : palette::kWoodLight);
    GoldRim(canvas, raster::RoundRect(8.5f, 8.5f, w - 17, h - 17, (h - 17) / 2), 2.5f);
    raster::Fill(canvas, Star(26, h / 2, 7, 3), palette::kGoldLight);
    raster::Fill(canvas, Star(w - 26, h / 2, 7, 3), palette::kGoldLight);
    // The gradient top h / 2 - 13 matches the em box of the 26 pixel caption centred at h / 2;
    // change both together.
    TextStyle caption = GoldLettering(26, h / 2 - 13, 1.8f, palette::kWoodDeep);
    if (lit) {
        // Only the fill is replaced; the stroke weight and the dark outline remain, keeping white
        // letters readable on the lighter wood.
        caption.fill = raster::Paint::Solid(FromRgb(0xFFFFFF));
    }
    context.text.DrawCentred(canvas, entry.Text("text"), w / 2, h / 2, caption);
}

}  // namespace

// The looks are stored side by side in one table and so share a signature, which is why TitleScene
// takes a context it does not use. Assigning to a name already in the table replaces its look.
void AddTitleLooks(LookTable& looks) {
    looks["title_scene"] = TitleScene;
    looks["title_logo"] = TitleLogo;
    looks["title_button"] = TitleButton;
}

}  // namespace ui
