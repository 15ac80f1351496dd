#pragma once
// Every generator of the content builder, in the order main runs them.

#include "tools/builder.h"

namespace vornbuild {

void BuildFonts(const BuildContext& context);  // data/font/*.Fnt
void BuildStoryRoles(const BuildContext& context);  // data/dat/role_01.dat .. role_08.dat

}  // namespace vornbuild
