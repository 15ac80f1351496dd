/*
 * Drives the building choice with simulated clicks and checks the columns, the purchase, the
 * cancel and the blinking frame. SetUp prepares the plot and opens the board before the choice;
 * the tests then click at picture positions taken from the open screen. Once OK or Cancel has
 * closed it, they read only globals, not screen_.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/screens/select_building.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/headless.h"

namespace {

using Kinds = std::array<uint8_t, 3>;

// The building choice over the built first board: seat 1 stands on its own
// empty golden-area plot and has answered the build question with OK.
class BuildingChoice : public gametest::BuiltBoardTest {
protected:
    void SetUp() override {
        BuiltBoardTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be asked for
        // here before the board is used.
        if (IsSkipped()) {
            return;
        }
        T_LandData& land = GameData.Lands[kLand];
        land.LandType = ltGoldLot;
        land.Owner = 1;
        land.Level = 0;
        // OK takes this cost from the cash below: 10000 - 2000 leaves the 8000 checked later.
        land.BuildCost = 2000;
        GameData.Moves[0].Tile = kLand;
        GameData.Players[0].Cash = 10000;
        OpenGamePlay();
        PendingBuyer = 1;
        OpenSelectBuilding();
        ASSERT_NE(SelectBuilding, nullptr);
        screen_ = SelectBuilding;
    }

    void TearDown() override {
        // Cancel leaves this global at 1, so it is reset here for the next test.
        PendingBuyer = 0;
        BuiltBoardTest::TearDown();
    }

    // A click in the middle of a picture drawn at offset (x, y).
    static void ClickOn(PicRef picture, int32_t x, int32_t y) {
        ASSERT_NE(picture, nullptr);
        GData.MouseX = gametest::MiddleX(picture, x);
        GData.MouseY = gametest::MiddleY(picture, y);
        // The click counts on the release; the flag is lowered after one pass so that a later Run
        // does not see a second click.
        GData.LeftUp = 1;
        UI_Manage->Run();
        GData.LeftUp = 0;
    }

    static std::vector<int32_t> EndPauses() { return gametest::WaitTimeTicks(); }

    static constexpr int kLand = 5;
    T_SelectBuilding* screen_ = nullptr;
};

TEST_F(BuildingChoice, ArrowsTurnTheColumnsAndTheChosenColumnStays) {
    EXPECT_EQ(screen_->Shown, (Kinds{1, 2, 3}));
    EXPECT_EQ(screen_->Column, 0);
    for (PicRef pic : {screen_->PanelPic, screen_->FramePic, screen_->HelpPic, screen_->OkLitPic,
                       screen_->CancelLitPic, screen_->BuildingPics[1], screen_->BuildingPics[4]}) {
        EXPECT_NE(pic, nullptr);
    }

    // The four kinds turn in a ring: back makes 1, 2, 3 into 4, 1, 2; the first step on restores
    // 1, 2, 3 and the second gives 2, 3, 4.
    ClickOn(screen_->BackArrowPic, screen_->X, screen_->Y);
    EXPECT_EQ(screen_->Shown, (Kinds{4, 1, 2}));
    ClickOn(screen_->OnArrowPic, screen_->X - 1, screen_->Y);
    ClickOn(screen_->OnArrowPic, screen_->X - 1, screen_->Y);
    EXPECT_EQ(screen_->Shown, (Kinds{2, 3, 4}));

    ClickOn(screen_->BuildingPics[4], screen_->X + 213, screen_->Y + 56);
    EXPECT_EQ(screen_->Column, 2);
    // The step turns 2, 3, 4 into 3, 4, 1, so column 2 stays chosen but now holds kind 1.
    ClickOn(screen_->OnArrowPic, screen_->X - 1, screen_->Y);
    EXPECT_EQ(screen_->Column, 2);
    EXPECT_EQ(screen_->Shown[2], 1) << "the chosen kind turns with the columns";
}

TEST_F(BuildingChoice, OkBuildsTheChosenKindAndEndsTheTurnTwice) {
    ClickOn(screen_->BuildingPics[2], screen_->X + 138, screen_->Y + 56);
    ClickOn(screen_->OkLitPic, screen_->X, screen_->Y);
    EXPECT_EQ(SelectBuilding, nullptr);
    EXPECT_EQ(GameData.Lands[kLand].Level, bkHotel);
    EXPECT_EQ(GameData.Players[0].Cash, 8000);
    EXPECT_EQ(PendingBuyer, 0);
    // The pause of 6 also follows Cancel; the one of 12 comes only with a building.
    EXPECT_EQ(EndPauses(), (std::vector<int32_t>{6, 12}));
}

TEST_F(BuildingChoice, CancelLeavesThePlotEmptyAndEndsTheTurnOnce) {
    ClickOn(screen_->CancelLitPic, screen_->X, screen_->Y);
    EXPECT_EQ(SelectBuilding, nullptr);
    EXPECT_EQ(GameData.Lands[kLand].Level, 0);
    EXPECT_EQ(GameData.Players[0].Cash, 10000);
    EXPECT_EQ(PendingBuyer, 1);
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{6});
}

TEST_F(BuildingChoice, TheFrameBlinksOnTickThirteenOnly) {
    // A tick left set from earlier would flip the blink in the first pass.
    zo_Tick_Data_Clear();
    UI_Manage->Run();
    EXPECT_EQ(screen_->Blink, 0);
    zo_Get_Tick_Data()[13] = 1;
    UI_Manage->Run();
    EXPECT_EQ(screen_->Blink, 255);
    // Run does not clear the tick, so a second pass with it still set flips the blink back.
    UI_Manage->Run();
    EXPECT_EQ(screen_->Blink, 0);
    zo_Tick_Data_Clear();

    // A picture for people to look at: the choice over the board, the frame
    // on, the help box at the mouse.
    screen_->Blink = 0;
    zo_Get_Tick_Data()[13] = 1;
    GData.MouseX = 560;
    GData.MouseY = 330;
    GameMain->RunFrame();
    // The folder must exist before the picture is written; one already there is no error.
    std::filesystem::create_directories("preview");
    EXPECT_TRUE(platform::CurrentHeadless()->WriteLastFramePng("preview/select_building.png"));
    zo_Tick_Data_Clear();
}

}  // namespace
