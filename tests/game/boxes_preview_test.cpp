// Writes preview/boxes.png for people to look at: a question box over a
// started board, with a roll of 8 standing as dice over the current figure.

#include <filesystem>

#include "boxes_fixture.h"
#include "frame/vx_map.h"
#include "game/boxes/msg_box.h"
#include "game/pauses/dice_wait_time.h"
#include "platform/text_encoding.h"

namespace boxes_test {
namespace {

class BoxesPreviewTest : public ScreenTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gametest::PrepareNewGame({.seats = {{3, false}, {1, false}, {2, true}, {5, true}}});
        MakeController().StartGame(0);
        StartScreens();
    }
};

TEST_F(BoxesPreviewTest, QuestionOverTheDiceOnTheBoard) {
    SetLanManFocus(GameData.Players[0].LanMan);
    DrawBoardAsBackground = [] {
        ShowMap(GData.BackBuffer, GData.ScreenW, GData.ScreenH, GData.MapViewX, GData.MapViewY);
    };
    GameData.Moves[0].Steps = 8;
    StartDiceWaitTime(0, 6, BoardBackground());
    ShowMsgBoxOKNO(platform::Utf8ToBig5("要進入銀行嗎? "), T_UI_Event([] {}), {},
                   BoardBackground());
    Headless().QueueMouseMove(240 + 230, 224 + 90);  // over OK
    Frames(2);
    PresentBuffer(GData.BackBuffer, GData.ScreenW, GData.ScreenH);

    std::filesystem::create_directories("preview");
    EXPECT_TRUE(Headless().WriteLastFramePng("preview/boxes.png"));
}

}  // namespace
}  // namespace boxes_test
