#pragma once
// The board designs under content/boards/: the lands of a board in walking
// order with their prices and places, the way arrows on its road, and the
// companies of the stock market. See content/boards/map01.txt for the form.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vornbuild {

// The kinds of land, with the numbers the path file stores.
enum class LandKind : int32_t {
    Start = 0,
    GoldLot = 3,
    Lot = 4,
    Chance = 5,
    Destiny = 6,
    Bank = 7,
    CardShop = 8,
    StockMarket = 9,
    CasinoBeginner = 10,
    CasinoFirst = 11,
    CasinoDark = 12,
};

struct LandDesign {
    std::string name;  // UTF-8
    LandKind kind = LandKind::Start;
    int32_t area = 0;
    int32_t price = 0;
    int32_t buildCost = 0;
    int32_t tolls[5] = {};
    int32_t x = 0, y = 0;          // where a figure stands
    int32_t plotX = 0, plotY = 0;  // centre of the cell beside it

    bool IsPlot() const { return kind == LandKind::GoldLot || kind == LandKind::Lot; }
};

enum class Way { NorthEast, SouthEast, SouthWest, NorthWest };

struct ArrowDesign {
    int32_t x = 0, y = 0;  // centre of the road cell
    Way way = Way::NorthEast;
};

enum class Theme { Forest, Barren };

struct BoardDesign {
    int number = 0;
    std::string name;
    int blocksAcross = 0, blocksDown = 0;
    Theme theme = Theme::Forest;
    std::vector<LandDesign> lands;
    std::vector<ArrowDesign> arrows;
};

struct StockDesign {
    std::string name;  // UTF-8
    int32_t startPrice = 0, maxPrice = 0, minPrice = 0;  // hundredths
    uint16_t volatility = 0;
};

// Throw std::runtime_error naming the file and line of anything malformed.
BoardDesign ReadBoardDesign(const std::filesystem::path& path);
std::vector<StockDesign> ReadStockDesign(const std::filesystem::path& path);

}  // namespace vornbuild
