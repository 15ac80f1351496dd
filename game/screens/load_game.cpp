#include "game/screens/load_game.h"

#include <cstdio>
#include <memory>
#include <string>

#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "game/boxes/msg_box3.h"
#include "game/record/game_state.h"
#include "game/record/record_check.h"
#include "game/rules/rules_text.h"
#include "game/save_slots.h"
#include "game/screens/game_play.h"
#include "platform/errors.h"

T_LoadGame* LoadGame = nullptr;

namespace {
constexpr int32_t kQuitX = 0;
constexpr int32_t kQuitY = 544;
constexpr uint8_t kLoadedGame = 255;
}  // namespace

T_LoadGame::T_LoadGame() : T_SlotScreen("存讀遊戲_02.tga") {}

T_LoadGame::~T_LoadGame() { LoadGame = nullptr; }

void T_LoadGame::Run() {
    if (QuitFlag != 0) {
        return;
    }
    int chosen = DrawTitleAndSlots();
    if (chosen != 0 && SlotFilled[static_cast<size_t>(chosen)] != 1 &&
        SlotDamage[static_cast<size_t>(chosen)].empty()) {
        chosen = 0;  // the click on an empty slot is used up all the same
    }
    DrawSummaries();
    if (GameMain->QuitButton(kQuitX, kQuitY) == kButtonClicked) {
        CloseLoadGame();
        FadeToTopScreen();
        return;
    }
    if (chosen != 0) {
        if (const std::string& damage = SlotDamage[static_cast<size_t>(chosen)]; !damage.empty()) {
            // The running game goes on; the player learns which slot is
            // damaged and why, and stderr names the field at fault for
            // whoever reports it.
            if (const std::string& field = SlotDamagedField[static_cast<size_t>(chosen)]; !field.empty()) {
                std::fprintf(stderr, "Save slot %d (%s) refused: %s\n", chosen, SaveSlotPath(chosen).c_str(),
                             field.c_str());
            }
            ShowMsgBox3(RefusedSlotText(chosen, damage), {});
            return;
        }
        // Loading frees this screen: the image is copied out first.
        const T_GameData image = SlotImage[static_cast<size_t>(chosen)];
        LoadKeptGame(image);
    }
}

std::string RefusedSlotText(int slot, const std::string& damage) {
    return FormatText("存檔 %d 已損壞 , 無法載入\\n", slot) + "(" + damage + ")";
}

void LoadKeptGame(const T_GameData& image) {
    // The rules index tables with the record's seats, roles and lands: a
    // damaged slot is refused while the running game is still whole.
    if (const auto damage = CheckGameData(image)) {
        throw platform::InOutError("Invalid game record: " + *damage);
    }
    GameData = image;
    if (!GameMain->StartGame(kLoadedGame)) {
        return;  // the title is open instead
    }
    UI_Manage->Clear();
    OpenGamePlay();
}

void OpenLoadGame() {
    if (LoadGame != nullptr) {
        return;
    }
    AddScreen(LoadGame, std::make_unique<T_LoadGame>());
    FadeToTopScreen();
}

void CloseLoadGame() { RemoveScreen(LoadGame); }
