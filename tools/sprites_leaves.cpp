// The weather pictures: snow flakes, cherry blossoms and maple leaves in
// three sizes (far, middle, near), each blossom and leaf in eight tumbling
// phases. The weather draws them straight at the particle's screen position.

#include <cmath>
#include <numbers>

#include "tools/generators.h"
#include "tools/sprites.h"
#include "tools/sprites_art.h"

namespace vornbuild {

namespace {

using raster::Colour;
using raster::Point;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kPhases = 8;

// Phase k of a tumbling flat thing: turned in the picture plane and
// squeezed as it spins about its own axis.
raster::Transform Tumble(Point centre, int phase) {
    const float turn = static_cast<float>(phase) * kPi / 4 + 0.3f;
    const float squeeze = 0.35f + 0.65f * std::fabs(std::cos(static_cast<float>(phase) * kPi / kPhases));
    return raster::Then(raster::Scaling(centre, squeeze, 1.0f), raster::Rotation(centre, turn));
}

// A maple leaf of unit size pointing up, stem down: five pointed lobes with
// small teeth.
std::vector<Point> MapleOutline() {
    struct Lobe {
        float angle, tip, width;
    };
    constexpr Lobe lobes[] = {{0, 1.0f, 0.7f},       {1.0f, 0.9f, 0.68f}, {-1.0f, 0.9f, 0.68f},
                              {2.0f, 0.6f, 0.6f}, {-2.0f, 0.6f, 0.6f}};
    std::vector<Point> points;
    constexpr int kSteps = 150;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = -2.75f + 5.5f * static_cast<float>(i) / kSteps;  // leaves a gap for the stem
        // Broad lobes that narrow to a point, with deep notches between.
        float r = 0.32f;
        for (const Lobe& lobe : lobes) {
            const float d = std::fabs(a - lobe.angle) / lobe.width;
            if (d < 1) {
                r = std::max(r, 0.32f + (lobe.tip - 0.32f) * std::pow(1 - d, 0.75f));
            }
        }
        r *= 1.0f - 0.06f * std::fabs(std::sin(a * 16));  // teeth
        points.push_back({std::sin(a) * r, -std::cos(a) * r + 0.15f});
    }
    return points;
}

raster::Canvas MapleLeaf(int size, int phase, Colour tone) {
    raster::Canvas canvas(size, size);
    const float s = static_cast<float>(size);
    const Point centre{s / 2, s / 2};
    const float scale = s * 0.46f;
    const raster::Transform place = raster::Then(
        raster::Transform{scale, 0, 0, scale, centre.x, centre.y}, Tumble(centre, phase));
    const raster::Shape leaf = raster::Polygon(raster::Apply(place, MapleOutline()));
    raster::Fill(canvas, leaf,
                 raster::Paint::Radial(place.Apply({0, -0.1f}), scale * 1.1f, raster::Lighter(tone, 0.25f),
                                       raster::Darker(tone, 0.2f)));
    if (size >= 16) {
        raster::Grain(canvas, leaf, s / 10, 0.12f, static_cast<uint32_t>(phase * 13 + size));
    }
    const float vein = std::max(0.6f, s / 28);
    for (const float a : {0.0f, 0.95f, -0.95f, 1.95f, -1.95f}) {
        const float r = std::fabs(a) > 1.5f ? 0.45f : 0.75f;
        raster::Fill(canvas, raster::Line(place.Apply({0, 0.15f}), place.Apply({std::sin(a) * r, -std::cos(a) * r + 0.15f}), vein),
                     raster::WithAlpha(raster::Darker(tone, 0.45f), 0.6f));
    }
    raster::Fill(canvas, raster::Line(place.Apply({0, 0.15f}), place.Apply({0.05f, 0.75f}), vein * 1.3f),
                 raster::Darker(tone, 0.4f));
    if (size >= 16) {
        raster::Stroke(canvas, leaf, raster::WithAlpha(raster::Darker(tone, 0.55f), 0.7f), 0.8f);
    }
    return canvas;
}

raster::Canvas Blossom(const Palette& palette, int size, int phase) {
    raster::Canvas canvas(size, size);
    const float s = static_cast<float>(size);
    const Point centre{s / 2, s / 2};
    const raster::Transform tumble = Tumble(centre, phase);
    const Colour pink = raster::FromRgb(0xFFB7CC), deep = raster::FromRgb(0xF27AA0);
    for (int petal = 0; petal < 5; ++petal) {
        const float a = static_cast<float>(petal) * 2 * kPi / 5;
        std::vector<Point> outline;
        // A petal: a rounded teardrop with a notch at its tip.
        for (int i = 0; i <= 24; ++i) {
            const float t = static_cast<float>(i) / 24 * 2 * kPi;
            float r = 0.5f * (1 - std::cos(t)) * 0.5f + 0.05f;
            float w = std::sin(t) * 0.22f;
            if (std::fabs(t - kPi) < 0.3f) {
                r -= 0.08f * (1 - std::fabs(t - kPi) / 0.3f);
            }
            const float px = w, py = -r * 0.9f;
            outline.push_back({centre.x + (px * std::cos(a) - py * std::sin(a)) * s,
                               centre.y + (px * std::sin(a) + py * std::cos(a)) * s});
        }
        const raster::Shape shape = raster::Polygon(raster::Apply(tumble, outline));
        raster::Fill(canvas, shape, raster::Paint::Radial(centre, s * 0.45f, deep, pink));
        raster::Stroke(canvas, shape, raster::WithAlpha(deep, 0.6f), 0.6f);
    }
    raster::Fill(canvas, raster::Circle(centre.x, centre.y, s * 0.09f), palette.gold);
    return canvas;
}

raster::Canvas SnowFlake(const Palette& palette, int size) {
    raster::Canvas canvas(size, size);
    const float s = static_cast<float>(size);
    raster::Fill(canvas, raster::Circle(s / 2, s / 2, s * 0.42f),
                 raster::Paint::Radial({s / 2, s / 2}, s * 0.42f, palette.white, raster::WithAlpha(palette.white, 0)),
                 2.0f);
    raster::Fill(canvas, raster::Circle(s / 2, s / 2, s * 0.2f), palette.white);
    return canvas;
}

vxfmt::Picture Named(const raster::Canvas& canvas, const std::string& name) {
    return raster::ToAlphaPicture(canvas, name);
}

}  // namespace

