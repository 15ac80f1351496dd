/*
 * Turns a click into a roll: DoMoveSteps passes each awaited frame to ClickRoll, which stores the
 * current seat's steps and opens the dice pause. WaitDice gates this path; both the constructor
 * and a finished roll clear it.
 */
#include "game/pauses/move_steps.h"

#include <cstdint>

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/random.h"
#include "game/pauses/board_background.h"
#include "game/pauses/dice_wait_time.h"
#include "game/record/game_state.h"
#include "game/rules/rules_basics.h"
#include "game/vorn_main.h"

namespace {

constexpr int32_t kMarkerX = 540;
constexpr int32_t kMarkerY = 280;
constexpr int32_t kDicePauseTicks = 6;

// 1 to 12, from the shared generator plus the millisecond tick count.
int16_t RollSteps() { return static_cast<int16_t>(RandomPlusTick(1000, 12) + 1); }

}  // namespace

T_MoveSteps::T_MoveSteps() { WaitDice = 0; }

void T_MoveSteps::ClickRoll() {
    if (QuitFlag != 0) {
        return;
    }
    GameMain->DrawMouseClick(kMarkerX, kMarkerY);
    if (GData.LeftUp <= 0) {
        return;
    }
    // Taken before NextPlayer runs, so the steps, the stay card and the dice pause all belong to
    // the seat that rolled.
    const int cur = CurrentSeatIndex();
    if (cur < 0) {
        return;
    }
    GData.LeftUp = 0;
    GameData.Moves[cur].Steps = RollSteps();
    GameMain->NextPlayer();
    T_PlayerStatus& status = GameData.Status[cur];
    // Settled before the pause opens, because the pause shows Steps: a roll of 9 is already 0 by
    // then.
    if (status.StayCard == 1) {
        status.StayCard = 0;
        GameData.Moves[cur].Steps = 0;
    }
    StartDiceWaitTime(cur, kDicePauseTicks, BoardBackground());
    WaitDice = 0;
}

void DoMoveSteps() {
    if (WaitDice == 0) {
        return;
    }
    if (!MoveSteps) {
        MoveSteps = std::make_unique<T_MoveSteps>();
    }
    MoveSteps->ClickRoll();
}
