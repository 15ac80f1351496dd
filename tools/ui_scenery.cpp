// The backdrop of the menus, the quit sign, the credit line, the help note,
// the ranking podium and banner, the save-slot board thumbnails and the
// casinos' help button.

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

// Paints the menu scenery in code, shape by shape, instead of loading pictures. Each painter
// registered at the end takes a canvas, a layout entry that gives sizes, texts and variants, and a
// context whose text drawer sets the lettering. AddSceneryLooks files the painters in a table
// under their look names, which is how they are reached from outside the unnamed namespace.
// Backdrop alone builds on the palettes and on Ridge, Castle and Tree. Nothing is remembered
// between calls, but order within a painter matters, since later shapes cover earlier ones.
struct SkyPalette {
    Colour skyTop, skyLow, sun, farHills, castle, midHills, nearHills, treeDark, treeLight, grass;
};

// The ten colours are matched to the fields by position. They share one type, so a swapped pair
// would still compile and merely tint the wrong part of the scene.
const SkyPalette kDay = {FromRgb(0x7FB8DE), FromRgb(0xFBEBC4), FromRgb(0xFFF4C8), FromRgb(0xA7C3C9), FromRgb(0xC9BFD8),
                         FromRgb(0x86B86A), FromRgb(0x5E9A4C), FromRgb(0x2F5F33), FromRgb(0x5A9446), FromRgb(0x7DB85A)};
const SkyPalette kDusk = {FromRgb(0x3B3570), FromRgb(0xF2A070), FromRgb(0xFFD59A), FromRgb(0x8A6F96), FromRgb(0xB58FA8),
                          FromRgb(0x6A6A6A), FromRgb(0x4C5A48), FromRgb(0x22302C), FromRgb(0x44583E), FromRgb(0x66744A)};

// Everything below a wavy line: hills.
raster::Shape Ridge(float base, float amplitude, float scale, uint32_t salt, int height) {
    // The value is negative below the line and positive above it, so negative means inside. The
    // bounds start one pixel above base - amplitude, the highest the line can reach while the
    // noise stays within 0..1: base 330 and amplitude 70 give a crest between y 260 and 330.
    return {[=](float x, float y) {
                return base - amplitude * raster::FractalNoise(x, 0, scale, 3, salt) - y;
            },
            {0, static_cast<int>(base - amplitude) - 1, 800, height}};
}

// A trunk is laid down first and five overlapping leaf clumps then hide its top. All measures are
// fractions of size, so the same code serves the 28 pixel trees on the hill and the 260 pixel one
// at the picture's edge.
void Tree(raster::Canvas& canvas, float x, float ground, float size, const SkyPalette& sky, uint32_t salt) {
    const Colour trunk = raster::Mix(FromRgb(0x5A3A22), sky.treeDark, 0.3f);
    raster::Fill(canvas, raster::Rect(x - size * 0.08f, ground - size * 0.9f, size * 0.16f, size * 0.9f), trunk);
    for (int i = 0; i < 5; ++i) {
        // Five steps of 1.3 radians go nearly once round the crown, and the salt turns the whole
        // ring. Together with the radius pattern below, which repeats every 3, the shapes repeat
        // only every 15 salts, so the hill's salts 0..13 give no two trees alike.
        const float a = static_cast<float>(i) * 1.3f + static_cast<float>(salt % 5);
        const float cx = x + std::cos(a) * size * 0.28f;
        const float cy = ground - size * 1.05f + std::sin(a) * size * 0.22f;
        const float r = size * (0.32f + 0.06f * static_cast<float>((salt + i) % 3));
        // The gradient's centre is shifted up and left, which lights each clump from that side and
        // leaves its lower right rim fully dark.
        raster::Fill(canvas, raster::Circle(cx, cy, r),
                     raster::Paint::Radial({cx - r * 0.4f, cy - r * 0.5f}, r * 1.5f, sky.treeLight, sky.treeDark));
    }
}

