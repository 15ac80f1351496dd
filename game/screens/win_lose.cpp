/*
 * Shows the victory, game-over and bankruptcy screens through one class, with Kind choosing what
 * Run does. An open function adds the screen and then hands it its callbacks. The victory picture
 * is drawn for a talk, whose end is tied to the return to the main menu. The other two paint their
 * background through OnBackground, draw over it and wait for a click, which runs OnClose, removes
 * the screen and lets the game go on if its screen still exists.
 */
#include "game/screens/win_lose.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "frame/vx_map.h"
#include "game/pauses/board_background.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/rules/notices.h"
#include "game/rules/rules_text.h"
#include "game/rules/turn_machine.h"
#include "game/screens/game_play.h"
#include "game/screens/main_menu.h"
#include "game/screens/screen_pictures.h"
#include "game/story/vorn_talk.h"
#include "platform/text_encoding.h"

T_WinLose* WinLose = nullptr;

namespace {

constexpr int kBlinkTick = 8;
constexpr int32_t kAfterClickPause = 6;
constexpr int32_t kWhite = 0xFFFFFF;

constexpr int32_t kGameOverX = 144;
constexpr int32_t kGameOverY = 240;
constexpr int32_t kGameOverMarkerX = 646;
constexpr int32_t kGameOverMarkerY = 408;

constexpr int32_t kBoxX = 256;
constexpr int32_t kBoxY = 224;
constexpr int32_t kFigureX = 288;  // seat 1; each further seat 64 pixels right
constexpr int32_t kFigureY = 288;
constexpr int32_t kCrossX = 272;
constexpr int32_t kCrossY = 240;
constexpr int32_t kSeatPitch = 64;
constexpr uint16_t kFacingViewer = 5;
constexpr uint16_t kStandingPose = 1;
constexpr int32_t kNameX = 282;
constexpr int32_t kNameY = 323;
constexpr int32_t kBankruptMarkerX = 510;
constexpr int32_t kBankruptMarkerY = 294;

// The pattern must hold exactly one integer conversion. A precision such as %.3d pads with zeros,
// so 1 becomes 001; a name longer than 63 bytes would be cut.
std::string Numbered(const char* pattern, int number) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// Seats 1 and 2 always take part; 3 and 4 only when the game has them.
bool SeatShown(int seat) { return seat <= 2 || seat <= GameData.PlayerCount; }

// Kind and Player are set before the screen is added, so its first Run already knows what to draw.
std::unique_ptr<T_WinLose> MakeScreen(uint8_t kind, int32_t player) {
    auto screen = std::make_unique<T_WinLose>();
    screen->Kind = kind;
    screen->Player = static_cast<int16_t>(player);
    return screen;
}

}  // namespace

T_WinLose::T_WinLose() {
    LoadPackageUnlessKnown("勝利底01.tga", R"(data\Ani\WinLose.Ani)");
    VictoryBackgrounds[0] = ScreenPicture("勝利底01.tga");
    VictoryBackgrounds[1] = ScreenPicture("勝利底02.tga");
    for (int role = 0; role < kRoleCount; ++role) {
        // Roles count from 0 but the picture names from 1: role 0 takes 勝利_001.tga.
        VictoryPics[static_cast<size_t>(role)] = ScreenPicture(Numbered("勝利_%.3d.tga", role + 1));
    }
    GameOverPic = ScreenPicture("GAMEOVER.tga");
    CrossPic = ScreenPicture("X.tga");
    BoxPic = ScreenPicture("talkbox_01.tga");
}

T_WinLose::~T_WinLose() { WinLose = nullptr; }

void T_WinLose::Run() {
    if (QuitFlag != 0) {
        return;
    }
    switch (Kind) {
        case kWinLoseVictory:
            DrawVictory();
            break;
        case kWinLoseGameOver:
            RunGameOver();
            break;
        case kWinLoseBankrupt:
            RunBankrupt();
            break;
        default:
            break;
    }
}

void T_WinLose::DrawVictory() {
    // Blink flips between 0 and 1 only in frames where this tick entry is set, and directly picks
    // one of the two backgrounds.
    if (zo_Get_Tick_Data()[kBlinkTick] != 0) {
        Blink = static_cast<uint8_t>((Blink + 1) & 1);
    }
    GameMain->DrawPic(VictoryBackgrounds[Blink], 0, 0, 0, 0);
    // Players are numbered from 1 and records from 0. OpenWin has checked the number, so it is not
    // checked again here.
    const int role = GameData.Players[Player - 1].Role;
    if (role >= 0 && role < kRoleCount) {
        GameMain->DrawPic(VictoryPics[static_cast<size_t>(role)], 0, 0, 0, 0);
    }
}

void T_WinLose::RunGameOver() {
    // The background goes first, then the translucent red over the whole screen, then the picture,
    // which therefore keeps its own colours.
    OnBackground.Call();
    zo_Clipper_Alpha_Fill(GData.ScreenW, GData.ScreenH, GData.BackBuffer, GData.ScreenW * 2, 0, 0, GData.ScreenW,
                          GData.ScreenH, zo_ARGB(125, 255, 0, 0), 0);
    GameMain->DrawPic(GameOverPic, kGameOverX, kGameOverY, 0, 0);
    GameMain->DrawMouseClick(kGameOverMarkerX, kGameOverMarkerY);
    // Nothing may follow this call in a way that uses the object, since a click can free it.
    CloseOnClick();
}

