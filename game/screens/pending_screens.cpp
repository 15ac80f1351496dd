#include "game/screens/pending_screens.h"

#include "game/pauses/board_background.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/vorn_main.h"

namespace {

// A person reads the board a little longer than the computer needs.
constexpr int32_t kPersonEndPause = 12;
constexpr int32_t kComputerEndPause = 6;

bool CurrentSeatIsComputer() {
    const int cur = GameData.CurPlayerNo - 1;
    return cur >= 0 && cur < kSeatCount && GameData.Players[cur].Computer == 1;
}

// What a land without action does: the turn ends.
void EndTurnAsPlainLand() {
    StartWaitTime(CurrentSeatIsComputer() ? kComputerEndPause : kPersonEndPause, BoardBackground());
}

}  // namespace

void OpenGamble_01() { EndTurnAsPlainLand(); }

void OpenStockMarket() {}