void Castle(raster::Canvas& canvas, float x, float ground, const SkyPalette& sky) {
    const Colour wall = sky.castle, roof = raster::Mix(sky.castle, FromRgb(0x7A5A9A), 0.5f);
    raster::Fill(canvas, raster::Rect(x - 40, ground - 40, 80, 40), wall);
    // Each row is a tower's centre offset from x, its height and its half width. With x 590 and
    // ground 336, the second row gives a wall from x 562 to 586 with its top at y 254 and a roof
    // tip at y 228.
    const float towers[4][3] = {{-44, 62, 10}, {-16, 82, 12}, {14, 72, 11}, {42, 56, 9}};
    for (const auto& t : towers) {
        raster::Fill(canvas, raster::Rect(x + t[0] - t[2], ground - t[1], t[2] * 2, t[1]), wall);
        raster::Fill(canvas, raster::Polygon({{x + t[0] - t[2] - 3, ground - t[1]}, {x + t[0], ground - t[1] - 26},
                                              {x + t[0] + t[2] + 3, ground - t[1]}}),
                     roof);
        raster::Fill(canvas, raster::Rect(x + t[0] - 2, ground - t[1] + 10, 4, 7), raster::Lighter(sky.sun, 0.2f));
    }
    // The flag starts at the second tower's roof tip: offset -16, and 82 of wall plus 26 of roof
    // make 108. Change that tower and these numbers must follow.
    raster::Fill(canvas, raster::Polygon({{x - 16, ground - 108}, {x - 16, ground - 120}, {x - 4, ground - 114}}), FromRgb(0xC94A4A));
}

void Backdrop(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    // Only the exact word "dusk" picks the evening palette; a missing or different value gives
    // day.
    const SkyPalette& sky = entry.Text("time", "day") == "dusk" ? kDusk : kDay;
    const int w = entry.width, h = entry.height;
    // The sky gradient ends at y 340, just below the far ridge's lowest possible line of 330, so
    // its end stays hidden behind the hills.
    raster::Fill(canvas, raster::Rect(0, 0, float(w), float(h)), raster::Paint::Linear({0, 0}, {0, 340}, sky.skyTop, sky.skyLow));
    // The wide glow fades to nothing at its rim and the small disc goes on top. Both share the
    // castle's x of 590, which sets the towers against the light.
    raster::Fill(canvas, raster::Circle(590, 170, 220), raster::Paint::Radial({590, 170}, 220, raster::WithAlpha(sky.sun, 0.8f), raster::WithAlpha(sky.sun, 0.0f)));
    raster::Fill(canvas, raster::Circle(590, 170, 34), raster::WithAlpha(sky.sun, 0.95f), 4);
    // Soft clouds.
    const float clouds[4][3] = {{140, 90, 1.0f}, {330, 60, 0.7f}, {720, 110, 0.9f}, {470, 150, 0.6f}};
    for (const auto& c : clouds) {
        // Four puffs stand at -39, -13, 13 and 39 times the cloud's scale, the odd ones raised.
        // They are translucent, so the cloud is whiter where they overlap.
        for (int i = 0; i < 4; ++i) {
            raster::Fill(canvas, raster::Ellipse(c[0] + (i - 1.5f) * 26 * c[2], c[1] - (i % 2) * 10 * c[2], 30 * c[2], 16 * c[2]),
                         FromRgb(0xFFFFFF, 0.55f), 6);
        }
    }
    raster::Fill(canvas, Ridge(330, 70, 160, 3, h), sky.farHills, 2);
    // Painted between two ridges: its foot at 336 is always within the far hills, and the middle
    // hills can rise in front of it.
    Castle(canvas, 590, 336, sky);
    raster::Fill(canvas, Ridge(385, 60, 120, 5, h), sky.midHills, 1.5f);
    for (int i = 0; i < 14; ++i) {
        const float x = 40.0f + static_cast<float>(i) * 57.0f + 20 * raster::ValueNoise(float(i), 0, 1, 9);
        // The noise arguments repeat those of the middle ridge, so the trees follow its line.
        // Where the noise is 0.5 the hill's edge is at 355 and the tree's foot at 368, rooted
        // inside the hill. Change the ridge's scale or salt and this call must change too.
        Tree(canvas, x, 388 - 40 * raster::FractalNoise(x, 0, 120, 3, 5), 28, sky, static_cast<uint32_t>(i));
    }
    raster::Fill(canvas, Ridge(470, 40, 140, 8, h), sky.nearHills, 1.5f);
    // A winding path towards the castle.
    std::vector<Point> path;
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        // The path runs from (400, 600) up to about (502, 370), swaying with the sine as it
        // climbs.
        path.push_back({400 + 160 * t + 60 * std::sin(t * 5), 600 - 230 * t});
    }
    for (size_t i = 1; i < path.size(); ++i) {
        // The width shrinks from about 73 pixels on the first segment to about 12 on the last,
        // which gives the depth. Dividing by 22 rather than 20 keeps the far end from closing up
        // further.
        const float width = 70.0f * (1.0f - static_cast<float>(i) / 22.0f) + 6;
        raster::Fill(canvas, raster::Line(path[i - 1], path[i], width), raster::Mix(FromRgb(0xE8D2A0), sky.grass, 0.25f));
    }
    // The front grass comes after the path so that it covers the path's near end.
    raster::Fill(canvas, Ridge(560, 25, 90, 11, h), sky.grass, 1.5f);
    raster::Grain(canvas, raster::Rect(0, 380, float(w), float(h - 380)), 6, 0.08f, 17);
    // Flowers in the grass and big framing trees at both sides.
    for (int i = 0; i < 60; ++i) {
        // Noise with fixed salts serves as the scatter, with a different salt for x and y so that
        // the flowers don't fall along a line.
        const float x = 800 * raster::ValueNoise(float(i) * 3.1f, 1, 1, 21);
        const float y = 520 + 78 * raster::ValueNoise(float(i) * 2.3f, 2, 1, 22);
        const Colour petal = i % 3 == 0 ? FromRgb(0xF6F0F0) : i % 3 == 1 ? FromRgb(0xF3A6C0) : FromRgb(0xF7D55A);
        raster::Fill(canvas, Star(x, y, 4, 2), petal);
        raster::Fill(canvas, raster::Circle(x, y, 1.3f), FromRgb(0xE0A020));
    }
    // The foot is given as y 640 and the crown spills over the left edge, so the tree reads as
    // standing close to the viewer.
    Tree(canvas, 40, 640, 260, sky, 2);
    Tree(canvas, 790, 650, 240, sky, 4);
    // Shafts of light and a soft vignette.
    for (int i = 0; i < 4; ++i) {
        // The shafts start 90 pixels apart and lean left, widening from 40 pixels at the top to 70
        // at y 600, so they never overlap and their faint tint doesn't add up.
        const float x = 430 + 90.0f * i;
        raster::Fill(canvas, raster::Polygon({{x, 0}, {x + 40, 0}, {x - 160, 600}, {x - 230, 600}}), raster::WithAlpha(sky.sun, 0.07f), 20);
    }
    // Goes last so that it darkens the whole scene. The squared distance is 0 at the centre, 1 at
    // the middle of an edge and 2 in a corner, giving alpha 0, 0.175 and, from 0.525, the cap of
    // 0.4.
    FillWith(canvas, raster::Rect(0, 0, float(w), float(h)), [=](float x, float y) {
        const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
        return FromRgb(0x1A0E08, std::clamp((dx * dx + dy * dy - 0.5f) * 0.35f, 0.0f, 0.4f));
    });
}

