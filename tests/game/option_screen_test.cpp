/*
 * Drives the option screen over a running game by clicking its pictures, then reads the results
 * from the game record, the back buffer and the list of screen objects. The fixture opens the
 * screen before each test, so a test that needs it closed has to close it first. Clicks and pixel
 * reads share one screen origin, to which a picture's own offset is added. The tests cover handing
 * a seat to the computer, the sound switch, the escape key and leaving for the main menu.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/record/game_state.h"
#include "game/boxes/msg_box.h"
#include "game/screens/main_menu.h"
#include "game/screens/option.h"
#include "save_option_fixture.h"

namespace {

// Screen position of the option screen; a picture's OwnX and OwnY are added to it.
constexpr int32_t kOriginX = 400;
constexpr int32_t kOriginY = 176;
constexpr uint16_t kEscape = 27;

class OptionScreen : public saveopt_test::RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        if (IsSkipped()) {
            return;
        }
        InstallScreenLinks();
        OpenOption();
        // A fatal failure in SetUp keeps the test body from running, so no test clicks on a screen
        // that did not open.
        ASSERT_NE(Option, nullptr);
    }

};

TEST_F(OptionScreen, OnlyAPersonsSeatIsHandedOverAndTakenBack) {
    struct Case {
        const char* what;
        uint8_t computer;
        int16_t computerSeat;
        const char* button;
        uint8_t expected;
    };
    // The second and third rows click the same picture on a computer-held seat; only ComputerSeat
    // decides whether the person gets it back.
    const Case cases[] = {
        {"a person hands the seat over", 0, 0, "option_002_1.TGA", 1},
        {"a handed-over seat is taken back", 1, 0, "option_002_2.TGA", 0},
        {"a seat set up for the computer stays with it", 1, 1, "option_002_2.TGA", 1},
    };
    for (const Case& c : cases) {
        GameData.CurPlayerNo = 2;
        GameData.Players[1].Computer = c.computer;
        GameData.Status[1].ComputerSeat = c.computerSeat;
        Click(c.button, kOriginX, kOriginY);
        EXPECT_EQ(GameData.Players[1].Computer, c.expected) << c.what;
        EXPECT_EQ(GameData.Status[1].ComputerSeat, c.computerSeat) << c.what;
        EXPECT_EQ(GameData.Players[0].Computer, 0) << c.what;
    }
}

// The light caption letters on the takeover button's place, one flag a
// pixel, as the screen shows it with the mouse away.
std::vector<bool> TakeoverCaptionAtRest() {
    const PictureRecord* button = zo_Get_UI_Data_By_Filename("option_002_1.TGA");
    // A mouse far from the button and no released click give the resting picture, not the one
    // shown under the pointer.
    GData.MouseX = 8;
    GData.MouseY = 8;
    GData.LeftUp = 0;
    UI_Manage->Run();
    std::vector<bool> light;
    constexpr int32_t kInset = 6;  // inside the plate's rim
    for (int32_t y = kInset; y < button->Height - kInset; ++y) {
        for (int32_t x = kInset; x < button->Width - kInset; ++x) {
            // The buffer is one row after another, ScreenW pixels each, so the index is row times
            // width plus column.
            const uint16_t p = GData.BackBuffer[static_cast<size_t>(kOriginY + button->OwnY + y) * GData.ScreenW +
                                                static_cast<size_t>(kOriginX + button->OwnX + x)];
            // Pixels are 5-6-5 bits of red, green and blue. White 0xFFFF gives red 31 and green 63
            // and counts as light; mid-grey 0x8410 gives 16 and 32 and does not.
            light.push_back(((p >> 11) & 31) > 24 && ((p >> 5) & 63) > 48);
        }
    }
    return light;
}

// The takeover button is lit by option_002_1 (hand over) for a person's seat
// and option_002_2 (take back) for the computer's. Away from the mouse it
// must not read 電腦託管 for a seat the computer already holds: its caption
// at rest changes with the seat's state.
TEST_F(OptionScreen, TheTakeoverButtonAtRestFollowsWhoHoldsTheSeat) {
    GameData.CurPlayerNo = 2;
    // Both captures are measured by the size of option_002_1, so the same index means the same
    // pixel in each.
    std::vector<bool> rest[2];
    for (uint8_t computer = 0; computer <= 1; ++computer) {
        GameData.Players[1].Computer = computer;
        rest[computer] = TakeoverCaptionAtRest();
    }
    int both = 0, either = 0;
    for (size_t i = 0; i < rest[0].size(); ++i) {
        both += rest[0][i] && rest[1][i];
        either += rest[0][i] || rest[1][i];
    }
    // Without this a blank button would divide zero by zero below.
    ASSERT_GT(either, 0) << "no caption found";
    // Equal captions would give 1.0. If 300 of 500 light pixels were shared, the ratio would be
    // 0.6 and the captions would count as different.
    EXPECT_LT(static_cast<double>(both) / either, 0.7) << both << " of " << either << " caption pixels alike";
}

// The button's picture follows the state: option_006_1 is clicked while sound is on (255) and
// option_006_2 while it is off (0).
TEST_F(OptionScreen, TheSoundButtonTurnsTheSoundOffAndOnAgain) {
    GameData.SoundOn = 255;
    Click("option_006_1.TGA", kOriginX, kOriginY);
    EXPECT_EQ(GameData.SoundOn, 0);
    Click("option_006_2.TGA", kOriginX, kOriginY);
    EXPECT_EQ(GameData.SoundOn, 255);
}

TEST_F(OptionScreen, EscapeOpensItOnceOverWhateverIsOnTop) {
    CloseOption();
    ShowMsgBoxTime("box", 48, -1, -1, {});  // a notice over the board
    const int32_t objects = UI_Manage->UI_List.Count;
    // The key is sent in two frames running. A second screen would raise the count by two, and a
    // toggle would close the first again.
    for (int frame = 0; frame < 2; ++frame) {
        GData.KeyCode = kEscape;
        GameMain->RunFrame();
    }
    EXPECT_EQ(UI_Manage->UI_List.Count, objects + 1);
    EXPECT_EQ(Top(), Option);
}

TEST_F(OptionScreen, QuitToTitleAsksFirstAndNoKeepsTheScreen) {
    Click("option_007.TGA", kOriginX, kOriginY);
    EXPECT_EQ(TopBoxText(), "確定要結束遊戲 , 回到主選單");
    // The box is answered with no at 512, 304 and with yes at 464, 304.
    Click("talkbox_no_03.tga", 240 + 272, 224 + 80);
    EXPECT_EQ(Top(), Option);
    EXPECT_NE(GamePlay, nullptr);

    Click("option_007.TGA", kOriginX, kOriginY);
    Click("talkbox_ok_03.tga", 240 + 224, 224 + 80);
    EXPECT_EQ(Option, nullptr);
    EXPECT_EQ(GamePlay, nullptr);
    // Yes takes down the box, the option screen and the game together, leaving the main menu as
    // the only object.
    EXPECT_EQ(UI_Manage->UI_List.Count, 1);
    EXPECT_EQ(Top(), MainMenu);
}

}  // namespace
