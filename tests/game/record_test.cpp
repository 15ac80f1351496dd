/*
 * Checks the two ways a game record meets its saved form: the conversion between T_GameData and a
 * flat byte image, and the range check that names a damaged field. The image tests pin fields to
 * fixed byte offsets and send a byte pattern through both conversions. The check tests start from
 * SoundRecord, change it and compare the text CheckGameData returns; an empty optional means the
 * record was accepted.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/record/game_data.h"
#include "game/record/record_check.h"
#include "record_fixture.h"

namespace {

// Copies the bytes instead of casting the pointer, since the image is a plain byte array with no
// promise of int32_t alignment. The value comes out in the machine's own byte order, and the
// caller must keep offset + 4 within the image.
int32_t I32At(const GameDataImage& image, size_t offset) {
    int32_t value;
    std::memcpy(&value, image.data() + offset, sizeof value);
    return value;
}

// Mostly sets the last element of an array, such as land 199 or holding 19, because a wrong
// element size adds up over the index and shows most clearly there.
TEST(GameRecord, FieldsLandAtTheirSaveImageBytes) {
    T_GameData record = record_test::SoundRecord();
    record.Year = 0x1234;
    record.Jackpot = 0x01020304;
    record.GameLevel = 3;
    record.Players[1].Cash = -5;
    record.Players[2].Cards[11] = ckCasinoRed;
    record.Players[3].Holdings[19].Shares = 77;
    record.Lands[199].Toll[4] = 999;
    record.Stocks[19].Volatility = 0xBEEF;
    record.Status[3].LastBonusDay = 0x00050006;
    record.Facing[2] = 8;

    const GameDataImage image = SaveImageOf(record);
    EXPECT_EQ(image[0], 0x34);
    EXPECT_EQ(image[1], 0x12);
    EXPECT_EQ(I32At(image, 27168), 0x01020304);
    EXPECT_EQ(image[27176], 3);
    // Seats start at byte 48 and take 1860 bytes each, with Cash 32 bytes in: seat index 1 has it
    // at 1940.
    EXPECT_EQ(I32At(image, 48 + 1860 + 32), -5);
    EXPECT_EQ(I32At(image, 48 + 1860 * 2 + 1812 + 44), ckCasinoRed);
    // Holdings start 48 bytes into a seat, 88 bytes each, with Shares at 84. Seat 3's holding 19
    // therefore lands at 7432.
    EXPECT_EQ(I32At(image, 48 + 1860 * 3 + 48 + 88 * 19 + 84), 77);
    // Lands start at 7496 with 80 bytes each and their tolls at 60, four bytes apart. The last
    // toll of land 199 is at 23492 and ends right where the stocks begin, at 23496.
    EXPECT_EQ(I32At(image, 7496 + 80 * 199 + 60 + 16), 999);
    // The low byte of 0xBEEF comes first, so 0xEF is expected at the field's own offset.
    EXPECT_EQ(image[23496 + 104 * 19 + 100], 0xEF);
    // The bonus day takes status words 12 and 13 as one little-endian value.
    EXPECT_EQ(I32At(image, 27024 + 36 * 3 + 24), 0x00050006);
    EXPECT_EQ(image[27172 + 2], 8);
    // Nothing set above reaches the bytes from 27178 to the end, so they must come out as zero.
    // ASSERT stops at the first wrong byte instead of reporting each one.
    for (size_t offset = 27178; offset < image.size(); ++offset) {
        ASSERT_EQ(image[offset], 0) << offset;
    }
}

TEST(GameRecord, ImageRoundTripKeepsEveryByte) {
    GameDataImage image{};
    for (size_t i = 0; i < image.size(); ++i) {
        // i * 7 alone would repeat every 256 bytes. The second term shifts the pattern, so that
        // byte 0 is 0 but byte 256 is 1, and a block moved by 256 bytes would be noticed.
        image[i] = static_cast<uint8_t>(i * 7 + i / 251);
    }
    // The pattern is no sensible game, so the conversions must carry bytes over without judging
    // them, including those that belong to no field in use.
    const T_GameData record = RecordFromImage(image);
    EXPECT_EQ(SaveImageOf(record), image);
}

TEST(GameRecordCheck, AcceptsASoundRecord) {
    EXPECT_EQ(CheckGameData(record_test::SoundRecord()), std::nullopt);
    T_GameData fullBoard = record_test::SoundRecord();
    fullBoard.LandCount = 200;
    // Lands 5 to 199 are zeroed, which is fine for an unowned land of type 0, but an empty name
    // within LandCount is refused.
    for (int k = 5; k < 200; ++k) {
        std::strcpy(fullBoard.Lands[k].LandName, "land");
    }
    // The highest tile a board of 200 lands has.
    fullBoard.Moves[0].Tile = 199;
    EXPECT_EQ(CheckGameData(fullBoard), std::nullopt);
}

TEST(GameRecordCheck, NamesTheDamagedField) {
    struct Damage {
        const char* expected;
        void (*apply)(T_GameData&);
    };
    // Many rows depend on the sound record's own values. Role 2 on seat index 2 repeats that of
    // seat index 0, and tile 5 lies one past the five lands. With three seats, 8 turns make 8 / 3
    // = 2 whole days, so day 3 is refused. Card slot 11 is refused although CardCount is 3, so
    // slots behind the count are checked too.
    const Damage cases[] = {
        {"MapNo = 0", [](T_GameData& r) { r.MapNo = 0; }},
        {"MapNo = 3", [](T_GameData& r) { r.MapNo = 3; }},
        {"PlayerCount = 5", [](T_GameData& r) { r.PlayerCount = 5; }},
        {"PlayerCount = 1", [](T_GameData& r) { r.PlayerCount = 1; }},
        {"CurPlayerNo = 4", [](T_GameData& r) { r.CurPlayerNo = 4; }},
        {"NextPlayerNo = 0", [](T_GameData& r) { r.NextPlayerNo = 0; }},
        {"Month = 13", [](T_GameData& r) { r.Month = 13; }},
        {"Day = 0", [](T_GameData& r) { r.Day = 0; }},
        {"GameLevel = -1", [](T_GameData& r) { r.GameLevel = -1; }},
        {"HistoryCount = 272", [](T_GameData& r) { r.HistoryCount = 272; }},
        {"HistoryCount = 270", [](T_GameData& r) { r.HistoryCount = 270; }},
        {"Year = 999", [](T_GameData& r) { r.Year = 999; }},
        {"DayCount = 0", [](T_GameData& r) { r.DayCount = 0; }},
        // Three seats make a day of three turns.
        {"DayCount = 3", [](T_GameData& r) { r.TurnCount = 8; r.DayCount = 3; }},
        {"LastDay = 2", [](T_GameData& r) { r.LastDay = 2; }},
        {"LastInterestDay = 2", [](T_GameData& r) { r.LastInterestDay = 2; }},
        {"BankClosed = -1", [](T_GameData& r) { r.BankClosed = -1; }},
        {"StockMarketClosed = 3", [](T_GameData& r) { r.StockMarketClosed = 3; }},
        {"Facing[3] = 10", [](T_GameData& r) { r.Facing[3] = 10; }},
        {"Players[2].Role = 2", [](T_GameData& r) { r.Players[2].Role = 2; }},
        {"Players[1].Computer = 2", [](T_GameData& r) { r.Players[1].Computer = 2; }},
        {"Players[0].StockValue = 1000000001", [](T_GameData& r) { r.Players[0].StockValue = kMoneyLimit + 1; }},
        {"Status[1].Bankrupt = 2", [](T_GameData& r) { r.Status[1].Bankrupt = 2; }},
        {"Status[3].Asleep = -1", [](T_GameData& r) { r.Status[3].Asleep = -1; }},
        {"Status[0].SleepTurns = 7", [](T_GameData& r) { r.Status[0].SleepTurns = 7; }},
        {"Status[2].TollFreeDays = -1", [](T_GameData& r) { r.Status[2].TollFreeDays = -1; }},
        {"Status[1].Blocked2 = 1", [](T_GameData& r) { r.Status[1].Blocked2 = 1; }},
        {"LandCount = 0", [](T_GameData& r) { r.LandCount = 0; }},
        {"LandCount = 201", [](T_GameData& r) { r.LandCount = 201; }},
        {"Players[1].Role = 8", [](T_GameData& r) { r.Players[1].Role = 8; }},
        {"Players[3].Role = -1", [](T_GameData& r) { r.Players[3].Role = -1; }},
        {"Players[0].Name has no end", [](T_GameData& r) { std::memset(r.Players[0].Name, 'a', 20); }},
        {"Players[2].CardCount = 13", [](T_GameData& r) { r.Players[2].CardCount = 13; }},
        {"Players[0].Cards[11] = 13", [](T_GameData& r) { r.Players[0].Cards[11] = 13; }},
        {"Players[1].Holdings[4].StockName has no end",
         [](T_GameData& r) { std::memset(r.Players[1].Holdings[4].StockName, 'x', 78); }},
        {"Moves[2].Tile = 5", [](T_GameData& r) { r.Moves[2].Tile = 5; }},
        {"Moves[0].Tile = -1", [](T_GameData& r) { r.Moves[0].Tile = -1; }},
        {"Moves[1].Steps = 13", [](T_GameData& r) { r.Moves[1].Steps = 13; }},
        {"Lands[4].Owner = 5", [](T_GameData& r) { r.Lands[4].Owner = 5; }},
        // Seat 4 is not in play; a bankrupt seat has lost its lands.
        {"Lands[4].Owner = 4", [](T_GameData& r) { r.Lands[4].Owner = 4; }},
        {"Lands[3].Owner = 3", [](T_GameData& r) { r.Status[2].Bankrupt = 1; }},
        // Only plots are owned and built on; a plot nobody owns is bare.
        {"Lands[2].Owner = 2", [](T_GameData& r) { r.Lands[2].LandType = ltBank; }},
        {"Lands[0].Level = -1", [](T_GameData& r) { r.Lands[0].LandType = ltChance; r.Lands[0].Level = -1; }},
        {"Lands[4].Level = 2147483647", [](T_GameData& r) { r.Lands[4].LandType = 0; r.Lands[4].Level = 2147483647; }},
        {"Lands[0].Level = 1", [](T_GameData& r) { r.Lands[0].Level = 1; }},
        {"Lands[0].Level = 4", [](T_GameData& r) { r.Lands[0].Level = 4; }},
        {"Lands[1].Level = 5", [](T_GameData& r) { r.Lands[1].Level = 5; }},
        {"Lands[3].LandName has no end", [](T_GameData& r) { std::memset(r.Lands[3].LandName, 'n', 20); }},
        {"Lands[3].LandName is empty", [](T_GameData& r) { r.Lands[3].LandName[0] = 0; }},
        {"Stocks[19].Volatility = 0", [](T_GameData& r) { r.Stocks[19].Volatility = 0; }},
    };
    for (const Damage& damage : cases) {
        // Each row gets a new record; otherwise the damage of earlier rows would pile up and could
        // be named first.
        T_GameData record = record_test::SoundRecord();
        damage.apply(record);
        // An optional without a value never equals a string, so a record wrongly accepted fails
        // here as well.
        EXPECT_EQ(CheckGameData(record), damage.expected);
    }
}

// Each bound holds a value on it and refuses the next one past it.
TEST(GameRecordCheck, BoundsTakeTheirEdgeAndRefuseWhatLiesPast) {
    struct Edge {
        const char* past;  // the damage named for the value past the edge
        void (*atEdge)(T_GameData&);
        void (*pastEdge)(T_GameData&);
    };
    // The step past an edge depends on the field: 1 for whole amounts, as from 32767 to 32768 for
    // MaxPrice, 100 for DayLimit, and a small fraction for the floats. Some bounds come from the
    // record itself: a share price may reach that stock's MaxPrice of 1000, and DayCounter must
    // stay below its Period of 20.
    const Edge edges[] = {
        {"Players[0].Cash = 1000000001", [](T_GameData& r) { r.Players[0].Cash = kMoneyLimit; },
         [](T_GameData& r) { r.Players[0].Cash = kMoneyLimit + 1; }},
        {"Players[2].Deposit = -1000000001", [](T_GameData& r) { r.Players[2].Deposit = -kMoneyLimit; },
         [](T_GameData& r) { r.Players[2].Deposit = -kMoneyLimit - 1; }},
        {"Players[3].Holdings[11].Shares = 1000000001",
         [](T_GameData& r) { r.Players[3].Holdings[11].Shares = kMoneyLimit; },
         [](T_GameData& r) { r.Players[3].Holdings[11].Shares = kMoneyLimit + 1; }},
        {"Jackpot = 1000000001", [](T_GameData& r) { r.Jackpot = kMoneyLimit; },
         [](T_GameData& r) { r.Jackpot = kMoneyLimit + 1; }},
        {"PriceIndex = 50.0001", [](T_GameData& r) { r.PriceIndex = kHighestPriceIndex; },
         [](T_GameData& r) { r.PriceIndex = 50.0001f; }},
        {"PriceIndex = 0.0999", [](T_GameData& r) { r.PriceIndex = kLowestPriceIndex; },
         [](T_GameData& r) { r.PriceIndex = 0.0999f; }},
        {"Lands[2].Toll[4] = 50001", [](T_GameData& r) { r.Lands[2].Toll[4] = kLandMoneyLimit; },
         [](T_GameData& r) { r.Lands[2].Toll[4] = kLandMoneyLimit + 1; }},
        {"Lands[4].Price = -1", [](T_GameData& r) { r.Lands[4].Price = 0; },
         [](T_GameData& r) { r.Lands[4].Price = -1; }},
        {"Lands[1].TargetX = 131072", [](T_GameData& r) { r.Lands[1].TargetX = 131071; },
         [](T_GameData& r) { r.Lands[1].TargetX = 131072; }},
        {"StockStates[7].Price = 1001", [](T_GameData& r) { r.StockStates[7].Price = 1000; },
         [](T_GameData& r) { r.StockStates[7].Price = 1001; }},
        {"MarketHistory[0] = -200.1", [](T_GameData& r) { r.MarketHistory[0] = -kLargestMeanChange; },
         [](T_GameData& r) { r.MarketHistory[0] = -200.1f; }},
        {"Stocks[0].MaxPrice = 32768", [](T_GameData& r) { r.Stocks[0].MaxPrice = kHighestSharePrice; },
         [](T_GameData& r) { r.Stocks[0].MaxPrice = kHighestSharePrice + 1; }},
        {"DayLimit = 1300", [](T_GameData& r) { r.DayLimit = 1200; }, [](T_GameData& r) { r.DayLimit = 1300; }},
        {"StockStates[2].DayCounter = 20", [](T_GameData& r) { r.StockStates[2].DayCounter = 19; },
         [](T_GameData& r) { r.StockStates[2].DayCounter = 20; }},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.past);
        T_GameData record = record_test::SoundRecord();
        edge.atEdge(record);
        // Passing at the edge shows that the value upsets no other rule. The same record then
        // moves one step further, which makes that step the only cause of the refusal.
        EXPECT_EQ(CheckGameData(record), std::nullopt);
        edge.pastEdge(record);
        EXPECT_EQ(CheckGameData(record), edge.past);
    }
}

TEST(GameRecordCheck, IgnoresLandsBehindTheBoard) {
    T_GameData record = record_test::SoundRecord();
    // With LandCount 5 the board ends at land 4. Owner 99 would be refused on the board, and so
    // would the name of land 5, which is left empty.
    record.Lands[5].Owner = 99;
    record.Lands[5].LandType = ltBank;
    record.Lands[5].Level = 42;
    EXPECT_EQ(CheckGameData(record), std::nullopt);
}

}  // namespace