void QuitSign(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const bool lit = entry.Number("frame", 1) == 2;
    // A wooden arrow sign pointing back (left) on a post.
    raster::Fill(canvas, raster::Rect(66, 30, 8, 26), palette::kWoodDeep);
    const raster::Shape arrow = raster::Polygon({{4, 24}, {26, 4}, {98, 4}, {98, 44}, {26, 44}});
    if (lit) {
        raster::Fill(canvas, arrow, FromRgb(0xFFF0A0, 0.8f), 8);
    }
    SoftShadow(canvas, arrow, 2, 3, 4, 0.5f);
    FillWood(canvas, arrow, 41, lit ? palette::kWoodLight : palette::kWood, lit ? raster::Lighter(palette::kWoodLight, 0.3f) : palette::kWoodLight);
    // The rim is the arrow's outline drawn in by hand, not derived from it, so both polygons have
    // to be edited together.
    GoldRim(canvas, raster::Polygon({{7, 24}, {27, 6.5f}, {95.5f, 6.5f}, {95.5f, 41.5f}, {27, 41.5f}}), 2.5f);
    TextStyle style = GoldLettering(22, 13, 1.6f, palette::kWoodDeep);
    if (lit) {
        style.fill = raster::Paint::Solid(FromRgb(0xFFFFFF));
    }
    context.text.DrawCentred(canvas, "返回", 60, 24, style);
}

