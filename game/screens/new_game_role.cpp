/*
 * Assigns characters and person-or-computer control to the seats, working straight on
 * GameData.Players. The constructor gives the seats their defaults; Run then handles the arrows,
 * the role panel and the seat tiles in turn, which all act on Selected, before it draws the texts
 * for the result. PlayerCount must be set before the screen opens, as it bounds Selected and the
 * loops over the seats in play. Back and a click on OK both end with this screen freed, so Run
 * returns at once after either.
 */
#include "game/screens/new_game_role.h"

#include <memory>
#include <string>

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/screens/text_places.h"
#include "platform/text_encoding.h"

T_NewGameRole* NewGameRole = nullptr;

namespace {

constexpr int32_t kArrowsX = 128;
constexpr int32_t kArrowsY = 16;
constexpr int32_t kSeatPitch = 80;  // seat tiles, the marker and the next-seat arrow
constexpr int32_t kPortraitX = 416;
constexpr int32_t kPortraitY = 16;
constexpr int32_t kTilesX = 224;
constexpr int32_t kTilesY = 496;
constexpr int32_t kMarkerX = 48;
constexpr int32_t kMarkerY = 16;
constexpr int32_t kUpperTextY = 32;
constexpr int32_t kLowerTextY = 200;
constexpr int32_t kRoleTextX = 32;
constexpr int32_t kOkX = 672;
constexpr int32_t kOkY = 512;

constexpr int kLargePortrait = 0;  // PicTable index of role 0's large portrait
// Small portraits are found by role in the same way: role 3 has picture 16 + 3 = 19.
constexpr int kSmallPortrait = 16;
constexpr int kOkPicture = 52;
constexpr int32_t kArrowSound = 24;
constexpr int32_t kToggleSound = 23;
constexpr int32_t kOkSound = 28;
constexpr int kBlinkTick = 13;

constexpr int32_t kWhite = 0xFFFFFF;
const int32_t kYellow = static_cast<int32_t>(zo_ARGB(0, 255, 255, 0));
const int32_t kMarkerDim = static_cast<int32_t>(zo_ARGB(75, 0, 0, 0));
constexpr int32_t kTintMode = 7;

}  // namespace

const std::string& SeatTileHint() {
    static const std::string hint = platform::Utf8ToBig5("  重複點可切換『玩家』或『電腦』");
    return hint;
}

