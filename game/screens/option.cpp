#include "game/screens/option.h"

#include <memory>

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_mode.h"
#include "frame/screen_protocol.h"
#include "game/boxes/msg_box.h"
#include "game/record/game_state.h"
#include "game/screens/load_game.h"
#include "game/screens/save_game.h"
#include "game/screens/screen_pictures.h"
#include "game/screens/win_lose.h"
#include "platform/text_encoding.h"

T_Option* Option = nullptr;

namespace {

constexpr int32_t kPortraitX = 48;
constexpr int32_t kPortraitY = 64;
constexpr int32_t kQuitX = 0;
constexpr int32_t kQuitY = 544;
constexpr uint8_t kSoundOn = 255;

// The current seat as a 0-based index, or -1 when the record names none.
int CurrentSeat() {
    const int seat = GameData.CurPlayerNo - 1;
    return seat >= 0 && seat < kSeatCount && seat < GameData.PlayerCount ? seat : -1;
}

}  // namespace

T_Option::T_Option() {
    LoadPackageUnlessKnown("option_001.TGA", R"(data\Ani\Option.Ani)");
    panel_ = ScreenPicture("option_001.TGA");
    handOver_ = ScreenPicture("option_002_1.TGA");
    takeBack_ = ScreenPicture("option_002_2.TGA");
    save_ = ScreenPicture("option_003.TGA");
    load_ = ScreenPicture("option_004.TGA");
    screenMode_ = ScreenPicture("option_005.TGA");
    soundOff_ = ScreenPicture("option_006_1.TGA");
    soundOn_ = ScreenPicture("option_006_2.TGA");
    quitToTitle_ = ScreenPicture("option_007.TGA");
    computerMark_ = ScreenPicture("電腦託管.TGA");
    muteMark_ = ScreenPicture("靜音.TGA");
}

T_Option::~T_Option() { Option = nullptr; }

void T_Option::Run() {
    if (QuitFlag != 0) {
        return;
    }
    T_VornMain& main = *GameMain;
    main.DrawBackground();
    main.DrawPic(panel_, OriginX, OriginY, 0, 0);
    const int seat = CurrentSeat();
    if (seat >= 0) {
        const int role = GameData.Players[seat].Role;
        if (role >= 0 && role < kRoleCount) {
            main.DrawPic(main.PicTable[static_cast<size_t>(role)], kPortraitX, kPortraitY, 0, 0);
        }
        if (GameData.Players[seat].Computer == 1) {
            main.DrawPic(computerMark_, OriginX, OriginY, 0, 0);
        }
    }
    if (GameData.SoundOn == 0) {
        main.DrawPic(muteMark_, OriginX, OriginY, 0, 0);
    }

    // A click is used up by the button that reports it, so at most one acts.
    if (seat >= 0) {
        RunTakeover(seat);
    }
    // Save and load open over this screen (with their fade): nothing more
    // is drawn under them.
    if (main.PicButton(save_, nullptr, OriginX, OriginY) == kButtonClicked) {
        OpenSaveGame();
        return;
    }
    if (main.PicButton(load_, nullptr, OriginX, OriginY) == kButtonClicked) {
        OpenLoadGame();
        return;
    }
    if (main.PicButton(screenMode_, nullptr, OriginX, OriginY) == kButtonClicked) {
        ChangeScreenMode(GData.NoModeSwitch);
    }
    RunSound();
    if (main.PicButton(quitToTitle_, nullptr, OriginX, OriginY) == kButtonClicked) {
        ShowMsgBoxOKNO(platform::Utf8ToBig5("確定要結束遊戲 , 回到主選單"), T_UI_Event(&ReturnToMainMenu), {},
                       T_UI_Event::Bind(GameMain, &T_VornMain::DrawBackground));
        return;
    }
    if (main.QuitButton(kQuitX, kQuitY) == kButtonClicked) {
        CloseOption();
    }
}

// A seat set up for the computer stays the computer's; only a person's seat
// can be handed over and taken back.
void T_Option::RunTakeover(int seat) {
    T_PlayerData& player = GameData.Players[seat];
    if (player.Computer == 1) {
        if (GameMain->PicButton(takeBack_, nullptr, OriginX, OriginY) == kButtonClicked &&
            GameData.Status[seat].ComputerSeat == 0) {
            player.Computer = 0;
        }
    } else if (GameMain->PicButton(handOver_, nullptr, OriginX, OriginY) == kButtonClicked) {
        player.Computer = 1;
    }
}

// The controller's frame starts or stops the music to match.
void T_Option::RunSound() {
    const bool on = GameData.SoundOn != 0;
    if (GameMain->PicButton(on ? soundOff_ : soundOn_, nullptr, OriginX, OriginY) == kButtonClicked) {
        GameData.SoundOn = on ? 0 : kSoundOn;
    }
}

void OpenOption() {
    if (Option != nullptr) {
        return;
    }
    AddScreen(Option, std::make_unique<T_Option>());
}

void CloseOption() { RemoveScreen(Option); }
