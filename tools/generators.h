#pragma once
// Every generator of the content builder, in the order main runs them.

#include "tools/builder.h"

namespace vornbuild {

void BuildFonts(const BuildContext& context);  // data/font/*.Fnt
void BuildUiPackages(const BuildContext& context);  // data/Ani/*.Ani from content/ui

}  // namespace vornbuild
