// The two boards as the game reads them: path files, house and point tables,
// the maps under them and the stock file, read from the built data/.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/map_format.h"
#include "frame/tokenizer.h"
#include "platform/files.h"

namespace {

// Copies the four bytes instead of casting the pointer, so the offset need not be aligned. The
// value is taken in the machine's own byte order, and the caller must keep at + 4 within the data.
int32_t I32At(const std::vector<uint8_t>& bytes, size_t at) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// The fields checked from one 80-byte land record: a 20-byte name, then 32-bit integers from
// offset 20, with the five tolls filling bytes 60 to 79. Bytes 52 to 55 are not read.
struct Land {
    std::string name;  // Big5
    int32_t targetX, targetY, groundNo, type, area, level, owner, price, buildCost;
    int32_t tolls[5];
};

std::vector<Land> ReadLands(const std::string& path) {
    const std::vector<uint8_t> bytes = platform::ReadWholeFile(path);
    const int32_t count = I32At(bytes, 0);
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 200);
    // The file is a 4-byte count followed by the records and nothing else; 40 lands, for example,
    // make 4 + 40 * 80 = 3204 bytes.
    EXPECT_EQ(bytes.size(), 4 + static_cast<size_t>(count) * 80) << path;
    std::vector<Land> lands;
    // The EXPECT checks above do not stop the function, so the loop also ends at the last whole
    // record the file really holds, whatever the count says.
    for (int32_t k = 0; k < count && 4 + (k + 1) * 80 <= static_cast<int32_t>(bytes.size()); ++k) {
        const size_t at = 4 + static_cast<size_t>(k) * 80;
        Land land{};
        const char* name = reinterpret_cast<const char*>(bytes.data() + at);
        // strnlen stops at 20, so a name without a NUL does not run on into the coordinates; it
        // then fails the length check below.
        land.name.assign(name, strnlen(name, 20));
        EXPECT_LT(land.name.size(), 20u) << "the name ends with a NUL inside its field";
        land.targetX = I32At(bytes, at + 20);
        land.targetY = I32At(bytes, at + 24);
        land.groundNo = I32At(bytes, at + 28);
        land.type = I32At(bytes, at + 32);
        land.area = I32At(bytes, at + 36);
        land.level = I32At(bytes, at + 40);
        land.owner = I32At(bytes, at + 44);
        land.price = I32At(bytes, at + 48);
        land.buildCost = I32At(bytes, at + 56);
        for (int c = 0; c < 5; ++c) land.tolls[c] = I32At(bytes, at + 60 + 4 * c);
        lands.push_back(land);
    }
    return lands;
}

// Groups of six integers, read the way the game reads them.
std::vector<std::vector<int32_t>> ReadTable(const std::string& path) {
    std::vector<std::string> tokens;
    LoadTextTokens(path, &tokens);
    EXPECT_EQ(tokens.size() % 6, 0u) << path;
    std::vector<std::vector<int32_t>> entries;
    // An incomplete last group has already been reported above and is left out, so each entry
    // returned has exactly six values and callers may index 0 to 5.
    for (size_t i = 0; i + 6 <= tokens.size(); i += 6) {
        std::vector<int32_t> entry;
        for (size_t j = 0; j < 6; ++j) entry.push_back(StrToIntOrZero(tokens[i + j]));
        entries.push_back(entry);
    }
    return entries;
}

struct BoardFiles {
    const char* map;
    const char* path;
    const char* houses;
    const char* points;
    // Exclusive bound for targetY: on the second board 1920 - 318 = 1602, so 1601 is the last row
    // accepted.
    int32_t lowestUsableRow;  // lands below it would be cut from the mini-map
};

