#pragma once
// Painting helpers shared by the story's pictures: skies, hills, trees,
// houses, towers, parchment and lettering, on the drawing library's canvas.

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/raster.h"

namespace vornbuild::storypaint {

using raster::Canvas;
using raster::Colour;

// A vertical gradient over the whole canvas.
void Sky(Canvas& canvas, Colour top, Colour bottom);
// A soft glowing disc (sun, moon, lamp light).
void Glow(Canvas& canvas, float cx, float cy, float radius, Colour core, Colour halo);
// A ridge of hills from the left edge to the right, its top wandering around
// `baseY` by up to `amplitude`, filled down to the bottom of the canvas.
void Hills(Canvas& canvas, float baseY, float amplitude, float wavelength, Colour colour, uint32_t salt);
// A round-crowned tree standing on (x, groundY).
void Tree(Canvas& canvas, float x, float groundY, float height, Colour leaves);
// A pointed conifer standing on (x, groundY).
void Pine(Canvas& canvas, float x, float groundY, float height, Colour needles);
// A cottage with a pitched roof, a door and a lit window.
void House(Canvas& canvas, float x, float groundY, float width, float height, Colour wall, Colour roof);
// A round tower with a cone roof and a pennant.
void Tower(Canvas& canvas, float x, float groundY, float width, float height, Colour wall, Colour roof);
// A puffy cloud centred on (cx, cy).
void Cloud(Canvas& canvas, float cx, float cy, float size, Colour colour);
// A five-pointed star.
void Star(Canvas& canvas, float cx, float cy, float radius, Colour colour);
// An aged paper sheet with a soft shadow and an inked border, filling the
// canvas but for a margin left for the shadow.
void Parchment(Canvas& canvas, float margin, uint32_t salt);
// A gold picture frame around the canvas edge.
void GoldFrame(Canvas& canvas, float width);

// Text drawn from a TrueType face (UTF-8), centred on `centreX` with its
// baseline at `baseline`. Throws std::runtime_error when the face cannot be
// opened.
void Lettering(Canvas& canvas, const std::filesystem::path& font, const std::string& utf8, float centreX,
               float baseline, int pixels, Colour colour);

}  // namespace vornbuild::storypaint