namespace {

int SeatsInPlay() { return GameData.PlayerCount; }

T_PlayerData& Seat(int seat) { return GameData.Players[seat]; }

// Seats beyond `seats` are not compared, so their characters stay free to choose.
bool RoleTakenByOtherSeat(int16_t role, int seat, int seats) {
    for (int other = 0; other < seats; ++other) {
        if (other != seat && Seat(other).Role == role) {
            return true;
        }
    }
    return false;
}

bool EverySeatIsComputer(int seats) {
    for (int seat = 0; seat < seats; ++seat) {
        if (Seat(seat).Computer != 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

T_NewGameRole::T_NewGameRole() {
    Pics = LoadNewGamePics();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Defaults go to all seats, in play or not, so the characters start out distinct whatever
        // PlayerCount is.
        Seat(seat).Computer = seat == 0 ? 0 : 1;
        Seat(seat).Role = static_cast<int16_t>(seat);
    }
}

T_NewGameRole::~T_NewGameRole() { NewGameRole = nullptr; }

void T_NewGameRole::StepRole(int step) {
    const int seats = SeatsInPlay();
    T_PlayerData& player = Seat(Selected);
    // At most three characters are taken by others, so this ends.
    do {
        // Adding kRoleCount keeps the left side of % from going negative: from role 0 a step of -1
        // gives kRoleCount - 1, not -1.
        player.Role = static_cast<int16_t>((player.Role + step + kRoleCount) % kRoleCount);
    } while (RoleTakenByOtherSeat(player.Role, Selected, seats));
}

void T_NewGameRole::ClickSeat(int seat) {
    const int seats = SeatsInPlay();
    // The test uses the old selection, so a first click on another seat just selects it and a
    // second one switches it.
    if (Selected == seat) {
        GameMain->PlaySound(kToggleSound);
        Seat(seat).Computer = static_cast<uint8_t>(1 - Seat(seat).Computer);
        // A switch that took away the last person is undone: a lone person's seat, clicked again,
        // stays a person's.
        if (EverySeatIsComputer(seats)) {
            Seat(seat).Computer = 0;
        }
    }
    Selected = seat;
}

void T_NewGameRole::Run() {
    if (QuitFlag != 0) {
        return;
    }
    const int seats = SeatsInPlay();
    GameMain->DrawBackground();
    RunSeatArrows(seats);
    RunRolePanel();
    const bool overTile = RunSeatTiles(seats);
    DrawMarkerAndLabels(seats);

    // Read after the clicks are handled, so the texts match the seat and character chosen in this
    // frame.
    const T_PlayerData& player = Seat(Selected);
    TextObj->ShowText18(RoleUpperText[static_cast<size_t>(player.Role)], kRoleTextX, kUpperTextY, kWhite);
    TextObj->ShowText18(RoleLowerText[static_cast<size_t>(player.Role)], kRoleTextX, kLowerTextY, kWhite);

    if (GameMain->QuitButton(0, 544) == kButtonClicked) {
        UI_Manage->Clear();  // frees this screen
        // Opening the settings builds a fresh record, so the choices made here are lost on the way
        // back.
        OpenNewGameSet();
        return;
    }
    if (RunOk(seats)) {
        return;  // the board (or, when it could not be built, the title) has taken over
    }
    if (overTile && GData.IdleFlag != 0) {
        const std::string& hint = SeatTileHint();
        const TooltipPlace at = TooltipAtMouse(hint, GData.MouseX, GData.MouseY, GData.ScreenW, GData.ScreenH);
        TextObj->ShowText12Border(hint, at.X, at.Y, kWhite, 0);
    }
}

void T_NewGameRole::RunSeatArrows(int seats) {
    T_VornMain& game = *GameMain;
    game.DrawPic(Pics.PrevSeatBase, kArrowsX, kArrowsY, 0, 0);
    if (game.HiliteButton(Pics.PrevSeat, nullptr, kArrowsX, kArrowsY) == kButtonClicked) {
        game.PlaySound(kArrowSound);
        // Wraps round the seats in play: with three of them, seat 0 steps back to seat 2.
        Selected = Selected - 1 < 0 ? seats - 1 : Selected - 1;
    }
    // The next-seat arrow stands right of the last seat in play.
    const int32_t nextX = kArrowsX + kSeatPitch * (seats - kSeatCount);
    // The picture carries its own place, so nextX is an offset: with two of four seats in play it
    // is 128 + 80 * (2 - 4) = -32.
    game.DrawPic(Pics.NextSeatBase, nextX, kArrowsY, 0, 0);
    if (game.HiliteButton(Pics.NextSeat, nullptr, nextX, kArrowsY) == kButtonClicked) {
        game.PlaySound(kArrowSound);
        Selected = Selected + 1 >= seats ? 0 : Selected + 1;
    }
}

void T_NewGameRole::RunRolePanel() {
    T_VornMain& game = *GameMain;
    game.DrawPic(Pics.RolePanel, 0, 0, 0, 0);
    if (game.PicButton(Pics.PrevRole, nullptr, 0, 0) == kButtonClicked) {
        StepRole(-1);
    }
    if (game.PicButton(Pics.NextRole, nullptr, 0, 0) == kButtonClicked) {
        StepRole(+1);
    }
    game.DrawPic(game.PicTable[static_cast<size_t>(kLargePortrait + Seat(Selected).Role)], kPortraitX,
                 kPortraitY, 0, 0);
}

bool T_NewGameRole::RunSeatTiles(int seats) {
    T_VornMain& game = *GameMain;
    bool overTile = false;
    for (int seat = 0; seat < seats; ++seat) {
        PicRef tile = game.PicTable[static_cast<size_t>(kSmallPortrait + Seat(seat).Role)];
        const uint8_t result = game.GlowButton(tile, tile, kTilesX + kSeatPitch * seat, kTilesY);
        if (result == kButtonClicked) {
            ClickSeat(seat);
        }
        // A held or clicked tile does not count, so the hint shows for mere hovering.
        if (result == kButtonHover) {
            overTile = true;
        }
    }
    return overTile;
}

void T_NewGameRole::DrawMarkerAndLabels(int seats) {
    T_VornMain& game = *GameMain;
    // Blink flips in each frame where the tick flag is set and holds its value in between.
    if (zo_Get_Tick_Data()[kBlinkTick] != 0) {
        Blink = Blink == 0 ? 0xFF : 0;
    }
    const int32_t markerX = kMarkerX + kSeatPitch * Selected;
    if (Blink != 0) {
        game.DrawPic(Pics.Marker, markerX, kMarkerY, 0, 0);
    } else {
        game.DrawPic(Pics.Marker, markerX, kMarkerY, kTintMode, kMarkerDim);
    }
    // The labels take their places from the marker picture and are left out without it.
    if (Pics.Marker == nullptr) {
        return;
    }
    const std::string computer = platform::Utf8ToBig5("電腦");
    const std::string person = platform::Utf8ToBig5("玩家");
    for (int seat = 0; seat < seats; ++seat) {
        TextObj->ShowText24(Seat(seat).Computer == 1 ? computer : person,
                            Pics.Marker->OwnX + 68 + kSeatPitch * seat, Pics.Marker->OwnY - 4, kYellow);
    }
    // Seats are shown from 1: Selected 2 reads 3P and stands 160 to the right of where seat 0's
    // label would be.
    TextObj->ShowText12Border(std::to_string(Selected + 1) + "P", Pics.Marker->OwnX + 62 + kSeatPitch * Selected,
                              Pics.Marker->OwnY + 26, kYellow, 0);
}

bool T_NewGameRole::RunOk(int seats) {
    T_VornMain& game = *GameMain;
    PicRef ok = game.PicTable[kOkPicture];
    game.DrawPic(ok, kOkX, kOkY, 0, 0);
    if (game.HiliteButton(ok, ok, kOkX, kOkY) != kButtonClicked) {
        return false;
    }
    // The press is cleared here so that the next screen does not find it still recorded.
    GData.LeftDown = 0;
    game.PlaySound(kOkSound);
    for (int seat = 0; seat < seats; ++seat) {
        // The choice is copied from Players to Status before StartGame; OpenMyCard, for one, reads
        // it there.
        GameData.Status[seat].ComputerSeat = Seat(seat).Computer;
    }
    if (!game.StartGame(0)) {
        return true;  // the title is open instead: this screen is gone
    }
    UI_Manage->Clear();  // frees this screen
    OpenGamePlay();
    return true;
}

void OpenNewGameRole() {
    if (NewGameRole != nullptr) {
        return;
    }
    AddScreen(NewGameRole, std::make_unique<T_NewGameRole>());
    FadeToTopScreen();
}
