/*
 * Turns a board design into the game's data files: fixed-size little-endian records for lands and
 * stocks, and lines of text for the sprites that stand on cells. Plot numbers are worked out in
 * one place, so a land record and its building sprite carry the same number. The binary writers
 * size and zero their buffer first and then fill fields by offset, which leaves unwritten fields
 * at 0. Each writer returns its bytes or text and leaves the saving to the caller.
 */
#include "tools/boards_tables.h"

#include <cstring>
#include <stdexcept>

#include "tools/builder.h"

namespace vornbuild {

namespace {

// The last of the five tolls starts at 60 + 4 * 4 = 76 and ends at byte 80, so a field added at
// the end needs a larger record.
constexpr size_t kLandRecordSize = 80;
constexpr size_t kStockRecordSize = 104;
constexpr int32_t kCellToSpriteBottom = 37;  // half a cell (16) and the pictures' margin (21)

// Low byte first. The cast to unsigned keeps the shift well defined for negative values: -2
// becomes FE FF FF FF.
void PutI32(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// A NUL-ended Big5 text in a field of `size` bytes.
void PutText(std::vector<uint8_t>& bytes, size_t at, size_t size, const std::string& utf8) {
    const std::string big5 = Utf8ToBig5(utf8);
    // A text exactly as long as its field is refused too, because one zero byte must remain to end
    // it: 20 bytes hold at most 19 of text. That zero is not written here; it is there because
    // callers pass a zeroed buffer.
    if (big5.size() >= size) throw std::runtime_error("name too long for its field: " + utf8);
    std::memcpy(bytes.data() + at, big5.data(), big5.size());
}

// Point frames (point01..point13): one sign per kind of land, then the four
// way arrows.
int32_t SignFrame(LandKind kind) {
    // Kinds without a sign give 0, which PointTable reads as "leave this land out".
    switch (kind) {
        case LandKind::Start: return 1;
        case LandKind::Chance: return 2;
        case LandKind::Destiny: return 3;
        case LandKind::Bank: return 4;
        case LandKind::CardShop: return 5;
        case LandKind::StockMarket: return 6;
        case LandKind::CasinoBeginner: return 7;
        case LandKind::CasinoFirst: return 8;
        case LandKind::CasinoDark: return 9;
        default: return 0;
    }
}

int32_t ArrowFrame(Way way) {
    switch (way) {
        case Way::NorthEast: return 10;
        case Way::SouthEast: return 11;
        case Way::SouthWest: return 12;
        case Way::NorthWest: return 13;
    }
    return 10;
}

// One line per sprite; the attribute is fixed at 0. Index 3, action 1, frame 5 at (84, 205) gives
// "3 1 5 0 84 205".
void AddTableEntry(std::string& table, int32_t index, int32_t second, int32_t third, TablePosition at) {
    // index, action (and frame), frame or unused, attribute, x, y
    table += std::to_string(index) + " " + std::to_string(second) + " " + std::to_string(third) + " 0 " +
             std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
}

}  // namespace

// A cell centred at (100, 200) gives (84, 205); adding the sprite's 16 and 32 puts its bottom
// centre at (100, 237), 37 below the cell's centre.
TablePosition SpriteOnCell(int32_t cellX, int32_t cellY) { return {cellX - 16, cellY + kCellToSpriteBottom - 32}; }

std::vector<int32_t> BoardIndices(const BoardDesign& board) {
    std::vector<int32_t> indices;
    int32_t next = 1;
    // Only plots use up a number: plot, bank, plot gives 1, 0, 2.
    for (const LandDesign& land : board.lands) indices.push_back(land.IsPlot() ? next++ : 0);
    return indices;
}

std::vector<uint8_t> PathFile(const BoardDesign& board) {
    const std::vector<int32_t> indices = BoardIndices(board);
    std::vector<uint8_t> bytes(4 + board.lands.size() * kLandRecordSize, 0);
    PutI32(bytes, 0, static_cast<int32_t>(board.lands.size()));
    for (size_t k = 0; k < board.lands.size(); ++k) {
        const LandDesign& land = board.lands[k];
        const size_t at = 4 + k * kLandRecordSize;
        PutText(bytes, at + 0, 20, land.name);
        PutI32(bytes, at + 20, land.x);
        PutI32(bytes, at + 24, land.y);
        PutI32(bytes, at + 28, indices[k]);
        PutI32(bytes, at + 32, static_cast<int32_t>(land.kind));
        PutI32(bytes, at + 36, land.area);
        // 40 level and 44 owner start at 0
        PutI32(bytes, at + 48, land.price);
        PutI32(bytes, at + 56, land.buildCost);
        for (int c = 0; c < 5; ++c) PutI32(bytes, at + 60 + 4 * c, land.tolls[c]);
    }
    return bytes;
}

std::string HouseTable(const BoardDesign& board) {
    const std::vector<int32_t> indices = BoardIndices(board);
    std::string table = "; board index, picture (action and frame), unused, attribute, x, y\n";
    for (size_t k = 0; k < board.lands.size(); ++k) {
        if (indices[k] == 0) continue;
        const LandDesign& land = board.lands[k];
        AddTableEntry(table, indices[k], 1, 0, SpriteOnCell(land.plotX, land.plotY));
    }
    return table;
}

std::string PointTable(const BoardDesign& board) {
    std::string table = "; marker number, action, frame, attribute, x, y\n";
    // Signs and arrows share one run of numbers without gaps: after three signs the first arrow is
    // 4.
    int32_t next = 1;
    for (const LandDesign& land : board.lands) {
        const int32_t frame = SignFrame(land.kind);
        if (frame != 0) AddTableEntry(table, next++, 1, frame, SpriteOnCell(land.plotX, land.plotY));
    }
    for (const ArrowDesign& arrow : board.arrows) {
        // Arrows lie flat on the road cell itself.
        AddTableEntry(table, next++, 1, ArrowFrame(arrow.way), SpriteOnCell(arrow.x, arrow.y));
    }
    return table;
}

std::vector<uint8_t> StockFile(const std::vector<StockDesign>& stocks) {
    std::vector<uint8_t> bytes(4 + stocks.size() * kStockRecordSize, 0);
    PutI32(bytes, 0, static_cast<int32_t>(stocks.size()));
    for (size_t s = 0; s < stocks.size(); ++s) {
        const StockDesign& stock = stocks[s];
        const size_t at = 4 + s * kStockRecordSize;
        PutText(bytes, at + 0, 80, stock.name);
        PutI32(bytes, at + 80, stock.startPrice);
        PutI32(bytes, at + 84, stock.maxPrice);
        PutI32(bytes, at + 88, stock.minPrice);
        // Two bytes, low one first: 300 is stored as 2C 01.
        bytes[at + 100] = static_cast<uint8_t>(stock.volatility);
        bytes[at + 101] = static_cast<uint8_t>(stock.volatility >> 8);
    }
    return bytes;
}

}  // namespace vornbuild
