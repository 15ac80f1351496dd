#pragma once
// The engine started as the program starts it, for tests and benchmarks
// alike (no test framework here): an empty board, an 800 x 600 window with
// its back and snapshot buffers, the fonts, and a game record of zeros. And
// the record of a new game as the set-up screens leave it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/board_state.h"
#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/map_effect.h"
#include "frame/quit_flag.h"
#include "frame/text.h"
#include "game/record/game_state.h"
#include "game/screens/new_game_set.h"
#include "game/vorn_main.h"
#include "platform/platform.h"

namespace gametest {

// Lives while the engine is open; the controller, when there is one, must go
// before it does.
class EngineSession {
public:
    static constexpr int kScreenW = 800;
    static constexpr int kScreenH = 600;

    EngineSession() {
        // The engine keeps its board for the whole process; every session
        // starts from an empty one, as a fresh program does.
        vx::board::Board() = vx::board::BoardState{};
        EffectAniNo.fill(0);
        platform::CurrentBackend().OpenWindow("Vorn", kScreenW, kScreenH, true);  // frames are presented
        zo_Init(kScreenW, kScreenH, nullptr);
        zo_CheckMMX_Bit16(1);
        GData = GLOBAL_DATA{};
        GData.ScreenW = kScreenW;
        GData.ScreenH = kScreenH;
        GData.Is565 = 1;
        backBuffer_.assign(size_t{kScreenW} * kScreenH, 0);
        snapBuffer_.assign(size_t{kScreenW} * kScreenH, 0);
        GData.BackBuffer = backBuffer_.data();
        GData.SnapBuffer = snapBuffer_.data();
        text_ = std::make_unique<TText>();
        TextObj = text_.get();
        GameData = T_GameData{};
        QuitFlag = 0;
        TurnBusy = 0;
        ControllerLinks = T_ControllerLinks{};
    }
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;
    ~EngineSession() {
        ControllerLinks = T_ControllerLinks{};
        TextObj = nullptr;
        text_.reset();
        GData = GLOBAL_DATA{};
        zo_Free();
        platform::CurrentBackend().CloseWindow();
    }

private:
    std::vector<uint16_t> backBuffer_;
    std::vector<uint16_t> snapBuffer_;
    std::unique_ptr<TText> text_;
};

struct Seat {
    int16_t role = 0;
    bool computer = false;
};

struct NewGame {
    uint8_t mapNo = 1;
    std::vector<Seat> seats = {{0, false}, {1, true}};
    int16_t moneyLevel = 2;  // 0: 60000 to start .. 4: 20000
    uint32_t dayLimit = 0;
};

// Leaves the game record as the settings and character screens leave it
// when their OK starts the game.
inline void PrepareNewGame(const NewGame& setup) {
    GameData = T_GameData{};
    GameData.SoundOn = 255;  // opening the settings turns the sound back on
    ApplyNewGameSettings(static_cast<uint8_t>(setup.seats.size()), setup.mapNo, setup.dayLimit, setup.moneyLevel,
                         60000 - 10000 * setup.moneyLevel);
    for (size_t seat = 0; seat < setup.seats.size(); ++seat) {
        GameData.Players[seat].Role = setup.seats[seat].role;
        GameData.Players[seat].Computer = setup.seats[seat].computer ? 1 : 0;
        GameData.Status[seat].ComputerSeat = GameData.Players[seat].Computer;
    }
}

}  // namespace gametest
