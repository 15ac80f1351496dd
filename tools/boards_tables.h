#pragma once
// The game's board data files made from a design: the path file (one 80-byte
// land record per land), the house and point tables (the sprites standing on
// the board cells) and the stock file.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/boards_design.h"

namespace vornbuild {

// Board index of each land's building sprite: the lots are numbered from 1 in
// walking order, other lands get 0.
std::vector<int32_t> BoardIndices(const BoardDesign& board);

std::vector<uint8_t> PathFile(const BoardDesign& board);
std::string HouseTable(const BoardDesign& board);
std::string PointTable(const BoardDesign& board);
std::vector<uint8_t> StockFile(const std::vector<StockDesign>& stocks);

// Table position (X, Y) of a sprite standing on the cell centred at (x, y):
// the sprite's bottom centre lands at (X + 16, Y + 32), which the building
// pictures keep 37 pixels below the centre of their cell.
struct TablePosition {
    int32_t x = 0, y = 0;
};
TablePosition SpriteOnCell(int32_t cellX, int32_t cellY);

}  // namespace vornbuild
