/*
 * Offers six dice and takes the clicked one as the roll. The constructor looks up the pictures,
 * Run draws and tests the dice each frame, and a click stores the steps, calls NextPlayer and
 * closes the screen. The SelectSteps pointer tells whether a choice is open; the destructor clears
 * it, so that OpenSelectSteps can open another.
 */
#include "game/pauses/select_steps.h"

#include <cstdio>
#include <memory>

#include "engine/vx.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/vx_graphics.h"
#include "game/pauses/board_background.h"
#include "game/record/game_state.h"
#include "game/rules/rules_basics.h"

namespace {

struct DiePlace {
    int32_t X;
    int32_t Y;
};
// Indexed by die number, in two rows of three: die 5 is the middle of the lower row, at 352, 284.
constexpr std::array<DiePlace, 7> kDiePlaces{{
    {0, 0},  // unused: dice are numbered from 1
    {256, 192},
    {352, 192},
    {448, 192},
    {256, 284},
    {352, 284},
    {448, 284},
}};

}  // namespace

T_SelectSteps::T_SelectSteps() {
    LoadAniUnlessKnown("talkbox_03.tga", "data\\Ani\\MsgBox3.Ani");
    LoadAniUnlessKnown("dice01.TGA", "data\\Ani\\SelectSteps.Ani");
    BoxPic = zo_Get_UI_Data_By_Filename("talkbox_03.tga");
    for (int k = 1; k <= 6; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "dice%02d.TGA", k);
        DicePics[k] = zo_Get_UI_Data_By_Filename(name);
    }
}

T_SelectSteps::~T_SelectSteps() { SelectSteps = nullptr; }

void T_SelectSteps::Run() {
    if (QuitFlag != 0) {
        return;
    }
    if (DrawBoardAsBackground != nullptr) {
        DrawBoardAsBackground();
    }
    GameMain->DrawPic(BoxPic, X, Y, 0, 0);
    Choice = 0;
    for (int k = 1; k <= 6; ++k) {
        const PicRef die = DicePics[k];
        if (GameMain->HiliteButton(die, die, kDiePlaces[k].X, kDiePlaces[k].Y) ==
            kButtonClicked) {
            Choice = static_cast<uint8_t>(k);
        }
    }
    // Tested only after the loop, so a click on an early die does not skip the buttons after it.
    if (Choice == 0) {
        return;
    }
    if (const int cur = CurrentSeatIndex(); cur >= 0) {
        GameData.Moves[cur].Steps = Choice;
    }
    GameMain->NextPlayer();
    // Must stay last, as no member may be touched once the object is gone.
    CloseSelectSteps();  // frees this choice
}

void OpenSelectSteps() {
    if (SelectSteps != nullptr) {
        return;
    }
    AddScreen(SelectSteps, std::make_unique<T_SelectSteps>());
    WaitDice = 0;
}

void CloseSelectSteps() { RemoveScreen(SelectSteps); }
