// Opens the board of a four-seat game as the set-up screens start one, puts a
// message box over a person's dice wait and writes the picture to
// preview/board_screen.png, so the finished screen can be looked at. A second
// picture shows the tooltip of a resting mouse; a third the labels of three
// computer figures sharing a land and a tooltip at the screen's right edge.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/global_data.h"
#include "frame/ground_obj.h"
#include "frame/vx_map.h"
#include "game/boxes/msg_box.h"
#include "game/pauses/board_background.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/support/game_fixture.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/png_writer.h"
#include "platform/text_encoding.h"

namespace {

class BoardScreenPictures : public gametest::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::FileExists(R"(data\dat\path01.dat)")) << "data/dat/path01.dat is not built: the content builder failed";
        EngineTest::SetUp();
        gametest::NewGame setup;
        setup.seats = {{0, false}, {3, true}, {5, true}, {6, false}};
        gametest::PrepareNewGame(setup);
        // Seat 3 was a person's and is now handed to the computer.
        GameData.Status[2].ComputerSeat = 0;
        // Spread the figures over the first lands, near seat 1.
        GameData.Moves[1].Tile = 2;
        GameData.Moves[2].Tile = 4;
        GameData.Moves[3].Tile = 6;
        MakeController().StartGame(0);
        PlayAFewMonths();
        OpenGamePlay();
        ASSERT_NE(GamePlay, nullptr);
    }

    void TearDown() override {
        GamePlayLinks = {};
        WaitDice = 0;
        EngineTest::TearDown();
    }

    // Owners and buildings on the lands around the start, as after some turns.
    static void PlayAFewMonths() {
        GameData.Year = 1000;
        GameData.Month = 4;
        GameData.Day = 17;
        GameData.DayCount = 107;
        GameData.PriceIndex = 1.37F;
        GameData.Players[0].Cash = 18250;
        GameData.Players[0].Deposit = 36400;
        int owner = 1;
        for (int k = 1; k < GameData.LandCount && k < 24; ++k) {
            T_LandData& land = GameData.Lands[k];
            if (land.LandType != ltLot && land.LandType != ltGoldLot) {
                continue;
            }
            land.Owner = owner;
            land.Level = land.LandType == ltLot ? (k % 4) : (k % 5);
            const int32_t code = land.LandType == ltLot ? land.Level
                                 : land.Level > 0       ? land.Level + 3
                                                        : 0;
            GameMain->SetBuildingFrame(land.GroundNo, static_cast<int16_t>(owner),
                                       static_cast<int16_t>(code));
            owner = owner % 4 + 1;
        }
    }

    // Lets the figures settle and the view reach seat 1.
    static void RunFrames(int frames) {
        platform::HeadlessBackend* headless = platform::CurrentHeadless();
        for (int frame = 0; frame < frames; ++frame) {
            if (headless != nullptr) {
                headless->AdvanceClock(40);
            }
            UI_Manage->Run();
        }
    }

    static void Write(const std::string& name) {
        std::filesystem::create_directories("preview");
        ASSERT_TRUE(platform::WritePngRgb565("preview/" + name, GData.BackBuffer, GData.ScreenW,
                                             GData.ScreenH));
    }
};

TEST_F(BoardScreenPictures, MessageBoxOverAPersonsDiceWait) {
    RunFrames(40);
    // The turn machine asks for the roll again on every tick of the wait.
    WaitDice = 255;
    RunFrames(1);
    WaitDice = 255;
    // A timed notice set low, so the dice marker at (540, 280) stays in view.
    ShowMsgBoxTime(platform::Utf8ToBig5("新的一天開始了!\\n輪到長髮愛麗絲擲骰子前進。"), 60, 240, 330,
                   BoardBackground());
    RunFrames(2);
    Write("board_screen.png");
    EXPECT_EQ(GameData.Moves[0].Steps, 0);
}

TEST_F(BoardScreenPictures, TooltipOfAResidentLand) {
    RunFrames(40);
    // Rest the mouse on the first owned building found on screen.
    bool found = false;
    for (int32_t y = 120; y < 440 && !found; y += 8) {
        for (int32_t x = 40; x < 560 && !found; x += 8) {
            const TZoLinkNode* node =
                Ground_Manage->GetByManNumber(GetPointLAN2Number(x, y, 0));
            if (node != nullptr && LandOfGround(GameData, node->Id).Level > 0) {
                GData.MouseX = x;
                GData.MouseY = y;
                found = true;
            }
        }
    }
    ASSERT_TRUE(found);
    GData.IdleFlag = 0xFF;
    RunFrames(1);
    Write("board_screen_tooltip.png");
}

TEST_F(BoardScreenPictures, LabelsOfFiguresSharingALandAndATooltipAtTheEdge) {
    // Seats 2, 3 and 4 played by the computer, all on the start square with
    // seat 1, where the view stays.
    GameData.Players[3].Computer = 1;
    for (int seat = 1; seat <= 3; ++seat) {
        FigureRecord* figure = GetLanManData(GameData.Players[seat].LanMan);
        ASSERT_NE(figure, nullptr);
        const T_LandData& land = GameData.Lands[0];
        ManRecord* man = GetManData(figure->ManNumber);
        figure->Desc.X = man->X = man->DestX = land.TargetX;
        figure->Desc.Y = man->Y = man->DestY = land.TargetY;
        GameData.Moves[seat].Tile = 0;
    }
    RunFrames(40);
    // Rest the mouse on the rightmost owned building in view.
    bool found = false;
    for (int32_t x = 792; x > 400 && !found; x -= 8) {
        for (int32_t y = 120; y < 440 && !found; y += 8) {
            const TZoLinkNode* node = Ground_Manage->GetByManNumber(GetPointLAN2Number(x, y, 0));
            if (node != nullptr && LandOfGround(GameData, node->Id).Owner > 0) {
                GData.MouseX = x;
                GData.MouseY = y;
                found = true;
            }
        }
    }
    GData.IdleFlag = 0xFF;
    RunFrames(1);
    Write("board_screen_labels.png");
}

}  // namespace
