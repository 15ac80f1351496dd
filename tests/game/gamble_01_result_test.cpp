// How a spin's result is drawn: which kind a draw of 1..200 gives, how many
// generator values a spin takes, and where the lamp positions lie.

#include <gtest/gtest.h>

#include "frame/random.h"
#include "game/screens/gamble_01.h"
#include "game/support/game_fixture.h"
#include "platform/headless.h"

namespace {

// The draws are the first and last of each kind's range, so a boundary moved by one fails. Out of
// 200 the kinds get 60, 20, 20, 5, 10, 7, 3 and 75 draws.
TEST(SlotKinds, EachDrawFallsIntoItsKindsShare) {
    const struct {
        int32_t draw;
        uint8_t kind;
    } cases[] = {{1, 1},    {60, 1},   {61, 2},   {80, 2},   {81, 3},   {100, 3},  {101, 4},  {105, 4},
                 {106, 5},  {115, 5},  {116, 6},  {122, 6},  {123, 7},  {125, 7},  {126, 8},  {200, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(SlotKindOfDraw(c.draw), c.kind) << "draw " << c.draw;
    }
}

TEST(SlotKinds, EveryCellBelongsToExactlyOneKind) {
    // Cells count from 1, so entry 0 stays unused. A cell left out would show 0 and one listed
    // twice 2.
    int owners[kRingCells + 1] = {};
    for (int kind = 1; kind <= kSlotKinds; ++kind) {
        for (int k = 0; k < SlotKindCellCount[kind]; ++k) {
            ++owners[SlotKindCells[kind][k]];
        }
    }
    for (int cell = 1; cell <= kRingCells; ++cell) {
        EXPECT_EQ(owners[cell], 1) << "cell " << cell;
    }
}

// Positions count from 1, so 16 stays 16 and 17 becomes 1, while 0 is raised to 1 instead of going
// back to 16. 67 is 4 x 16 + 3. RingCell() gives the same cell counted from 0.
TEST(SlotRing, LampPositionsWrapOntoTheSixteenCells) {
    const struct {
        int32_t n;
        int32_t wrapped;
    } cases[] = {{0, 1}, {1, 1}, {15, 15}, {16, 16}, {17, 1}, {67, 3}, {80, 16}};
    for (const auto& c : cases) {
        EXPECT_EQ(T_Gamble_01::WrapIndex(c.n, 16), c.wrapped) << c.n;
        EXPECT_EQ(T_Gamble_01::RingCell(c.n), c.wrapped - 1) << c.n;
    }
}

class SlotResultTest : public gametest::EngineTest {};

// From a fresh generator Random(1000) gives 0, 31, 861, 202, 272, 671, ...
TEST_F(SlotResultTest, TheClockSetsHowManyDrawsAreMadeAndTheLastCounts) {
    const struct {
        const char* what;
        uint32_t clock;
        uint8_t kind;
        uint8_t cell;
        // The draws plus one more value if the kind has several cells: 2 + 1, 5 + 1 and 3 + 0.
        int valuesTaken;
    } cases[] = {
        // 2 draws: (0 + 1000), (31 + 1000) mod 200 + 1 = 32; cell 861 mod 3.
        {"two draws, a kind of three cells", 1000, 1, 10, 3},
        // 5 draws, the last (272 + 1003) mod 200 + 1 = 76; cell 671 mod 3.
        {"five draws", 1003, 2, 15, 6},
        // 3 draws, the last (861 + 1081) mod 200 + 1 = 143: no cell draw.
        {"a kind of one cell takes no cell draw", 1081, 8, 7, 3},
    };
    for (const auto& c : cases) {
        // Seed and clock are both fixed, since the result depends on the two together.
        RandSeed = 0;
        platform::CurrentHeadless()->SetClock(c.clock);
        const SlotResult result = ChooseSlotResult();
        EXPECT_EQ(result.kind, c.kind) << c.what;
        EXPECT_EQ(result.cell, c.cell) << c.what;
        const uint32_t afterSpin = RandSeed;
        // Replays the expected number of values from the same seed. Ending on the same seed shows
        // that the spin took exactly that many, which other users of the generator would notice.
        RandSeed = 0;
        for (int k = 0; k < c.valuesTaken; ++k) {
            Random(1000);
        }
        EXPECT_EQ(afterSpin, RandSeed) << c.what << ": not " << c.valuesTaken << " values taken";
    }
}

}  // namespace
