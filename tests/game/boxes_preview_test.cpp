// Writes preview/boxes.png for people to look at: a question box over the
// board screen of a started game, with a roll of 8 standing as dice over the
// current figure.

#include <filesystem>

#include "boxes_fixture.h"
#include "frame/vx_map.h"
#include "game/screens/game_play.h"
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
        UI_Manage->Clear();
        OpenGamePlay();
        SyncTickFlags();
    }
};

TEST_F(BoxesPreviewTest, QuestionOverTheDiceOnTheBoard) {
    // A few lands before the start square, so that the view (which stays on
    // the other figures at the start) shows it beside the box, not under it.
    constexpr int kTile = 45;
    const T_LandData& land = GameData.Lands[kTile];
    FigureRecord* figure = GetLanManData(GameData.Players[0].LanMan);
    ASSERT_NE(figure, nullptr);
    ManRecord* man = GetManData(figure->ManNumber);
    figure->Desc.X = man->X = man->DestX = land.TargetX;
    figure->Desc.Y = man->Y = man->DestY = land.TargetY;
    GameData.Moves[0].Tile = kTile;
    SetLanManFocus(GameData.Players[1].LanMan);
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
