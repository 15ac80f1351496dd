#pragma once
// Every generator of the content builder, in the order main runs them.

#include "tools/builder.h"

namespace vornbuild {

void BuildFonts(const BuildContext& context);  // data/font/*.Fnt
void BuildBoards(const BuildContext& context);  // data/map/*.map, data/dat/path, house, point, stock
void BuildSounds(const BuildContext& context);  // data/sound/0001..0055.wav
void BuildMusic(const BuildContext& context);   // data/music/*.mp3
void BuildMovies(const BuildContext& context);  // data/movie/*.mov
void BuildBuildingSprites(const BuildContext& context);  // data/build/Ground*, HOME*
void BuildPointSprites(const BuildContext& context);  // data/build/point*.Ani
void BuildDiceEffects(const BuildContext& context);  // data/effect/effect000*.Ani
void BuildWeatherLeaves(const BuildContext& context);  // data/Ani/leaf.ani
void BuildFigures(const BuildContext& context);  // data/man/*.Man
void BuildStoryRoles(const BuildContext& context);  // data/dat/role_01.dat .. role_08.dat
void BuildStoryArt(const BuildContext& context);  // data/Ani/Story*.Ani (before the scripts, which check against them)
void BuildStoryScripts(const BuildContext& context);  // data/dat/start01.txt, stroy01.txt, endstroy*, monthtalk*
void BuildUiPackages(const BuildContext& context);  // data/Ani/*.Ani from content/ui
void BuildBuildingChoice(const BuildContext& context);  // data/Ani/SelectBuilding.Ani, Building.Ani (after the buildings)

}  // namespace vornbuild