void T_WinLose::RunBankrupt() {
    OnBackground.Call();
    GameMain->DrawPic(BoxPic, kBoxX, kBoxY, 0, 0);
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        if (!SeatShown(seat)) {
            continue;
        }
        const int role = GameData.Players[seat - 1].Role;
        T_LanManDesc figure{};
        // ManFiles is read one place up, so role 0 uses entry 1; a role out of range falls back to
        // figure 0.
        figure.ManNumber = static_cast<uint16_t>(role >= 0 && role < kRoleCount ? ManFiles[role + 1] : 0);
        // Seat 3 stands at 288 + 2 * 64 = 416.
        figure.X = kFigureX + kSeatPitch * (seat - 1);
        figure.Y = kFigureY;
        figure.Facing = kFacingViewer;
        figure.Pose = kStandingPose;
        ShowLanManWithoutMap(figure, GData.BackBuffer, 0, 0, 0, nullptr, 0, 0, 0);
    }
    // A second pass, so that a cross is never covered by the figure of a later seat.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        if (SeatShown(seat) && GameData.Status[seat - 1].Bankrupt > 0) {
            GameMain->DrawPic(CrossPic, kCrossX + kSeatPitch * (seat - 1), kCrossY, 0, 0);
        }
    }
    // OpenBankrupt takes the number unchecked, so the range is tested before it indexes the
    // record; otherwise the box appears without a notice.
    if (Player >= 1 && Player <= kSeatCount) {
        TextObj->ShowText18(BankruptNotice(FieldText(GameData.Players[Player - 1].Name)), kNameX, kNameY, kWhite);
    }
    GameMain->DrawMouseClick(kBankruptMarkerX, kBankruptMarkerY);
    CloseOnClick();
}

void T_WinLose::CloseOnClick() {
    if (GData.LeftUp <= 0) {
        return;
    }
    // The release is used up here, so whatever runs after the close does not take the same click
    // again.
    GData.LeftUp = 0;
    // OnClose may clear every screen object, this one included: from here on
    // only copies and the module variables are used.
    const T_UI_Event onClose = OnClose;
    const bool bankruptcy = Kind == kWinLoseBankrupt;
    const int32_t player = Player;
    onClose.Call();
    CloseWinLose();
    // If OnClose has left the game screen, there is no turn to continue.
    if (GamePlay == nullptr) {
        return;
    }
    // A bankrupt seat has its turn ended along with the pause; after a game over only the pause
    // over the board is started.
    if (bankruptcy) {
        EndTurnOfDroppedSeat(player, kAfterClickPause);
    } else {
        StartWaitTime(kAfterClickPause, BoardBackground());
    }
}

void OpenWin(int32_t player, T_UI_Event onClose) {
    // The range check protects the read of the player's record below, and a screen already open is
    // left as it is.
    if (WinLose != nullptr || player < 1 || player > kSeatCount) {
        return;
    }
    T_WinLose* screen = AddScreen(WinLose, MakeScreen(kWinLoseVictory, player));
    screen->OnClose = std::move(onClose);
    const int role = GameData.Players[player - 1].Role;
    // Role 0 reads endstroy01.txt. Run is bound to this one screen, which therefore has to stay
    // alive as long as the talk uses the event.
    StartTalk(Numbered(R"(data\dat\endstroy%.2d.txt)", role + 1), T_UI_Event::Bind(screen, &T_WinLose::Run),
              T_UI_Event(ReturnToMainMenu));
}

void OpenGameOver(T_UI_Event onClose, T_UI_Event onBackground) {
    if (WinLose != nullptr) {
        return;
    }
    // Player 0 stands for no seat; the game-over drawing does not read it.
    T_WinLose* screen = AddScreen(WinLose, MakeScreen(kWinLoseGameOver, 0));
    screen->OnClose = std::move(onClose);
    screen->OnBackground = std::move(onBackground);
    // The music is loaded even when sound is off; only playing it depends on the setting.
    zo_MMP3_Load(R"(data\music\Lose.mp3)");
    if (GameData.SoundOn != 0) {
        zo_MMP3_Play(-1);
    }
}

void OpenBankrupt(int32_t player, T_UI_Event onBackground) {
    if (WinLose != nullptr) {
        return;
    }
    T_WinLose* screen = AddScreen(WinLose, MakeScreen(kWinLoseBankrupt, player));
    // OnClose is left empty for this kind, so a click leads straight to ending the dropped seat's
    // turn.
    screen->OnBackground = std::move(onBackground);
}

void CloseWinLose() { RemoveScreen(WinLose); }

void ReturnToMainMenu() {
    if (UI_Manage == nullptr) {
        return;
    }
    // Clearing comes first; after OpenMainMenu it would sweep away the new menu as well.
    UI_Manage->Clear();
    OpenMainMenu();
}
