/*
 * Lets the user pick a seat by clicking its figure and passes the number on through SelectedRole.
 * Each frame Run calls OnBackground, draws the box and figures over it, and gets the seat under
 * the mouse back from DrawFigures. A click on a figure stores that seat, calls OnChosen and closes
 * the screen, which also ends the turn. SelectRoleForCard points to the one open screen, so
 * opening it twice has no effect.
 */
#include "game/screens/select_role_for_card.h"

#include <algorithm>
#include <memory>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "frame/vx_map.h"
#include "game/record/game_state.h"
#include "game/rules/rules_basics.h"
#include "game/rules/turn_machine.h"
#include "game/screens/screen_pictures.h"
#include "platform/text_encoding.h"

uint8_t SelectedRole = 0;
T_SelectRoleForCard* SelectRoleForCard = nullptr;

namespace {

constexpr int32_t kEndPauseTicks = 6;
constexpr int32_t kBoxX = 256;
constexpr int32_t kBoxY = 224;
constexpr int32_t kFirstFigureX = 288;
constexpr int32_t kFigureSpacing = 64;
constexpr int32_t kPromptX = 282;
constexpr int32_t kPromptY = 323;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr uint16_t kFacingViewer = 5;
constexpr uint16_t kStandingPose = 1;

// Seats count from 1 but Status from 0, so seat 4 reads Status[3]. The range test must come first,
// as it keeps seat 0 from reading Status[-1].
bool SeatInGame(int seat) {
    return seat >= 1 && seat <= SeatCount() && GameData.Status[seat - 1].Bankrupt == 0;
}

}  // namespace

// Seat 1 stands at 288 and seat 4 at 288 + 64 * 3 = 480.
int32_t SelectRoleFigureX(int32_t seat) { return kFirstFigureX + kFigureSpacing * (seat - 1); }

T_SelectRoleForCard::T_SelectRoleForCard(T_UI_Event onChosen, T_UI_Event onBackground)
    : OnChosen(std::move(onChosen)), OnBackground(std::move(onBackground)) {
    TalkBoxPic = ScreenPicture("talkbox_01.tga");
}

T_SelectRoleForCard::~T_SelectRoleForCard() {
    if (SelectRoleForCard == this) {
        SelectRoleForCard = nullptr;
    }
}

int32_t T_SelectRoleForCard::DrawFigures() {
    int32_t pointed = 0;
    for (int32_t seat = 1; seat <= kSeatCount; ++seat) {
        // A seat out of the game leaves a gap; the others keep their places.
        if (!SeatInGame(seat)) {
            continue;
        }
        // The clamp keeps the lookup below inside the table; ManFiles is read one entry further
        // on, so role 0 takes ManFiles[1].
        const int role = std::clamp<int>(GameData.Players[seat - 1].Role, 0, kRoleCount - 1);
        T_LanManDesc desc{};
        desc.ManNumber = static_cast<uint16_t>(ManFiles[static_cast<size_t>(role) + 1]);
        desc.X = SelectRoleFigureX(seat);
        desc.Y = kSelectRoleFigureY;
        desc.Facing = kFacingViewer;
        desc.Pose = kStandingPose;
        const int32_t over =
            ShowLanManWithoutMap(desc, GData.BackBuffer, 0, 0, 0, FigureWork[static_cast<size_t>(seat) - 1].data(),
                                 GData.MouseX, GData.MouseY, zo_ARGB(125, 255, 0, 0));
        if (over != 0) {
            pointed = seat;  // where figures overlap, the later seat wins
        }
    }
    return pointed;
}

void T_SelectRoleForCard::Run() {
    if (QuitFlag != 0) {
        return;
    }
    OnBackground.Call();
    GameMain->DrawPic(TalkBoxPic, kBoxX, kBoxY, 0, 0);
    const int32_t pointed = DrawFigures();
    if (TextObj != nullptr) {
        static const std::string prompt = platform::Utf8ToBig5("請選擇使用對象!");
        TextObj->ShowText18P(prompt.c_str(), kPromptX, kPromptY, kWhite);
    }
    // A click beside the figures is not consumed and the screen stays open. LeftUp is cleared
    // before OnChosen, so the same click cannot also act on what that routine opens.
    if (GData.LeftUp != 0 && pointed > 0) {
        GData.LeftUp = 0;
        SelectedRole = static_cast<uint8_t>(pointed);
        // The card's routine runs first, so a screen it opens lies beneath
        // the end-of-turn pause that closing adds.
        OnChosen.Call();
        CloseSelectRoleForCard();  // frees this screen
    }
}

void OpenSelectRoleForCard(T_UI_Event onChosen, T_UI_Event onBackground) {
    if (SelectRoleForCard != nullptr) {
        return;
    }
    AddScreen(SelectRoleForCard, std::make_unique<T_SelectRoleForCard>(std::move(onChosen), std::move(onBackground)));
}

void CloseSelectRoleForCard() {
    // This also guards the turn: a second call returns here and does not ask for the turn's end
    // again.
    if (SelectRoleForCard == nullptr) {
        return;
    }
    RemoveScreen(SelectRoleForCard);
    EndTurnOnceArrived(kEndPauseTicks);
}
