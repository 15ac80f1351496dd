// Writes preview/boxes.png for people to look at: a question box over the
// board screen of a started game, with a roll of 8 standing as dice over the
// current figure; and the widest texts of the tall and the medium box:
// preview/buy_question.png, preview/casino_result.png.

#include <filesystem>

#include "boxes_fixture.h"
#include "frame/vx_map.h"
#include "game/screens/game_play.h"
#include "game/boxes/msg_box.h"
#include "game/boxes/msg_box3.h"
#include "game/rules/land_rules.h"
#include "game/rules/rules_text.h"
#include "game/pauses/dice_wait_time.h"
#include "platform/text_encoding.h"

namespace boxes_test {
namespace {

class BoxesPictures : public ScreenTest {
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

TEST_F(BoxesPictures, QuestionOverTheDiceOnTheBoard) {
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

TEST_F(BoxesPictures, WidestTextsOfTheTallAndTheMediumBox) {
    const std::string name = platform::Utf8ToBig5("灰姑娘仙杜拉");
    std::copy(name.begin(), name.end(), GameData.Players[0].Name);
    // The golden plot with the largest department-store toll, for sale.
    int32_t plot = -1;
    for (int32_t k = 0; k < GameData.LandCount; ++k) {
        if (GameData.Lands[k].LandType == ltGoldLot &&
            (plot < 0 || GameData.Lands[k].Toll[3] > GameData.Lands[plot].Toll[3])) {
            plot = k;
        }
    }
    ASSERT_GE(plot, 0);
    GameData.Lands[plot].Owner = 0;
    AskBuyOrBuild(plot, ltGoldLot);
    Headless().QueueMouseMove(240 + 230, 124 + 290);  // over OK
    Frames(2);
    PresentBuffer(GData.BackBuffer, GData.ScreenW, GData.ScreenH);
    std::filesystem::create_directories("preview");
    EXPECT_TRUE(Headless().WriteLastFramePng("preview/buy_question.png"));
    UI_Manage->DelObj(Top()->Id);

    ShowMsgBox3Time(platform::Utf8ToBig5("初級賭場\\n") +
                        FormatText("『 %s 』贏得『 %d 』\\n彩金增加『 %d 』\\n目前累積彩金『 %d 』\\n", name.c_str(),
                                   3980, 1299, 250000) +
                        platform::Utf8ToBig5("<< 彩金開出 >>"),
                    48, BoardBackground());
    Frames(2);
    PresentBuffer(GData.BackBuffer, GData.ScreenW, GData.ScreenH);
    EXPECT_TRUE(Headless().WriteLastFramePng("preview/casino_result.png"));
}

}  // namespace
}  // namespace boxes_test
