#include <gtest/gtest.h>

#include "game/record/game_state.h"
#include "game/boxes/msg_box.h"
#include "game/screens/main_menu.h"
#include "game/screens/option.h"
#include "save_option_fixture.h"

namespace {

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
    Click("talkbox_no_03.tga", 240 + 272, 224 + 80);
    EXPECT_EQ(Top(), Option);
    EXPECT_NE(GamePlay, nullptr);

    Click("option_007.TGA", kOriginX, kOriginY);
    Click("talkbox_ok_03.tga", 240 + 224, 224 + 80);
    EXPECT_EQ(Option, nullptr);
    EXPECT_EQ(GamePlay, nullptr);
    EXPECT_EQ(UI_Manage->UI_List.Count, 1);
    EXPECT_EQ(Top(), MainMenu);
}

}  // namespace
