#include "game/screens/save_game.h"

#include <cstdio>
#include <memory>
#include <string>

#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "game/boxes/msg_box.h"
#include "game/record/game_state.h"
#include "game/save_slots.h"
#include "platform/errors.h"
#include "platform/text_encoding.h"

T_SaveGame* SaveGame = nullptr;

namespace {
constexpr int32_t kQuitX = 0;
constexpr int32_t kQuitY = 544;

// Why a save failed, in the player's words (Big5).
std::string SaveFailureText(int slot, const platform::InOutError& error) {
    // A folder of the slot's name is the player's and is never removed, so
    // the box says that it stands in the way.
    if (InspectSaveSlot(slot).damage == SlotFileDamage::Directory) {
        return SlotDamageText(SlotFileDamage::Directory);
    }
    return WriteFailureText(platform::WriteFailureOf(error.systemError()));
}

}  // namespace

T_SaveGame::T_SaveGame() : T_SlotScreen("存讀遊戲_01.tga") {}

T_SaveGame::~T_SaveGame() { SaveGame = nullptr; }

void T_SaveGame::Run() {
    if (QuitFlag != 0) {
        return;
    }
    if (const int slot = DrawTitleAndSlots(); slot != 0) {
        SaveInto(slot);
    }
    DrawSummaries();
    if (GameMain->QuitButton(kQuitX, kQuitY) == kButtonClicked) {
        CloseSaveGame();
    }
}

// The boxes have no background: they stand over the last picture this
// screen left in the back buffer.
void T_SaveGame::SaveInto(int slot) {
    try {
        WriteSaveSlot(slot, GameData);
    } catch (const platform::InOutError& error) {
        // Claiming success here would let the player quit believing the game
        // is kept; the slot on disk and its line stay as they were. The box
        // says why in the player's words, stderr in the system's.
        std::fprintf(stderr, "Saving slot %d failed: %s (%s)\n", slot, error.what(), error.path().c_str());
        ShowMsgBox(platform::Utf8ToBig5("存檔失敗") + "\\n(" + SaveFailureText(slot, error) + ")", {});
        return;
    }
    SlotFilled[static_cast<size_t>(slot)] = 1;
    SlotImage[static_cast<size_t>(slot)] = GameData;
    SlotDamage[static_cast<size_t>(slot)].clear();
    SlotDamagedField[static_cast<size_t>(slot)].clear();
    ShowMsgBoxTime(platform::Utf8ToBig5("存檔完畢"), MsgBoxTime, -1, -1, {});
}

std::string WriteFailureText(platform::WriteFailure failure) {
    const char* text = "";
    switch (failure) {
    case platform::WriteFailure::NoSpace: text = "磁碟空間不足"; break;
    case platform::WriteFailure::ReadOnly: text = "存檔資料夾唯讀"; break;
    case platform::WriteFailure::Denied: text = "沒有寫入存檔的權限"; break;
    case platform::WriteFailure::Other: text = "寫入存檔時發生錯誤"; break;
    }
    return platform::Utf8ToBig5(text);
}

void OpenSaveGame() {
    if (SaveGame != nullptr) {
        return;
    }
    AddScreen(SaveGame, std::make_unique<T_SaveGame>());
    FadeToTopScreen();
}

void CloseSaveGame() {
    if (SaveGame == nullptr) {
        return;
    }
    RemoveScreen(SaveGame);
    FadeToTopScreen();
}
