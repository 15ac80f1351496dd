// The dice that pop up over a figure after a roll: effect n shows a die face
// with n pips that springs up, settles, holds and fades, then ends (the game
// plays it once and never removes it itself).

#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/generators.h"
#include "tools/sprites.h"
#include "tools/sprites_art.h"

namespace vornbuild {

namespace {

using raster::Colour;
using raster::Point;

constexpr int kWidth = 44;
constexpr float kDie = 26;  // side of the die face
// The game places a lone die at the figure's foot + (32, 17) and a six at
// foot + (0, -8). From those points the die's centre sits up and to the left,
// so a lone die floats over the head and a six and its partner make a
// staggered pair above it.
constexpr int kCentreX = -22;
constexpr int kCentreY = -101;
// The picture reaches well below the feet: the board draws objects ordered by
// their bottom edge, and this keeps the dice in front of the figure and of
// the buildings around it.
constexpr int kTop = -136;
constexpr int kBottom = 70;

struct Pose {
    float scale, rise, opacity;
    uint16_t delayMs;
    float burst;  // 0 none, 0..1 the ring of sparks spreading out
};

constexpr Pose kPoses[] = {
    {0.35f, -12, 1.0f, 40, 0.0f}, {0.8f, 2, 1.0f, 40, 0.15f},  {1.18f, 9, 1.0f, 50, 0.35f},
    {1.06f, 6, 1.0f, 50, 0.55f},  {0.96f, 2, 1.0f, 50, 0.75f}, {1.0f, 0, 1.0f, 320, 0.95f},
    {1.0f, 2, 0.8f, 70, 0.0f},    {1.0f, 5, 0.55f, 70, 0.0f},  {1.0f, 8, 0.3f, 70, 0.0f},
    {1.0f, 11, 0.12f, 70, 0.0f},
};

// Pip places on a 3 x 3 grid (-1..1) for each face.
const std::vector<Point>& PipsOf(int face) {
    static const std::vector<Point> pips[6] = {
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    return pips[face - 1];
}

void DrawDie(raster::Canvas& canvas, const Palette& palette, Point centre, float scale, int face) {
    const float side = kDie * scale, half = side / 2, radius = 6 * scale, lip = 4 * scale;
    raster::Canvas die(canvas.Width(), canvas.Height());
    // The die's body shows below its face, like a chunky game piece.
    const raster::Shape body = raster::RoundRect(centre.x - half, centre.y - half, side, side + lip, radius);
    raster::Fill(die, body, raster::Darker(palette.white, 0.28f));
    const raster::Shape face_ = raster::RoundRect(centre.x - half, centre.y - half, side, side, radius);
    raster::Fill(die, face_,
                 raster::Paint::Radial({centre.x - half * 0.5f, centre.y - half * 0.6f}, side * 1.2f, palette.white,
                                       raster::Darker(palette.white, 0.1f)));
    raster::Stroke(die, body, palette.ink, 1.4f);
    raster::Stroke(die, face_, raster::WithAlpha(palette.ink, 0.5f), 0.9f);
    // One and four have red pips, the others ink.
    const bool red = face == 1 || face == 4;
    const Colour pip = red ? raster::FromRgb(0xD8283A) : raster::FromRgb(0x26304F);
    const float pipRadius = (face == 1 ? 4.2f : 2.4f) * scale;
    for (const Point& p : PipsOf(face)) {
        const float x = centre.x + p.x * side * 0.28f, y = centre.y + p.y * side * 0.28f;
        raster::Fill(die, raster::Circle(x, y, pipRadius), pip);
        raster::Fill(die, raster::Circle(x - pipRadius * 0.3f, y - pipRadius * 0.35f, pipRadius * 0.35f),
                     raster::WithAlpha(palette.white, 0.45f));
    }
    raster::Fill(die, raster::RoundRect(centre.x - half + 3 * scale, centre.y - half + 2 * scale, side * 0.45f, 2.5f * scale, 1.2f),
                 raster::WithAlpha(palette.white, 0.8f));
    raster::DropShadow(canvas, die, 1, 2, 3, raster::WithAlpha(palette.shadow, 0.45f));
    raster::Composite(canvas, die, 0, 0);
}

void DrawBurst(raster::Canvas& canvas, const Palette& palette, Point centre, float t) {
    if (t <= 0) {
        return;
    }
    constexpr int kSparks = 8;
    for (int i = 0; i < kSparks; ++i) {
        const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kSparks + 0.3f;
        const float r = 18 + t * 9;
        const float size = 4.0f * (1 - t * 0.5f);
        const Point p{centre.x + std::cos(a) * r, centre.y + std::sin(a) * r * 0.9f};
        raster::Fill(canvas, raster::Polygon(StarPoints(p, size, size * 0.35f, 4)), raster::WithAlpha(i % 2 == 0 ? palette.gold : raster::Lighter(palette.gold, 0.5f), 1 - t * 0.6f));
    }
}

}  // namespace

std::vector<std::string> DiceEffectFiles() {
    std::vector<std::string> files;
    char name[40];
    for (int n = 1; n <= kDiceEffects; ++n) {
        std::snprintf(name, sizeof name, "Data\\effect\\effect%04d.Ani", n);
        files.emplace_back(name);
    }
    return files;
}

void BuildDiceEffects(const BuildContext& context) {
    const Palette palette = Palette::Read(context);
    const std::vector<std::string> files = DiceEffectFiles();
    for (int face = 1; face <= kDiceEffects; ++face) {
        std::vector<vxfmt::Picture> frames;
        int index = 0;
        for (const Pose& pose : kPoses) {
            raster::Canvas frame(kWidth, kBottom - kTop);
            const Point centre{kWidth / 2.0f, static_cast<float>(kCentreY - kTop) - pose.rise};
            raster::Canvas layer(frame.Width(), frame.Height());
            DrawBurst(layer, palette, centre, pose.burst);
            DrawDie(layer, palette, centre, pose.scale, face);
            raster::Composite(frame, layer, 0, 0, pose.opacity);
            vxfmt::Picture picture =
                raster::ToAlphaPicture(frame, "dice" + std::to_string(face) + "_" + std::to_string(index++));
            picture.ownX = kCentreX - kWidth / 2;
            picture.ownY = kTop;
            picture.delayMs = pose.delayMs;
            frames.push_back(std::move(picture));
        }
        WritePictures(context, files[static_cast<size_t>(face - 1)].substr(5), std::move(frames));
    }
}

}  // namespace vornbuild
