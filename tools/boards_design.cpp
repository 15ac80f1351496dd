/*
 * Reads the text designs of the boards and of the stock market into structs, and refuses what
 * breaks their rules. ForEachLine splits off the first word of a line as its keyword and passes
 * the rest as a stream, from which the reader takes its values one by one with Take. What a single
 * line can show is checked inside the loop, so the error carries the line number; what depends on
 * the whole file is checked after it and names only the file.
 */
#include "tools/boards_design.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace vornbuild {

namespace {

// Calls `onLine` with the words of every line that is not blank or a comment.
template <typename OnLine>
void ForEachLine(const std::filesystem::path& path, OnLine onLine) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::string line;
    // Counts blank and comment lines too, so the number matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') continue;
        try {
            onLine(keyword, words);
        } catch (const std::exception& error) {
            throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

// Each call consumes one word, so the order of the calls is the order of the fields in the file,
// and a name can't contain blanks. `what` names the field in the error.
template <typename T>
T Take(std::istringstream& words, const char* what) {
    T value{};
    if (!(words >> value)) throw std::runtime_error(std::string("missing or bad ") + what);
    return value;
}

LandKind KindNamed(const std::string& word) {
    static const std::map<std::string, LandKind> kKinds = {
        {"start", LandKind::Start},         {"gold", LandKind::GoldLot},
        {"lot", LandKind::Lot},             {"chance", LandKind::Chance},
        {"destiny", LandKind::Destiny},     {"bank", LandKind::Bank},
        {"shop", LandKind::CardShop},       {"market", LandKind::StockMarket},
        {"casino1", LandKind::CasinoBeginner}, {"casino2", LandKind::CasinoFirst},
        {"casino3", LandKind::CasinoDark},
    };
    const auto found = kKinds.find(word);
    if (found == kKinds.end()) throw std::runtime_error("unknown land type " + word);
    return found->second;
}

Way WayNamed(const std::string& word) {
    static const std::map<std::string, Way> kWays = {
        {"ne", Way::NorthEast}, {"se", Way::SouthEast}, {"sw", Way::SouthWest}, {"nw", Way::NorthWest}};
    const auto found = kWays.find(word);
    if (found == kWays.end()) throw std::runtime_error("unknown way " + word);
    return found->second;
}

}  // namespace

BoardDesign ReadBoardDesign(const std::filesystem::path& path) {
    BoardDesign board;
    ForEachLine(path, [&](const std::string& keyword, std::istringstream& words) {
        if (keyword == "map") {
            board.number = Take<int>(words, "map number");
        } else if (keyword == "name") {
            board.name = Take<std::string>(words, "name");
        } else if (keyword == "blocks") {
            board.blocksAcross = Take<int>(words, "blocks across");
            board.blocksDown = Take<int>(words, "blocks down");
        } else if (keyword == "theme") {
            const std::string theme = Take<std::string>(words, "theme");
            // Only two themes get past this test, so the choice below needs no third case.
            if (theme != "forest" && theme != "barren") throw std::runtime_error("unknown theme " + theme);
            board.theme = theme == "forest" ? Theme::Forest : Theme::Barren;
        } else if (keyword == "land") {
            // Fourteen values in a fixed order: name, type, area, price, build cost, five tolls,
            // then two pairs of coordinates. Lands are kept in the order they come, which matters
            // because the painter runs the road from each land to the next.
            LandDesign land;
            land.name = Take<std::string>(words, "land name");
            land.kind = KindNamed(Take<std::string>(words, "land type"));
            land.area = Take<int32_t>(words, "area");
            land.price = Take<int32_t>(words, "price");
            land.buildCost = Take<int32_t>(words, "build cost");
            for (int32_t& toll : land.tolls) toll = Take<int32_t>(words, "toll");
            land.x = Take<int32_t>(words, "x");
            land.y = Take<int32_t>(words, "y");
            land.plotX = Take<int32_t>(words, "plot x");
            land.plotY = Take<int32_t>(words, "plot y");
            // Only gold lots and lots need an area; a bank or a start may have 0.
            if (land.IsPlot() && land.area == 0) throw std::runtime_error("a lot without an area earns no toll");
            board.lands.push_back(land);
        } else if (keyword == "arrow") {
            ArrowDesign arrow;
            arrow.x = Take<int32_t>(words, "x");
            arrow.y = Take<int32_t>(words, "y");
            arrow.way = WayNamed(Take<std::string>(words, "way"));
            board.arrows.push_back(arrow);
        } else {
            throw std::runtime_error("unknown line " + keyword);
        }
    });
    // PaintBoard divides by the number of lands and takes positions modulo it, so at least one
    // must exist.
    if (board.lands.empty() || board.lands.size() > 200) throw std::runtime_error(path.string() + ": 1..200 lands");
    // The block counts start at 0, so this also catches a file without a blocks line.
    if (board.blocksAcross < 1 || board.blocksDown < 1) throw std::runtime_error(path.string() + ": no blocks");
    return board;
}

std::vector<StockDesign> ReadStockDesign(const std::filesystem::path& path) {
    std::vector<StockDesign> stocks;
    ForEachLine(path, [&](const std::string& keyword, std::istringstream& words) {
        if (keyword != "stock") throw std::runtime_error("unknown line " + keyword);
        StockDesign stock;
        stock.name = Take<std::string>(words, "name");
        stock.startPrice = Take<int32_t>(words, "start price");
        stock.maxPrice = Take<int32_t>(words, "highest price");
        stock.minPrice = Take<int32_t>(words, "lowest price");
        stock.volatility = Take<uint16_t>(words, "volatility");
        // Keeps lowest < start < highest, strictly. Prices are in hundredths, so the top limit of
        // 32767 means 327.67; it is also the largest value a signed 16-bit number holds.
        if (stock.volatility < 1 || stock.maxPrice > 32767 || stock.minPrice >= stock.startPrice ||
            stock.startPrice >= stock.maxPrice) {
            throw std::runtime_error("prices or volatility out of range for " + stock.name);
        }
        stocks.push_back(stock);
    });
    if (stocks.size() != 20) throw std::runtime_error(path.string() + ": the market needs 20 companies");
    return stocks;
}

}  // namespace vornbuild