// The line sits across the title's gilt frame, so it rides on a small dark
// plaque of its own instead of having the frame run through its letters.
void CreditLine(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    TextStyle style;
    style.pixelSize = 14;
    style.fill = raster::Paint::Solid(palette::kParchment);
    style.outline = 1.3f;
    style.outlineColour = FromRgb(0x2A1A10, 0.8f);
    const std::string text = entry.Text("text");
    // The text starts at x 8 and the plaque at x 1, so the extra 14 leaves 7 pixels on either
    // side: a text 100 wide gets a plaque from 1 to 115. The limit keeps the plaque inside the
    // picture.
    const float w = std::min(static_cast<float>(entry.width) - 2, context.text.Width(text, style.pixelSize) + 14);
    const raster::Shape plaque = raster::RoundRect(1, 1, w, static_cast<float>(entry.height) - 2, 7);
    raster::Fill(canvas, plaque, FromRgb(0x14101E, 0.92f));
    raster::Stroke(canvas, plaque, palette::kGoldDark, 1.2f);
    context.text.Draw(canvas, text, 8, 4, style);
}

void NoteFrame(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width) - 4, h = static_cast<float>(entry.height) - 4;
    const raster::Shape note = raster::RoundRect(1, 1, w - 1, h - 1, 10);
    SoftShadow(canvas, note, 2, 3, 4, 0.45f);
    FillParchment(canvas, note, 77);
    raster::Stroke(canvas, raster::RoundRect(4, 4, w - 7, h - 7, 8), FromRgb(0x6C8FC4, 0.8f), 1.2f);
    raster::Stroke(canvas, note, palette::kGoldDark, 1.6f);
}

void Podium(raster::Canvas& canvas, const LayoutEntry&, const LookContext& context) {
    // Screen x of each place's centre and the height its top face sits at,
    // shifted into the picture (its left edge is at screen x 300, top 306).
    struct Step {
        float centre, top, half;
        const char* label;
    };
    const Step steps[4] = {{350, 337, 46, "2"}, {447, 315, 48, "1"}, {543, 365, 46, "3"}, {634, 388, 44, "4"}};
    // All blocks end at this screen y whatever their height, which is 214 in the picture.
    const float ox = 300, oy = 306, bottom = 520;
    for (const Step& s : steps) {
        const float x0 = s.centre - s.half - ox, x1 = s.centre + s.half - ox;
        const float top = s.top - oy - 6;  // the figure's feet rest in the top face
        // The front begins at the middle of the oval top face, so the oval's lower half overlaps
        // the wood. For second place, top is 337 - 306 - 6 = 25, and the front runs from y 35 for
        // 179 pixels down to 214.
        const raster::Shape front = raster::Rect(x0, top + 10, x1 - x0, bottom - oy - top - 10);
        SoftShadow(canvas, front, 3, 2, 5, 0.35f);
        FillWood(canvas, front, static_cast<uint32_t>(s.centre), palette::kWood, palette::kWoodLight);
        raster::Fill(canvas, raster::Ellipse((x0 + x1) / 2, top + 10, (x1 - x0) / 2, 9),
                     raster::Paint::Linear({0, top}, {0, top + 20}, palette::kParchment, palette::kParchmentDark));
        raster::Stroke(canvas, raster::Ellipse((x0 + x1) / 2, top + 10, (x1 - x0) / 2, 9), palette::kGoldDark, 1.5f);
        GoldRim(canvas, raster::Rect(x0 + 2, top + 22, x1 - x0 - 4, 2), 2);
        const float medal = top + 52;
        raster::Fill(canvas, raster::Circle((x0 + x1) / 2, medal, 17), s.label[0] == '1' ? palette::kGold : FromRgb(0xC8CDD6));
        raster::Stroke(canvas, raster::Circle((x0 + x1) / 2, medal, 17), palette::kGoldDark, 2);
        TextStyle style;
        style.pixelSize = 22;
        style.fill = raster::Paint::Solid(palette::kWoodDeep);
        style.weight = 0.8f;
        context.text.DrawCentred(canvas, s.label, (x0 + x1) / 2, medal + 1, style);
    }
}

