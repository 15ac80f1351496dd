#include "game/pauses/dice_wait_time.h"

#include <memory>

#include "frame/map_effect.h"
#include "frame/vx_map.h"
#include "game/pauses/pause_countdown.h"
#include "game/record/game_state.h"
#include "game/vorn_main.h"

namespace {

constexpr int32_t kSixEffect = 6;
constexpr uint8_t kPlayOnce = 1;
constexpr int32_t kDiceSound = 54;

void ShowDice(int32_t player) {
    if (player < 0 || player >= kSeatCount) {
        return;
    }
    const FigureRecord* figure = GetLanManData(GameData.Players[player].LanMan);
    if (figure == nullptr) {
        return;
    }
    const ManRecord* man = GetManData(figure->ManNumber);
    if (man == nullptr) {
        return;
    }
    int32_t d = GameData.Moves[player].Steps;
    if (d >= 6) {
        AddMapEffect(kSixEffect, man->X, man->Y - 8, kPlayOnce);
        d -= 6;
    }
    if (d > 0) {
        GameMain->PlaySound(kDiceSound);
    }
    // Effect 0 places nothing, so a lone six or a cancelled roll adds no die.
    AddMapEffect(d, man->X + 32, man->Y + 17, kPlayOnce);
}

}  // namespace

void T_DiceWaitTime::Run() {
    if (!RunPauseFrame(Ticks, OnBackground)) {
        return;
    }
    UI_Manage->DelObj(Id);  // frees this pause
    TurnBusy = 0;
}

void StartDiceWaitTime(int32_t player, int32_t ticks, T_UI_Event onBackground) {
    auto pause = std::make_unique<T_DiceWaitTime>();
    pause->Ticks = PauseTicks(ticks);
    pause->OnBackground = std::move(onBackground);
    UI_Manage->AddObj(std::move(pause));
    TurnBusy = 0xFF;
    ShowDice(player);
}
