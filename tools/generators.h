#pragma once
// Every generator of the content builder, in the order main runs them.

#include "tools/builder.h"

namespace vornbuild {

void BuildFonts(const BuildContext& context);  // data/font/*.Fnt
void BuildBoards(const BuildContext& context);  // data/map/*.map, data/dat/path, house, point, stock

}  // namespace vornbuild
