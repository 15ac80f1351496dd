#pragma once
// Every generator of the content builder, in the order main runs them.

#include "tools/builder.h"

namespace vornbuild {

void BuildFonts(const BuildContext& context);             // data/font/*.Fnt
void BuildBuildingSprites(const BuildContext& context);   // data/build/Ground*, HOME*
void BuildPointSprites(const BuildContext& context);      // data/build/point*.Ani
void BuildDiceEffects(const BuildContext& context);       // data/effect/effect000*.Ani
void BuildWeatherLeaves(const BuildContext& context);     // data/Ani/leaf.ani
void BuildFigures(const BuildContext& context);           // data/man/*.Man

}  // namespace vornbuild
