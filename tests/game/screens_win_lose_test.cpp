#include <vector>

#include "game/boxes/msg_box.h"
#include "game/pauses/board_background.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/screens/main_menu.h"
#include "game/screens/new_game_set.h"
#include "game/screens/win_lose.h"
#include "game/screens_fixture.h"
#include "game/story/sprite_langeage.h"
#include "game/story/vorn_talk.h"
#include "platform/files.h"
#include "platform/text_encoding.h"

namespace screentest {
namespace {

class EndScreens : public ScreensTest {
protected:
    // A three-seat game on the first board, its board screen open.
    void StartBoard() {
        for (const char* file : {R"(data\dat\path01.dat)", R"(data\map\map001.map)"}) {
            ASSERT_TRUE(platform::FileExists(file)) << file << " is not built: the content builder failed";
        }
        gametest::PrepareNewGame({1, {{0, false}, {3, true}, {5, true}}});
        GameMain->StartGame(0);
        OpenGamePlay();
        ASSERT_NE(GamePlay, nullptr);
    }
};

TEST_F(EndScreens, ReturnToMainMenuLeavesOnlyTheTitle) {
    ASSERT_NO_FATAL_FAILURE(StartBoard());
    OpenGameOver(T_UI_Event(), BoardBackground());
    ShowMsgBox("x", T_UI_Event());
    ASSERT_EQ(ObjectCount(), 3);

    ReturnToMainMenu();
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_NE(MainMenu, nullptr);
    EXPECT_EQ(GamePlay, nullptr);
    EXPECT_EQ(WinLose, nullptr);
}

TEST_F(EndScreens, TheClickOnGameOverReturnsToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(StartBoard());
    OpenGameOver(T_UI_Event(ReturnToMainMenu), BoardBackground());
    Frame();
    SavePreview("game_over");
    GData.LeftUp = 1;
    Frame();
    EXPECT_EQ(WinLose, nullptr);
    EXPECT_NE(MainMenu, nullptr);
    EXPECT_EQ(ObjectCount(), 1);
}

// The click ends the turn only when seat 2 fell in the middle of its own
// turn; settled between turns, the seat about to play still has its turn.
TEST_F(EndScreens, TheBankruptcyNoticeClosesOnAClickAndEndsOnlyTheFallenSeatsTurn) {
    struct Case {
        const char* name;
        uint8_t cur, next;
        bool endsTurn;
    };
    const Case cases[] = {
        {"seat 1 about to play", 1, 1, false},
        {"seat 2 had rolled", 2, 3, true},
        {"seat 1 had rolled", 1, 3, false},
    };
    ASSERT_NO_FATAL_FAILURE(StartBoard());
    GameData.Status[1].Bankrupt = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData.CurPlayerNo = c.cur;
        GameData.NextPlayerNo = c.next;
        OpenBankrupt(2, BoardBackground());
        OpenBankrupt(3, BoardBackground());  // ignored: one notice at a time
        ASSERT_NE(WinLose, nullptr);
        EXPECT_EQ(WinLose->Player, 2);
        EXPECT_EQ(ObjectCount(), 2);
        Frame();
        SavePreview("bankrupt");

        TurnBusy = 0;
        GData.LeftUp = 1;
        Frame();
        EXPECT_EQ(WinLose, nullptr);
        EXPECT_EQ(ObjectCount(), c.endsTurn ? 2 : 1) << "the end-of-turn pause takes its place, or the board";
        EXPECT_EQ(TurnBusy != 0, c.endsTurn);
        while (ObjectCount() > 1) {
            UI_Manage->DelObj(UI_Manage->UI_List.Head->Id);
        }
        TurnBusy = 0;
    }
}

TEST_F(EndScreens, VictoryPlaysTheWinnersEndingAndItsEndReturnsToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(StartBoard());
    ASSERT_TRUE(platform::FileExists(R"(data\dat\endstroy04.txt)")) << "data/dat/endstroy04.txt is not built: the content builder failed";
    GameData.Players[1].Role = 3;
    OpenWin(2, T_UI_Event(ReturnToMainMenu));
    ASSERT_NE(WinLose, nullptr);
    EXPECT_EQ(WinLose->Kind, kWinLoseVictory);
    ASSERT_NE(VornTalk, nullptr);
    EXPECT_EQ(ObjectCount(), 3);
    Frame();
    SavePreview("victory");

    // The ribbon that crowns the victory picture (its top rows, inside the
    // gilt ends) stays in sight when the ending shows what became of the
    // winner.
    const PictureRecord* crown = zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5("勝利_004.tga").c_str());
    ASSERT_NE(crown, nullptr);
    const auto ribbon = [&] {
        std::vector<uint16_t> pixels;
        for (int32_t y = crown->OwnY + 8; y < crown->OwnY + 50; ++y) {
            for (int32_t x = crown->OwnX + 30; x < crown->OwnX + crown->Width - 30; ++x) {
                pixels.push_back(GData.BackBuffer[static_cast<size_t>(y) * GData.ScreenW + static_cast<size_t>(x)]);
            }
        }
        return pixels;
    };
    const std::vector<uint16_t> before = ribbon();
    for (int frame = 0; frame < 5000 && SpriteLangeage != nullptr && SpriteLangeage->PicCount < 2; ++frame) {
        GData.LeftUp = 1;  // through the first page
        zo_Tick_Data_Full();
        Frame();
    }
    ASSERT_NE(SpriteLangeage, nullptr);
    ASSERT_GE(SpriteLangeage->PicCount, 2) << "the ending's picture never showed";
    GData.LeftUp = 0;
    Frame();
    SavePreview("victory_ending");
    EXPECT_EQ(ribbon(), before) << "the ending's picture covers the victory banner";

    // While the board exists Escape opens the options over anything; without
    // them it reaches the talk, whose end returns to the title.
    ControllerLinks.OpenOption = nullptr;
    EscapeThroughTalk();
    EXPECT_NE(MainMenu, nullptr);
    EXPECT_EQ(ObjectCount(), 1);
}

}  // namespace
}  // namespace screentest
