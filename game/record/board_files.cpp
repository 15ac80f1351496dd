/*
 * Loads the lands and stocks of a new game into the record. Both readers get their records from
 * ReadCountedRecords, which checks the file's length, and then test them one by one with CheckLand
 * or CheckStock. The copy into the record comes after the last check, so a throw on the way leaves
 * it as it was.
 */
#include "game/record/board_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/record/record_check.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

// A board data file: a count, then fixed-size records. `maxRecords` is what
// the record has room for; only that many are taken (and must be present).
template <typename Record>
std::vector<Record> ReadCountedRecords(const std::string& path, int maxRecords) {
    const std::vector<uint8_t> bytes = platform::ReadWholeFile(path);
    int32_t count = 0;
    if (bytes.size() < sizeof count) {
        throw platform::InOutError("No record count", platform::SystemPath(path));
    }
    std::memcpy(&count, bytes.data(), sizeof count);
    // A negative count becomes 0 and a large one is cut to the room there is: 250 lands give 200.
    // Clamping before the multiplication also keeps a wild count from asking for a huge buffer.
    const size_t taken = static_cast<size_t>(std::clamp<int32_t>(count, 0, maxRecords));
    // The size check above keeps this subtraction from wrapping. Twenty stocks need 20 x 104 =
    // 2080 bytes after the count; further bytes are ignored.
    if (bytes.size() - sizeof count < taken * sizeof(Record)) {
        throw platform::InOutError("Shorter than its " + std::to_string(count) + " records",
                                   platform::SystemPath(path));
    }
    std::vector<Record> records(taken);
    // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
    if (taken > 0) {
        std::memcpy(records.data(), bytes.data() + sizeof count, taken * sizeof(Record));
    }
    return records;
}

}  // namespace

std::string PathFileName(int mapNo) {
    char name[32];
    std::snprintf(name, sizeof name, R"(data\dat\path%.2d.dat)", mapNo);
    return name;
}

void ReadPathFile(int mapNo, T_GameData& record) {
    const std::string path = PathFileName(mapNo);
    const std::vector<T_LandData> lands = ReadCountedRecords<T_LandData>(path, kMaxLands);
    // Walking wraps at the last land, so a board needs at least one.
    if (lands.empty()) {
        throw platform::InOutError("No lands", platform::SystemPath(path));
    }
    for (size_t k = 0; k < lands.size(); ++k) {
        if (auto damage = CheckLand(lands[k])) {
            throw platform::InOutError("Land " + std::to_string(k) + ": " + *damage, platform::SystemPath(path));
        }
    }
    record.LandCount = static_cast<int32_t>(lands.size());
    // Entries from LandCount on keep what they held before.
    std::copy(lands.begin(), lands.end(), record.Lands);
}

void ReadStockFile(T_GameData& record) {
    const std::vector<T_StockData> stocks = ReadCountedRecords<T_StockData>(kStockFileName, kStockSlots);
    if (stocks.size() < static_cast<size_t>(kStockSlots)) {
        throw platform::InOutError("Fewer than 20 stocks", platform::SystemPath(kStockFileName));
    }
    for (size_t s = 0; s < stocks.size(); ++s) {
        if (auto damage = CheckStock(stocks[s])) {
            throw platform::InOutError("Stock " + std::to_string(s) + ": " + *damage,
                                       platform::SystemPath(kStockFileName));
        }
    }
    std::copy(stocks.begin(), stocks.end(), record.Stocks);
}