void Banner(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    // Both ends are notched 20 pixels deep, to x 22 and w - 22. The rim's rectangle starts at 30
    // to stay clear of the notches.
    const raster::Shape ribbon = raster::Polygon({{2, 14}, {w - 2, 14}, {w - 22, h / 2 + 6}, {w - 2, h - 6}, {2, h - 6}, {22, h / 2 + 6}});
    SoftShadow(canvas, ribbon, 2, 4, 6, 0.45f);
    raster::Fill(canvas, ribbon, raster::Paint::Linear({0, 14}, {0, h}, FromRgb(0xC8404A), FromRgb(0x7E1E2A)));
    raster::Stroke(canvas, ribbon, palette::kGoldDark, 2);
    GoldRim(canvas, raster::Rect(30, 18, w - 60, h - 28), 2);
    GoldFlourish(canvas, 46, 24, 16, 1, 1);
    GoldFlourish(canvas, w - 46, 24, 16, -1, 1);
    raster::Fill(canvas, Star(w / 2, 8, 9, 4), palette::kGoldLight);
    context.text.DrawCentred(canvas, entry.Text("text"), w / 2, h / 2 + 5, GoldLettering(30, 26, 2, FromRgb(0x3A0A10)));
}

void BoardThumb(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const bool forest = entry.Number("map", 1) == 1;
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const raster::Shape frame = raster::RoundRect(1, 1, w - 2, h - 2, 6);
    FillWood(canvas, frame, 5);
    const raster::Shape land = raster::RoundRect(6, 6, w - 12, h - 12, 4);
    const Colour ground = forest ? FromRgb(0x7DB85A) : FromRgb(0xD9B878);
    FillWith(canvas, land, [=](float x, float y) {
        return raster::Mix(ground, raster::Darker(ground, 0.3f), raster::FractalNoise(x, y, 10, 3, forest ? 1 : 2));
    });
    // The loop of lots the figures walk around.
    raster::Stroke(canvas, raster::RoundRect(16, 18, w - 32, h - 36, 12), FromRgb(0xF2E2B8), 5);
    // Trees and peaks share the same seven spots, centred on (x + 8, y + 20), the first at (22,
    // 50). These are fixed pixels, while the loop and the house follow the entry's size.
    for (int i = 0; i < 7; ++i) {
        const float x = 14 + 9.0f * static_cast<float>(i), y = 30 + 8.0f * static_cast<float>(i % 3);
        if (forest) {
            raster::Fill(canvas, raster::Circle(x + 8, y + 20, 5), FromRgb(0x2F5F33));
        } else {
            raster::Fill(canvas, raster::Polygon({{x + 4, y + 26}, {x + 8, y + 14}, {x + 12, y + 26}}), FromRgb(0x8A6A48));
        }
    }
    raster::Fill(canvas, raster::Rect(w / 2 - 6, h / 2 - 8, 12, 14), forest ? FromRgb(0xC9BFD8) : FromRgb(0xB0906A));
    raster::Fill(canvas, raster::Polygon({{w / 2 - 8, h / 2 - 8}, {w / 2, h / 2 - 18}, {w / 2 + 8, h / 2 - 8}}), FromRgb(0xB8323A));
    GoldRim(canvas, frame, 2);
}

void HelpButton(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const bool pressed = entry.Text("state") == "pressed";
    ButtonPlate(canvas, raster::Circle(21, 21, 18), pressed ? ButtonState::Pressed : ButtonState::Normal, FromRgb(0x5B2A6E));
    // The plate's circle stays put when pressed; only the question mark moves, down and right.
    const float press = pressed ? 1.5f : 0.0f;
    context.text.DrawCentred(canvas, "?", 21 + press, 21 + press, GoldLettering(26, 8, 1.5f, FromRgb(0x24102A)));
}

}  // namespace

// Assigning by name means that a look already in the table under the same name is replaced.
void AddSceneryLooks(LookTable& looks) {
    looks["backdrop"] = Backdrop;
    looks["quit_sign"] = QuitSign;
    looks["credit_line"] = CreditLine;
    looks["note_frame"] = NoteFrame;
    looks["podium"] = Podium;
    looks["banner"] = Banner;
    looks["board_thumb"] = BoardThumb;
    looks["help_button"] = HelpButton;
}

}  // namespace ui
