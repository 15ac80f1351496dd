#pragma once
// Paints a board map from its design: the ground of the board's landscape,
// the road through every land, and the scenery that stands around it.

#include "engine/map_format.h"
#include "tools/boards_design.h"

namespace vornbuild {

vxfmt::MapFile PaintBoard(const BoardDesign& board);

}  // namespace vornbuild
