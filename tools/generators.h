#pragma once
// Every generator of the content builder, in the order main runs them.

#include "tools/builder.h"

namespace vornbuild {

void BuildFonts(const BuildContext& context);  // data/font/*.Fnt
void BuildStoryRoles(const BuildContext& context);  // data/dat/role_01.dat .. role_08.dat
void BuildStoryArt(const BuildContext& context);  // data/Ani/Story*.Ani (before the scripts, which check against them)
void BuildStoryScripts(const BuildContext& context);  // data/dat/start01.txt, stroy01.txt, endstroy*, monthtalk*

}  // namespace vornbuild
