/*
 * Checks the mini-map at three depths: the placement arithmetic alone, the open screen over each
 * of the two built boards, and the screen when no board was loaded. The screen tests share the
 * global SmallMAP, which OpenSmallMAP fills and a click sets back to null. Pixels are compared
 * between the composed frame and the screen's own MapPixels, so a wrong offset or row length shows
 * up as a mismatch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/record/game_state.h"
#include "game/screens/small_map.h"
#include "info_screens_fixture.h"

namespace {

TEST(SmallMapPlacement, CentredExceptBoardTwoWhichLosesItsBottomRows) {
    struct Case {
        const char* what;
        int mapNo;
        int32_t width, height;
        int32_t x, y, right, bottom;
    };
    // Centring halves the spare room: (800 - 639) / 2 = 80 and (600 - 480) / 2 = 60, and a picture
    // larger than the screen gets a negative corner, (800 - 852) / 2 = -26. Board 2 is centred
    // across only; its top stays at 46 and it loses 106 rows, 640 - 106 = 534, stopping at 0 when
    // the picture has just 100.
    const Case cases[] = {
        {"board 1, 3 x 3 blocks", 1, 639, 480, 80, 60, 639, 480},
        {"board 2, 3 x 4 blocks", 2, 639, 640, 80, 46, 639, 534},
        {"board 2, 3 x 3 blocks", 2, 639, 480, 80, 46, 639, 374},
        {"board 1 larger than the screen", 1, 852, 640, -26, -20, 852, 640},
        {"an unknown board is centred", 3, 426, 320, 187, 140, 426, 320},
        {"board 2 shorter than the cut", 2, 213, 100, 293, 46, 213, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const T_SmallMapPlacement place = PlaceSmallMap(c.mapNo, c.width, c.height, 800, 600);
        EXPECT_EQ(place.X, c.x);
        EXPECT_EQ(place.Y, c.y);
        EXPECT_EQ(place.SrcRect[0], 0);
        EXPECT_EQ(place.SrcRect[1], 0);
        EXPECT_EQ(place.SrcRect[2], c.right);
        EXPECT_EQ(place.SrcRect[3], c.bottom);
    }
}

using SmallMapOnBoard = infotest::OnBuiltBoard;

TEST_P(SmallMapOnBoard, ShowsTheWholeBoardInItsWindowAndAClickClosesIt) {
    struct Board {
        int32_t width, height, x, y, shownRows;
    };
    const Board board = GetParam() == 1 ? Board{639, 480, 80, 60, 480} : Board{639, 640, 80, 46, 534};
    OpenSmallMAP();
    OpenSmallMAP();
    ASSERT_NE(SmallMAP, nullptr);
    ASSERT_EQ(UI_Manage->UI_List.Head->Data, SmallMAP) << "opened once, on top";
    EXPECT_EQ(SmallMAP->MapWidth, board.width);
    EXPECT_EQ(SmallMAP->MapHeight, board.height);
    ASSERT_EQ(SmallMAP->MapPixels.size(), static_cast<size_t>(board.width) * board.height);

    // The window of the frame shows the picture: its middle and the last
    // row that fits, which on board 2 is the cut.
    const std::vector<uint16_t> frame = infotest::Frame();
    const std::vector<uint16_t>& map = SmallMAP->MapPixels;
    for (const int32_t row : {board.shownRows / 2, board.shownRows - 1}) {
        for (const int32_t column : {board.width / 4, board.width / 2}) {
            SCOPED_TRACE(testing::Message() << "mini-map row " << row << ", column " << column);
            // The two buffers have different row lengths, ScreenW against board.width, so each
            // index needs its own stride. On board 2 the last shown row, 533, lands on screen row
            // 46 + 533 = 579.
            EXPECT_EQ(frame[static_cast<size_t>(board.y + row) * GData.ScreenW + board.x + column],
                      map[static_cast<size_t>(row) * board.width + column]);
        }
    }
    infotest::ExpectMarkerAt(722, 522);

    infotest::ClickAt(400, 300);
    EXPECT_EQ(SmallMAP, nullptr);
    EXPECT_EQ(GData.LeftUp, 0) << "the click is used up";
    CloseSmallMAP();  // nothing open: nothing happens
}

INSTANTIATE_TEST_SUITE_P(BothBoards, SmallMapOnBoard, testing::Values(1, 2));

// Without a loaded board there is nothing to shrink; the screen must still
// go on a click, or the game would hang under it.
class SmallMapWithoutBoard : public gametest::EngineTest {};

TEST_F(SmallMapWithoutBoard, StillClosesOnAClick) {
    MakeController();
    GameData.MapNo = 1;
    OpenSmallMAP();
    ASSERT_NE(SmallMAP, nullptr);
    EXPECT_TRUE(SmallMAP->MapPixels.empty());
    infotest::ClickAt(400, 300);
    EXPECT_EQ(SmallMAP, nullptr);
    // GData is global and outlives the test, so the press is cleared by hand.
    GData.LeftDown = 0;
}

}  // namespace
