// Every number of a kept game at its extremes, taken up through the load
// path on the built board: the slot is refused, leaving the running game as
// it was, or it is played on by the computer with the record checked after
// every rules tick (the sanitizer build also catches any overflow).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "game/record/record_check.h"
#include "game/record/record_limits.h"
#include "platform/errors.h"
#include "whole_game_runner.h"

namespace {

// Describes a number by its place and size in T_GameData, so that one loop can overwrite any field
// without knowing its type. A float field takes its values from FloatValues and its bounds are not
// used; an integer field without bounds still gets the extremes of its size.
struct NumberField {
    std::string name;
    size_t offset;
    size_t size;        // bytes: 1, 2 or 4
    bool isFloat;
    std::vector<int64_t> bounds;  // the bounds the check uses: each is tried, and one past it
};

// Frames the computer plays on from each record that loads. It is spent once for every value
// accepted, so it largely sets how long the test runs.
constexpr uint64_t kFramesPlayed = 200;

// Byte offset of a member of one seat, with the seat counted from 0. The array step is added by
// hand because the index is known only at run time, which offsetof does not portably take. The
// three functions below do the same for their arrays.
size_t SeatField(int seat, size_t member) {
    return offsetof(T_GameData, Players) + sizeof(T_PlayerData) * static_cast<size_t>(seat) + member;
}
size_t LandField(int land, size_t member) {
    return offsetof(T_GameData, Lands) + sizeof(T_LandData) * static_cast<size_t>(land) + member;
}
size_t StatusField(int seat, size_t member) {
    return offsetof(T_GameData, Status) + sizeof(T_PlayerStatus) * static_cast<size_t>(seat) + member;
}
size_t StockField(int stock, size_t member) {
    return offsetof(T_GameData, StockStates) + sizeof(T_StockState) * static_cast<size_t>(stock) + member;
}

// Gives the index of the first land that fits, or -1. The caller has to rule out -1 before making
// offsets of it, as LandField turns the index into an unsigned number and would point far outside
// the record.
int FirstLand(const T_GameData& record, bool (*wanted)(const T_LandData&)) {
    for (int k = 0; k < record.LandCount; ++k) {
        if (wanted(record.Lands[k])) {
            return k;
        }
    }
    return -1;
}

// One of each kind of field; seat 2 is the computer's and in play, seat 4
// is out of play in a game of three.
std::vector<NumberField> Fields(const T_GameData& base, int ownedLot, int ownedGold, int otherSquare) {
    // Kept in 64 bits, so that the negative limit and the number past a limit can be worked out
    // without overflow.
    const int64_t money = kMoneyLimit;
    const int64_t lands = base.LandCount;
    // Some bounds come from other numbers of the same record: DayCount may not pass the turns
    // divided by the players, so 90 turns of three players would give 30 and try 29, 30 and 31.
    // They hold only for the base they were made from. Plain numbers added to an offset are steps
    // into an entry: Moves + 8 + 4 is the Tile of the second entry, of 8 bytes each. They have to
    // follow the layout of the structs.
    std::vector<NumberField> fields = {
        {"Year", offsetof(T_GameData, Year), 2, false, {1000}},
        {"Month", offsetof(T_GameData, Month), 1, false, {1, 12}},
        {"Day", offsetof(T_GameData, Day), 1, false, {1, 31}},
        {"DayCount", offsetof(T_GameData, DayCount), 4, false, {1, base.TurnCount / base.PlayerCount}},
        {"LastDay", offsetof(T_GameData, LastDay), 4, false, {base.DayCount}},
        {"TurnCount", offsetof(T_GameData, TurnCount), 4, false, {0x7FFF'FFFF}},
        {"StockBoomDays", offsetof(T_GameData, StockBoomDays), 1, false, {}},
        {"StockCrashDays", offsetof(T_GameData, StockCrashDays), 1, false, {}},
        {"StockMarketClosed", offsetof(T_GameData, StockMarketClosed), 2, false, {0}},
        {"BankClosed", offsetof(T_GameData, BankClosed), 2, false, {0}},
        {"SoundOn", offsetof(T_GameData, SoundOn), 1, false, {}},
        {"LastInterestDay", offsetof(T_GameData, LastInterestDay), 4, false, {base.DayCount}},
        {"PriceIndex", offsetof(T_GameData, PriceIndex), 4, true, {}},
        {"DayLimit", offsetof(T_GameData, DayLimit), 4, false, {100, 1200}},
        {"MapNo", offsetof(T_GameData, MapNo), 1, false, {1, 2}},
        {"PlayerCount", offsetof(T_GameData, PlayerCount), 1, false, {2, 4}},
        {"CurPlayerNo", offsetof(T_GameData, CurPlayerNo), 1, false, {1, 3}},
        {"TurnSettled", offsetof(T_GameData, TurnSettled), 1, false, {1}},
        {"NextPlayerNo", offsetof(T_GameData, NextPlayerNo), 1, false, {1, 3}},
        {"LandCount", offsetof(T_GameData, LandCount), 4, false, {1, kMaxLands}},
        {"HistoryCount", offsetof(T_GameData, HistoryCount), 2, false, {271}},
        {"TodayChange", offsetof(T_GameData, TodayChange), 4, true, {}},
        {"MarketHistory[269]", offsetof(T_GameData, MarketHistory) + 4 * 269, 4, true, {}},
        {"Jackpot", offsetof(T_GameData, Jackpot), 4, false, {0, money}},
        {"Facing[1]", offsetof(T_GameData, Facing) + 1, 1, false, {9}},
        {"GameLevel", offsetof(T_GameData, GameLevel), 2, false, {0, 4}},
        {"Moves[1].Steps", offsetof(T_GameData, Moves) + 8 + 2, 2, false, {0, 12}},
        {"Moves[1].Tile", offsetof(T_GameData, Moves) + 8 + 4, 2, false, {0, lands - 1}},
        {"StockStates[3].Price", StockField(3, offsetof(T_StockState, Price)), 4, true, {}},
        {"StockStates[3].Change", StockField(3, offsetof(T_StockState, Change)), 4, true, {}},
        {"StockStates[3].Period", StockField(3, offsetof(T_StockState, Period)), 2, false, {20, 100}},
        {"StockStates[3].Trend", StockField(3, offsetof(T_StockState, Trend)), 2, false, {-1, 1}},
        {"StockStates[3].DayCounter", StockField(3, offsetof(T_StockState, DayCounter)), 2, false, {0, 19}},
        {"Stocks[3].MaxPrice", offsetof(T_GameData, Stocks) + 104 * 3 + offsetof(T_StockData, MaxPrice), 4, false,
         {kHighestSharePrice}},
        {"Stocks[3].Volatility", offsetof(T_GameData, Stocks) + 104 * 3 + offsetof(T_StockData, Volatility), 2, false,
         {1}},
    };
    // Indexes, so these are seats 2 and 4. The numbers 88, 82 and 84 below are the size of a
    // holding and the places of two members in it; a change to that struct has to be carried over
    // here.
    for (const int seat : {1, 3}) {
        const std::string who = "Players[" + std::to_string(seat) + "].";
        const std::vector<NumberField> seatFields = {
            {who + "Role", SeatField(seat, offsetof(T_PlayerData, Role)), 2, false, {0, 7}},
            {who + "Computer", SeatField(seat, offsetof(T_PlayerData, Computer)), 1, false, {1}},
            {who + "Cash", SeatField(seat, offsetof(T_PlayerData, Cash)), 4, false, {-money, money}},
            {who + "Deposit", SeatField(seat, offsetof(T_PlayerData, Deposit)), 4, false, {-money, money}},
            {who + "LandsOwned", SeatField(seat, offsetof(T_PlayerData, LandsOwned)), 4, false, {0, lands}},
            {who + "StockValue", SeatField(seat, offsetof(T_PlayerData, StockValue)), 4, false, {0, money}},
            {who + "Holdings[5].AvgCost", SeatField(seat, offsetof(T_PlayerData, Holdings) + 88 * 5 + 82), 2, false,
             {0}},
            {who + "Holdings[5].Shares", SeatField(seat, offsetof(T_PlayerData, Holdings) + 88 * 5 + 84), 4, false,
             {0, money}},
            {who + "CardCount", SeatField(seat, offsetof(T_PlayerData, CardCount)), 1, false, {0, kCardSlots}},
            {who + "Cards[0]", SeatField(seat, offsetof(T_PlayerData, Cards)), 4, false, {0, ckCasinoRed}},
        };
        fields.insert(fields.end(), seatFields.begin(), seatFields.end());
        const std::string status = "Status[" + std::to_string(seat) + "].";
        // The number beside each name is the member's byte offset in T_PlayerStatus, and each is
        // taken as two bytes wide. If a member moves, the test would patch a neighbour under the
        // wrong name without any complaint from the compiler.
        for (const auto& [word, offset] : std::vector<std::pair<const char*, size_t>>{
                 {"SleepTurns", 0}, {"Blocked1", 2}, {"CardDecided", 6}, {"Bankrupt", 8}, {"Asleep", 10},
                 {"HalfPriceDays", 12}, {"TollFreeDays", 20}, {"ComputerSeat", 28}, {"SkipArrival", 30},
                 {"StayCard", 32}}) {
            // Flags and day counts share one list of bounds, so a flag is also tried at the
            // longest spell and a day count around 1.
            fields.push_back({status + word, StatusField(seat, offset), 2, false, {0, 1, kLongestSpell}});
        }
        // Four bytes wide, so it cannot go through the loop above.
        fields.push_back({status + "LastBonusDay", StatusField(seat, 24), 4, false, {}});
    }
    // The same bounds are tried on a plot, a golden plot and a bank, so each also gets levels and
    // owners that belong to another kind of square.
    for (const int land : {ownedLot, ownedGold, otherSquare}) {
        const std::string at = "Lands[" + std::to_string(land) + "].";
        const std::vector<NumberField> landFields = {
            {at + "Level", LandField(land, offsetof(T_LandData, Level)), 4, false, {0, 3, bkMall}},
            {at + "Owner", LandField(land, offsetof(T_LandData, Owner)), 4, false, {0, 3, kSeatCount}},
            {at + "LandType", LandField(land, offsetof(T_LandData, LandType)), 4, false, {ltGoldLot, ltCasinoDark}},
            {at + "GroundNo", LandField(land, offsetof(T_LandData, GroundNo)), 4, false, {}},
            {at + "Area", LandField(land, offsetof(T_LandData, Area)), 4, false, {}},
            {at + "TargetX", LandField(land, offsetof(T_LandData, TargetX)), 4, false, {0}},
            {at + "Price", LandField(land, offsetof(T_LandData, Price)), 4, false, {0, kLandMoneyLimit}},
            {at + "Toll[4]", LandField(land, offsetof(T_LandData, Toll) + 16), 4, false, {0, kLandMoneyLimit}},
        };
        fields.insert(fields.end(), landFields.begin(), landFields.end());
    }
    return fields;
}

// The field's lowest, -1, highest (as a signed and as an unsigned number)
// and each bound with the number past it.
std::vector<int64_t> IntegerValues(const NumberField& field) {
    // For two bytes the values are -32768, -1, 32767 and 0, where -1 has all bits set and reads as
    // 65535 in an unsigned field. The shift is done in 64 bits because four-byte fields need 1 <<
    // 31, which does not fit an int.
    const int bits = static_cast<int>(field.size * 8);
    const int64_t lowest = -(int64_t{1} << (bits - 1));
    std::vector<int64_t> values = {lowest, -1, -lowest - 1, 0};
    for (const int64_t bound : field.bounds) {
        // A bound of 12 gives 11, 12 and 13. Values may come twice, which costs only time. One
        // past 0x7FFFFFFF does not fit four signed bytes; cut to size it becomes the lowest number
        // again.
        values.insert(values.end(), {bound - 1, bound, bound + 1});
    }
    return values;
}

// The list is the same for every float field, so a limit meant for one field is an ordinary value
// for another. NaN matters most: each comparison of order with it is false, so a check that only
// asks whether a value is too low or too high would let it pass.
std::vector<float> FloatValues() {
    const float inf = std::numeric_limits<float>::infinity();
    return {std::numeric_limits<float>::quiet_NaN(), inf, -inf, -std::numeric_limits<float>::max(),
            std::numeric_limits<float>::max(), -1.0f, 0.0f, kLowestPriceIndex, kHighestPriceIndex,
            kLargestDailyChange + 0.001f, kLargestMeanChange + 0.1f, 1.0e7f};
}

void Patch(T_GameData& record, const NumberField& field, const void* value) {
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + field.offset, value, field.size);
}

TEST(KeptRecordExtremes, EveryNumberIsRefusedOrPlaysByTheRules) {
    ASSERT_EQ(wholegame::MissingBoardFile(), "") << "is not built: the content builder failed";
    wholegame::Session session;
    // Three seats leave the fourth out of play, which Fields counts on for index 3. The fixed seed
    // is there to make the warm-up, and with it the base record, repeatable.
    const wholegame::Game game{.mapNo = 1, .dayLimit = 0, .seats = 3, .moneyLevel = 2, .checkRules = true,
                               .afterTick = {}, .seed = 7};
    // A month or so of play: lands owned and built on, shares and cards held.
    const wholegame::Result warmUp = session.Play(game, {.change = {}, .frameLimit = 1500});
    ASSERT_EQ(warmUp.broken, "");
    // A copy, because GameData is the running game and changes with every record played below.
    const T_GameData base = GameData;
    const int ownedLot = FirstLand(base, [](const T_LandData& l) { return l.LandType == ltLot && l.Owner != 0; });
    const int ownedGold = FirstLand(base, [](const T_LandData& l) { return l.LandType == ltGoldLot; });
    const int otherSquare = FirstLand(base, [](const T_LandData& l) { return l.LandType == ltBank; });
    // These have to stop the test before Fields is called, since a -1 would become an offset
    // outside the record.
    ASSERT_GE(ownedLot, 0) << "no plot was bought in the warm-up";
    ASSERT_GE(ownedGold, 0);
    ASSERT_GE(otherSquare, 0);

    int played = 0;
    for (const NumberField& field : Fields(base, ownedLot, ownedGold, otherSquare)) {
        std::vector<std::vector<uint8_t>> patterns;
        if (field.isFloat) {
            for (const float value : FloatValues()) {
                patterns.emplace_back(reinterpret_cast<const uint8_t*>(&value),
                                      reinterpret_cast<const uint8_t*>(&value) + 4);
            }
        } else {
            for (const int64_t value : IntegerValues(field)) {
                // Takes the first bytes of the 64-bit number, which are its low ones on a
                // little-endian machine. This cuts it to the size of the field: -1 in a two-byte
                // field becomes FF FF.
                patterns.emplace_back(reinterpret_cast<const uint8_t*>(&value),
                                      reinterpret_cast<const uint8_t*>(&value) + field.size);
            }
        }
        for (const std::vector<uint8_t>& pattern : patterns) {
            // Each pattern starts again from the base, so exactly one number differs and a failure
            // can be put down to it.
            T_GameData record = base;
            Patch(record, field, pattern.data());
            // Starts at zero because a pattern fills only 1, 2 or 4 of the eight bytes; the rest
            // would otherwise show as stray digits in the message.
            int64_t shown = 0;
            std::memcpy(&shown, pattern.data(), pattern.size());
            SCOPED_TRACE(field.name + " bytes 0x" + [&] {
                char text[24];
                std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(shown));
                return std::string(text);
            }());
            // Puts the running game back first, as the last record played has changed it. The
            // comparison after a refusal needs the base to be what was running.
            GameData = base;
            try {
                LoadKeptGame(record);
            } catch (const platform::InOutError&) {
                // Compares the save images of the two games, so a load that fails halfway must not
                // have written part of the slot into the running game.
                EXPECT_EQ(SaveImageOf(GameData), SaveImageOf(base)) << "a refused slot changed the running game";
                continue;
            }
            ++played;
            // Goes on from the loaded record under the same settings as the warm-up, with the
            // rules checked; an empty text means that none was broken.
            const wholegame::Result result = session.PlayOn(game, kFramesPlayed);
            EXPECT_EQ(result.broken, "");
        }
    }
    // Without this the test would also pass if every record were refused and nothing played. The
    // bounds and the numbers just inside them should load often enough to get well past 100.
    EXPECT_GT(played, 100) << "the values on the bounds load";
}

}  // namespace