TEST(BoardData, EveryLandStandsOnItsMapAndEveryLotHasItsBuilding) {
    const BoardFiles boards[] = {
        {"data\\map\\map001.map", "data\\dat\\path01.dat", "data\\dat\\house01.txt", "data\\dat\\point01.txt", 1440},
        {"data\\map\\map002.map", "data\\dat\\path02.dat", "data\\dat\\house02.txt", "data\\dat\\point02.txt",
         1920 - 318},
    };
    for (const BoardFiles& files : boards) {
        SCOPED_TRACE(files.path);
        const std::vector<uint8_t> mapBytes = platform::ReadWholeFile(files.map);
        vxfmt::MapFile map;
        ASSERT_TRUE(vxfmt::ReadMap(mapBytes.data(), mapBytes.size(), map));
        EXPECT_EQ(map.blockWidth, 640);
        EXPECT_EQ(map.blockHeight, 480);
        // At 213 pixels for each block, three blocks across take 639 and pass, while four would
        // take 852.
        EXPECT_LE(map.blocksAcross * 213, 800) << "the mini-map fits the screen";

        const std::vector<Land> lands = ReadLands(files.path);
        ASSERT_GE(lands.size(), 40u);
        EXPECT_EQ(lands[0].type, 0) << "land 0 is the start square, a land without action";

        std::map<int32_t, std::vector<int32_t>> houses;  // board index -> entry
        for (const auto& entry : ReadTable(files.houses)) {
            // emplace keeps the first entry and returns false for a repeated board index, which is
            // how a duplicate shows up.
            EXPECT_TRUE(houses.emplace(entry[0], entry).second) << "board index " << entry[0] << " twice";
            EXPECT_GE(entry[1], 1) << "a house entry needs an action to be shown";
        }
        std::set<int32_t> types;
        for (size_t k = 0; k < lands.size(); ++k) {
            const Land& land = lands[k];
            SCOPED_TRACE("land " + std::to_string(k));
            types.insert(land.type);
            EXPECT_FALSE(land.name.empty());
            EXPECT_GE(land.targetX, 32);
            // Targets keep 32 pixels from the left and right map edges and 64 from the top.
            EXPECT_LT(land.targetX, map.Width() - 32);
            EXPECT_GE(land.targetY, 64);
            EXPECT_LT(land.targetY, files.lowestUsableRow);
            EXPECT_EQ(land.level, 0);
            EXPECT_EQ(land.owner, 0);
            if (land.type == 3 || land.type == 4) {
                // Only the low 16 bits are tested, so an area number with bits set only in the
                // upper half still fails.
                EXPECT_NE(land.area & 0xFFFF, 0) << "a lot outside every area earns no toll";
                EXPECT_GT(land.price, 0);
                EXPECT_GT(land.buildCost, 0);
                EXPECT_GT(land.tolls[0], 0);
                EXPECT_LT(land.price, 20000) << "affordable with the smallest starting money";
                // This must stop the test when the entry is absent: operator[] on the next line
                // would insert an empty vector, and house[4] would read past its end.
                ASSERT_EQ(houses.count(land.groundNo), 1u) << "board index " << land.groundNo;
                const auto& house = houses[land.groundNo];
                EXPECT_GE(house[4], 0);
                // Entry values 4 and 5 are the building's map position; 16 pixels to its right and
                // 32 below it must still lie on the map.
                EXPECT_LT(house[4] + 16, map.Width());
                EXPECT_GE(house[5], 0);
                EXPECT_LT(house[5] + 32, map.Height());
            }
        }
        // The set was filled from the whole board, so a count of 1 means at least one land of that
        // type, not exactly one.
        for (int32_t type = 3; type <= 12; ++type) EXPECT_EQ(types.count(type), 1u) << "no land of type " << type;

        for (const auto& point : ReadTable(files.points)) {
            EXPECT_EQ(point[1], 1) << "points have a single range";
            EXPECT_GE(point[2], 1);
            EXPECT_LE(point[2], 13);
        }
    }
}

TEST(BoardData, StockFileHoldsTwentyCompaniesThatAllMove) {
    const std::vector<uint8_t> bytes = platform::ReadWholeFile("data\\dat\\stock.dat");
    ASSERT_EQ(I32At(bytes, 0), 20);
    // 4 + 20 * 104 = 2084 bytes. Both checks are ASSERTs because the loop below reads at fixed
    // offsets without looking at the size.
    ASSERT_EQ(bytes.size(), 4u + 20u * 104u);
    for (size_t s = 0; s < 20; ++s) {
        const size_t at = 4 + s * 104;
        const int32_t start = I32At(bytes, at + 80), highest = I32At(bytes, at + 84), lowest = I32At(bytes, at + 88);
        // Put together from two bytes, low byte first; the shift binds tighter than the or.
        const uint16_t volatility = static_cast<uint16_t>(bytes[at + 100] | bytes[at + 101] << 8);
        EXPECT_GE(volatility, 1) << "stock " << s;
        // The lowest price must lie under four fifths of the start price, in integer division: a
        // start of 101 gives 404 / 5 = 80, so 79 passes and 80 does not.
        EXPECT_LT(lowest, start * 4 / 5) << "stock " << s;
        EXPECT_LT(start, highest) << "stock " << s;
        // 32767 is the largest value a signed 16-bit integer holds.
        EXPECT_LE(highest, 32767) << "stock " << s;
    }
}

}  // namespace
