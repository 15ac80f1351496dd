// The two boards: their maps, path files, house and point tables, and the
// stock file they share.

#include "tools/boards_design.h"
#include "tools/boards_paint.h"
#include "tools/boards_tables.h"
#include "tools/generators.h"

#include <cstdio>

namespace vornbuild {

namespace {
// Copies the text byte for byte, with no terminator added.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
}  // namespace

// Each design is read once and feeds all four files of its board, so path, tables and picture
// agree. A malformed design throws before any file of that board is written.
void BuildBoards(const BuildContext& context) {
    const std::filesystem::path designs = context.contentDir / "boards";
    for (const int number : {1, 2}) {
        char stem[16];
        std::snprintf(stem, sizeof stem, "%02d", number);
        const BoardDesign board = ReadBoardDesign(designs / ("map" + std::string(stem) + ".txt"));
        WriteDataFile(context, "dat/path" + std::string(stem) + ".dat", PathFile(board));
        WriteDataFile(context, "dat/house" + std::string(stem) + ".txt", Bytes(HouseTable(board)));
        WriteDataFile(context, "dat/point" + std::string(stem) + ".txt", Bytes(PointTable(board)));
        // The extra 0 makes the number three digits here: board 1 is map/map001.map beside
        // dat/path01.dat.
        WriteDataFile(context, "map/map0" + std::string(stem) + ".map", vxfmt::WriteMap(PaintBoard(board)));
    }
    WriteDataFile(context, "dat/stock.dat", StockFile(ReadStockDesign(designs / "stock.txt")));
}

}  // namespace vornbuild
