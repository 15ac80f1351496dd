/*
 * Tests reading the path and stock files into a game record. Each test writes small made-up files
 * under a temporary current directory, calls ReadPathFile or ReadStockFile on a sound record and
 * looks at what changed. Good and overlong files must fill the tables without touching the fields
 * beyond them. Broken ones must raise InOutError and leave the record's save image as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/record/board_files.h"
#include "game/record/record_check.h"
#include "platform/errors.h"
#include "platform/test_dirs.h"
#include "record_fixture.h"

namespace {

// Builds a file image from a count and zeroed records that fill completes. The count written and
// the number of records are separate arguments so that a header can disagree with its data: 4 and
// 3 give a file one record short.
template <typename Record>
std::string CountedFile(int32_t count, int records, void (*fill)(Record&, int)) {
    std::string bytes(reinterpret_cast<const char*>(&count), sizeof count);
    for (int i = 0; i < records; ++i) {
        Record record{};
        fill(record, i);
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    return bytes;
}

// The price carries the index, so a test can tell which record landed where: land 199 costs 1199.
void NumberedLand(T_LandData& land, int i) {
    std::strcpy(land.LandName, "plot");
    land.LandType = ltLot;
    land.Price = 1000 + i;
}

void NumberedStock(T_StockData& stock, int i) {
    stock.StartPrice = 100 * (i + 1);
    stock.MinPrice = 50;
    stock.MaxPrice = 5000;
    stock.Volatility = 30;
}

class BoardFiles : public testing::Test {
protected:
    platform_test::TempDir dir_;
    // Declared after dir_ because it is built from its path. Members are destroyed in reverse
    // order, so cwd_ goes first, while the directory object still exists.
    platform_test::ScopedCurrentDirectory cwd_{dir_.path()};
    T_GameData record_ = record_test::SoundRecord();
};

TEST_F(BoardFiles, PathFileFillsTheLandsOfItsMap) {
    dir_.Write("data/dat/path02.dat", CountedFile<T_LandData>(3, 3, NumberedLand) + "trailing bytes");
    ReadPathFile(2, record_);
    EXPECT_EQ(record_.LandCount, 3);
    EXPECT_EQ(record_.Lands[2].Price, 1002);
    EXPECT_STREQ(record_.Lands[0].LandName, "plot");
}

TEST_F(BoardFiles, OverlongPathFileKeepsTheFirst200Lands) {
    dir_.Write("data/dat/path01.dat", CountedFile<T_LandData>(250, 250, NumberedLand));
    ReadPathFile(1, record_);
    EXPECT_EQ(record_.LandCount, 200);
    EXPECT_EQ(record_.Lands[199].Price, 1199);
    EXPECT_EQ(record_.Stocks[0].Volatility, 1);  // nothing spilled over
}

TEST_F(BoardFiles, OverlongStockFileKeepsTheFirst20Stocks) {
    dir_.Write("data/dat/stock.dat", CountedFile<T_StockData>(25, 25, NumberedStock));
    const int32_t jackpot = record_.Jackpot;
    // Sets the record's first history value and keeps a copy in one step; the five surplus stocks
    // must not overwrite it.
    const float history = record_.MarketHistory[0] = 1.5f;
    ReadStockFile(record_);
    // Stock 19 starts at 100 * (19 + 1) = 2000, so the last slot came from the twentieth record.
    EXPECT_EQ(record_.Stocks[19].StartPrice, 2000);
    EXPECT_EQ(record_.MarketHistory[0], history);
    EXPECT_EQ(record_.Jackpot, jackpot);
}

TEST_F(BoardFiles, BrokenFilesRaiseInOutErrorAndLeaveTheRecordAlone) {
    struct Broken {
        const char* name;
        std::string pathFile;  // empty: not written
        std::string stockFile;
    };
    // The explicit length 2 keeps the NUL byte in the string and leaves the file shorter than its
    // 4-byte count. The overlong and short row claims 300 lands but holds 150, fewer than even the
    // 200 that would be kept. In the rows with bad values a single record is wrong, and not the
    // first, so checking only the start of the table would miss it.
    const Broken cases[] = {
        {"missing", "", ""},
        {"no count", std::string("\x01\x00", 2), std::string("\x14\x00", 2)},
        {"short", CountedFile<T_LandData>(4, 3, NumberedLand), CountedFile<T_StockData>(20, 19, NumberedStock)},
        {"overlong and short", CountedFile<T_LandData>(300, 150, NumberedLand),
         CountedFile<T_StockData>(30, 10, NumberedStock)},
        {"too few", CountedFile<T_LandData>(0, 0, NumberedLand), CountedFile<T_StockData>(19, 19, NumberedStock)},
        {"negative count", CountedFile<T_LandData>(-1, 0, NumberedLand),
         CountedFile<T_StockData>(-1, 20, NumberedStock)},
        {"bad values",
         CountedFile<T_LandData>(2, 2, [](T_LandData& land, int i) { land.Owner = i == 1 ? 9 : 0; }),
         CountedFile<T_StockData>(20, 20,
                                  [](T_StockData& stock, int i) {
                                      NumberedStock(stock, i);
                                      stock.Volatility = i == 7 ? 0 : 5;
                                  })},
        {"amounts beyond any game",
         CountedFile<T_LandData>(3, 3,
                                 [](T_LandData& land, int i) {
                                     NumberedLand(land, i);
                                     land.Toll[4] = i == 2 ? kLandMoneyLimit + 1 : 0;
                                 }),
         CountedFile<T_StockData>(20, 20,
                                  [](T_StockData& stock, int i) {
                                      NumberedStock(stock, i);
                                      stock.MaxPrice = i == 3 ? kHighestSharePrice + 1 : stock.MaxPrice;
                                  })},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.name);
        // Clears the previous round's files; without this the files of an earlier case could be
        // read in place of the ones under test.
        std::filesystem::remove_all(dir_ / "data");
        if (!broken.pathFile.empty()) {
            dir_.Write("data/dat/path01.dat", broken.pathFile);
            dir_.Write("data/dat/stock.dat", broken.stockFile);
        }
        // Taken before both reads, so the comparison at the end catches a change made by either
        // one.
        const GameDataImage before = SaveImageOf(record_);
        EXPECT_THROW(ReadPathFile(1, record_), platform::InOutError);
        EXPECT_THROW(ReadStockFile(record_), platform::InOutError);
        EXPECT_EQ(SaveImageOf(record_), before);
    }
}

}  // namespace
