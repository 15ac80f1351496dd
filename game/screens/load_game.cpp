#include "game/screens/load_game.h"

#include <memory>

#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "game/record/game_state.h"
#include "game/record/record_check.h"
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
    if (chosen != 0 && SlotFilled[static_cast<size_t>(chosen)] != 1) {
        chosen = 0;  // the click on an empty slot is used up all the same
    }
    DrawSummaries();
    if (GameMain->QuitButton(kQuitX, kQuitY) == kButtonClicked) {
        CloseLoadGame();
        FadeToTopScreen();
        return;
    }
    if (chosen != 0) {
        // Loading frees this screen: the image is copied out first.
        const T_GameData image = SlotImage[static_cast<size_t>(chosen)];
        LoadKeptGame(image);
    }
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
