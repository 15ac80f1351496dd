#pragma once
// Watches a running game frame by frame for the two promises of a turn: a
// turn played is a roll walked to its end and arrived on (a sleeping or
// blocked seat only loses its turn), and the turn count rises once for each
// turn played (twice in a turn whose building opened a second end-of-turn
// pause). Call Before and After around every frame or rules tick.

#include <cstdint>
#include <string>

#include "frame/ui_manage.h"
#include "frame/zo_link.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"

namespace turnwatch {

class TurnWatch {
public:
    // boardRuns: the rules tick may run in this frame (nothing lies over the
    // board).
    void Before(bool boardRuns) {
        cur_ = GameData.CurPlayerNo;
        turnCount_ = GameData.TurnCount;
        objects_ = UI_Manage->UI_List.Count;
        unrolled_ = GameData.CurPlayerNo == GameData.NextPlayerNo;
        // The figure may reach its land in this very frame (the board is
        // drawn, and the figures moved, before the rules tick).
        atArrival_ = boardRuns && TurnBusy == 0 && !unrolled_ && Seat(cur_) && GameData.Moves[cur_ - 1].Steps == 0;
        if (Seat(cur_)) {
            const T_PlayerStatus& status = GameData.Status[cur_ - 1];
            freeToRoll_ = status.SleepTurns == 0 && status.Asleep == 0 && status.Blocked1 == 0 &&
                          status.Blocked2 == 0;
        }
    }

    void After() {
        if (!broken_.empty()) {
            return;
        }
        if (unrolled_ && GameData.CurPlayerNo == cur_ && GameData.NextPlayerNo != cur_ && Seat(cur_)) {
            // The turn starts: a roll (its steps are set, no step is walked
            // before the dice pause has gone) or the pause of a seat that
            // cannot roll.
            turn_ = {cur_, GameData.Moves[cur_ - 1].Tile, GameData.Moves[cur_ - 1].Steps, freeToRoll_, false};
            startSeen_ = true;
        }
        if (atArrival_ && turn_.seat == cur_ && UI_Manage->UI_List.Count > objects_) {
            turn_.arrived = true;
        }
        if (GameData.TurnCount != turnCount_) {
            CheckTurnEnd();
        } else if (GameData.CurPlayerNo != cur_) {
            turn_ = {};  // a bankrupt seat's turn was skipped, uncounted
        }
    }

    // The first promise found broken, empty when none.
    const std::string& Broken() const { return broken_; }
    // Turns counted, not counting a building's second pause.
    uint32_t TurnsPlayed() const { return played_; }

private:
    struct Turn {
        int seat = 0;  // 1-based, 0 when no turn is under way
        int fromTile = 0;
        int steps = 0;
        bool rolls = false;  // the seat was free to roll: it must arrive
        bool arrived = false;
    };

    static bool Seat(int seatNo) { return seatNo >= 1 && seatNo <= GameData.PlayerCount && seatNo <= kSeatCount; }

    static bool EndPauseOpen() {
        for (const TZoLinkNode* node = UI_Manage->UI_List.Head; node != nullptr; node = node->Next) {
            if (dynamic_cast<const T_WaitTime*>(static_cast<const T_UI_Obj*>(node->Data)) != nullptr) {
                return true;
            }
        }
        return false;
    }

    void CheckTurnEnd() {
        const std::string who = "seat " + std::to_string(cur_) + ", turn " + std::to_string(GameData.TurnCount) + ": ";
        if (secondPause_) {
            secondPause_ = false;
            return;
        }
        ++played_;
        if (turn_.seat == 0 && played_ == 1 && !startSeen_) {
            // A game taken up mid-turn: that turn began before the watch.
        } else if (turn_.seat == 0) {
            broken_ = who + "the turn was counted without being played";
        } else if (GameData.Status[turn_.seat - 1].Bankrupt == 0) {
            const T_PlayerMove& move = GameData.Moves[turn_.seat - 1];
            const int lands = GameData.LandCount > 0 ? GameData.LandCount : 1;
            if (move.Steps != 0) {
                broken_ = who + "the turn ended with " + std::to_string(move.Steps) + " of " +
                          std::to_string(turn_.steps) + " steps unwalked";
            } else if (move.Tile != (turn_.fromTile + turn_.steps) % lands) {
                broken_ = who + "walked from land " + std::to_string(turn_.fromTile) + " to " +
                          std::to_string(move.Tile) + " on a roll of " + std::to_string(turn_.steps);
            } else if (turn_.rolls && !turn_.arrived) {
                broken_ = who + "the turn ended without an arrival";
            }
        }
        turn_ = {};
        // A building opens a second end-of-turn pause in the same turn.
        secondPause_ = EndPauseOpen();
    }

    int cur_ = 0;
    uint32_t turnCount_ = 0;
    int32_t objects_ = 0;
    bool unrolled_ = false;
    bool atArrival_ = false;
    bool freeToRoll_ = false;
    bool secondPause_ = false;
    bool startSeen_ = false;
    Turn turn_;
    uint32_t played_ = 0;
    std::string broken_;
};

}  // namespace turnwatch
