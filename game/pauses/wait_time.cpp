#include "game/pauses/wait_time.h"

#include <memory>

#include "game/pauses/pause_countdown.h"
#include "game/record/game_state.h"
#include "game/record/record_limits.h"
#include "game/rules/rules_basics.h"

namespace {

// The turn ends: the seat that is current now forgets this turn's card
// decision, the next seat takes over and the turn is counted.
void EndTurn() {
    if (const int cur = CurrentSeatIndex(); cur >= 0) {
        GameData.Status[cur].CardDecided = 0;
    }
    GameData.CurPlayerNo = GameData.NextPlayerNo;
    // No game plays this long; the count stops rather than wrap to day 1.
    if (GameData.TurnCount < kMostTurns) {
        GameData.TurnCount += 1;
    }
    GameData.TurnSettled = 0;
    TurnBusy = 0;
}

}  // namespace

void T_WaitTime::Run() {
    if (!RunPauseFrame(Ticks, OnBackground)) {
        return;
    }
    UI_Manage->DelObj(Id);  // frees this pause
    EndTurn();
}

void StartWaitTime(int32_t ticks, T_UI_Event onBackground) {
    auto pause = std::make_unique<T_WaitTime>();
    pause->Ticks = PauseTicks(ticks);
    pause->OnBackground = std::move(onBackground);
    UI_Manage->AddObj(std::move(pause));
    TurnBusy = 0xFF;
}