std::string WeatherPackageFile() { return "data\\ani\\leaf.ani"; }

std::vector<std::string> WeatherPictureNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i) {
        names.push_back("snow_0" + std::to_string(i) + ".tga");
    }
    for (int i = 1; i <= kPhases; ++i) {
        names.push_back("sakura_0" + std::to_string(i) + ".tga");
    }
    for (const char* size : {"s", "m", "b"}) {
        for (int i = 1; i <= kPhases; ++i) {
            names.push_back(std::string("mapple_leaf_") + size + std::to_string(i) + ".tga");
        }
    }
    return names;
}

void BuildWeatherLeaves(const BuildContext& context) {
    const Palette palette = Palette::Read(context);
    const std::vector<std::string> names = WeatherPictureNames();
    std::vector<vxfmt::Picture> pictures;
    size_t n = 0;
    for (const int size : {6, 9, 13}) {
        pictures.push_back(Named(SnowFlake(palette, size), names[n++]));
    }
    for (int phase = 0; phase < kPhases; ++phase) {
        pictures.push_back(Named(Blossom(palette, 14, phase), names[n++]));
    }
    // Far leaves are small and muted, near ones big and glowing red.
    struct Depth {
        int size;
        uint32_t tones[2];
    };
    constexpr Depth depths[] = {{12, {0xE0A040, 0xD98A3A}}, {20, {0xF08A2E, 0xE8B030}}, {32, {0xE04A24, 0xF07A22}}};
    for (const Depth& depth : depths) {
        for (int phase = 0; phase < kPhases; ++phase) {
            const Colour tone = raster::FromRgb(depth.tones[phase % 2]);
            pictures.push_back(Named(MapleLeaf(depth.size, phase, tone), names[n++]));
        }
    }
    // Into the folder of the other screen packages ("data\\Ani"): paths are
    // looked up without regard to case, so two folders differing only in case
    // must not exist.
    WritePictures(context, "Ani\\leaf.ani", std::move(pictures));
}

}  // namespace vornbuild
