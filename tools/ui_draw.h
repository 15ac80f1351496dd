#pragma once
// The storybook look shared by every interface picture: carved wood, warm
// parchment, gold trim and soft shadows, in one palette.

#include <cstdint>
#include <functional>

#include "tools/raster.h"

namespace ui {

// The palette every interface picture draws from.
namespace palette {
inline const raster::Colour kWoodDeep = raster::FromRgb(0x3B2314);
inline const raster::Colour kWood = raster::FromRgb(0x6E4122);
inline const raster::Colour kWoodLight = raster::FromRgb(0xA46A38);
inline const raster::Colour kNight = raster::FromRgb(0x2A1A20);  // inset under white text
inline const raster::Colour kNightLight = raster::FromRgb(0x4A2E33);
inline const raster::Colour kGold = raster::FromRgb(0xE2B34C);
inline const raster::Colour kGoldDark = raster::FromRgb(0x8E5E1A);
inline const raster::Colour kGoldLight = raster::FromRgb(0xFFEDA6);
inline const raster::Colour kParchment = raster::FromRgb(0xF6E7C1);
inline const raster::Colour kParchmentDark = raster::FromRgb(0xD8B97F);
inline const raster::Colour kInk = raster::FromRgb(0x4A3021);
inline const raster::Colour kLeaf = raster::FromRgb(0x4F8A3C);
inline const raster::Colour kLeafDark = raster::FromRgb(0x2C5A2A);
inline const raster::Colour kBerry = raster::FromRgb(0xB8323A);
inline const raster::Colour kShadow = raster::FromRgb(0x000000, 0.45f);
}  // namespace palette

// Fills a shape with a colour computed per pixel (textures).
void FillWith(raster::Canvas& canvas, const raster::Shape& shape,
              const std::function<raster::Colour(float x, float y)>& colourAt);

// Planks of wood running across the shape, grain and knots from noise.
void FillWood(raster::Canvas& canvas, const raster::Shape& shape, uint32_t salt,
              raster::Colour dark = palette::kWood, raster::Colour light = palette::kWoodLight);
// Warm paper, darker and mottled towards the rim.
void FillParchment(raster::Canvas& canvas, const raster::Shape& shape, uint32_t salt);

// A gilt rim along the edge of a shape: a bright bead with darker edges.
void GoldRim(raster::Canvas& canvas, const raster::Shape& shape, float width);
// A soft shadow under a shape, shifted down and right.
void SoftShadow(raster::Canvas& canvas, const raster::Shape& shape, float dx = 3, float dy = 4,
                float blur = 6, float opacity = 0.45f);
// A recessed dark pocket (white text sits on these).
void DarkInset(raster::Canvas& canvas, float x, float y, float w, float h, float radius);

// A wooden board with a gold rim and an inner night-coloured field: the
// dark panel of message boxes and bars.
void WoodFramedPanel(raster::Canvas& canvas, float x, float y, float w, float h, float radius, uint32_t salt,
                     float border = 10);
// A curled gold leaf ornament; mirrored by negative sx / sy.
void GoldFlourish(raster::Canvas& canvas, float x, float y, float size, float sx, float sy);
// A small five-point star.
raster::Shape Star(float cx, float cy, float outer, float inner, float turn = 0);

enum class ButtonState { Normal, Lit, Pressed };
// A rounded gilt button plate; the caller paints the face on top.
void ButtonPlate(raster::Canvas& canvas, const raster::Shape& plate, ButtonState state, raster::Colour face);

}  // namespace ui
