// The dice card's step choice.

#include "boxes_fixture.h"
#include "game/pauses/select_steps.h"

namespace boxes_test {
namespace {

using SelectStepsTest = ScreenTest;

// Frames of the board painted beneath the choice.
int BoardPaints = 0;

// A second open keeps the screen that is already up: floor_ plus one choice gives the expected
// count of 2, and a single close brings floor_ back to the top.
TEST_F(SelectStepsTest, OpensOnceAndStopsWaitingForARoll) {
    WaitDice = 255;
    OpenSelectSteps();
    OpenSelectSteps();
    EXPECT_EQ(ObjectCount(), 2);
    EXPECT_EQ(Top(), SelectSteps);
    EXPECT_EQ(WaitDice, 0);
    CloseSelectSteps();
    EXPECT_EQ(SelectSteps, nullptr);
    EXPECT_EQ(Top(), floor_);
}

TEST_F(SelectStepsTest, ClickedDieGivesTheStepsAndNamesTheNextSeat) {
    struct Die {
        uint8_t k;
        int32_t x, y;
    };
    for (const Die& die : {Die{1, 256, 192}, Die{3, 448, 192}, Die{4, 256, 284}, Die{6, 448, 284}}) {
        SCOPED_TRACE(die.k);
        // Seat 4 is followed by seat 1, and starting NextPlayerNo at 4 makes that change visible.
        // Seat numbers count from 1 but arrays from 0, so seat 4's move is Moves[3].
        GameData.CurPlayerNo = 4;
        GameData.NextPlayerNo = 4;
        GameData.Moves[3].Steps = 0;
        DrawBoardAsBackground = [] { ++BoardPaints; };
        BoardPaints = 0;
        OpenSelectSteps();
        ASSERT_NE(SelectSteps, nullptr);

        Headless().QueueClick(5, 5);  // no way out but a die
        Frames(3);
        EXPECT_NE(SelectSteps, nullptr);
        // The board is painted once per frame: the counter was zeroed before opening and three
        // frames have run.
        EXPECT_EQ(BoardPaints, 3);

        ClickPicture(SelectSteps->DicePics[die.k], die.x, die.y);
        Frame();
        EXPECT_EQ(SelectSteps, nullptr);
        EXPECT_EQ(Top(), floor_);
        EXPECT_EQ(GameData.Moves[3].Steps, die.k);
        EXPECT_EQ(GameData.NextPlayerNo, 1);
        EXPECT_EQ(TurnBusy, 0) << "no pause is opened";
    }
}

}  // namespace
}  // namespace boxes_test
