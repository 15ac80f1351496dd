#pragma once
// The turn machine: one tick of the rules per frame of the board screen. It
// keeps no state of its own; where a turn stands follows from the game
// record (TurnSettled among it) and the flags WaitDice, TurnBusy and
// PendingBuyer. It never waits:
// whatever needs the player is opened as a screen object over the board,
// which freezes the board, and so the rules, until it has gone.

#include <cstdint>

#include "engine/vx.h"

// One tick: end-of-game checks, the current seat's step, the calendar, the
// daily work of a new day, sleeping seats and the figures' facing and pose.
void GameTick();

// The current seat's part of a tick: the view follows its figure, a new
// month pays interest (and nothing else happens this tick), else MoveStep.
int32_t PlayerTick(ManRecord* man);

// Walking, turn start, dice and arrival of the current seat.
int32_t MoveStep(ManRecord* man);

// The question of the bank, card shop or stock market a person has just
// stepped on.
void AskEnterFacility();
// The computer's visit to the bank, card shop or stock market it has just
// stepped on.
void ComputerEnterFacility();

// Opens the end-of-turn pause of `ticks` over the board; when it runs out the
// seat in NextPlayerNo takes over and the turn is counted. Until then the
// record holds the turn as settled (TurnSettled).
void EndTurn(int32_t ticks);

// For the screens that a card may open (the casinos, the target choice):
// their close ends the turn only when the current seat has rolled, walked
// every step and stands on its land. Opened by a card before the roll or on
// the way, the seat's roll, walk and arrival are still to come in this turn.
void EndTurnOnceArrived(int32_t ticks);
// The close of the bankruptcy notice of seat `seatNo` (1-based): a seat that
// fell in the middle of its own turn has that turn ended; a bankruptcy settled
// between turns leaves the seat about to play its whole turn.
void EndTurnOfDroppedSeat(int32_t seatNo, int32_t ticks);

// ---- the calendar ----

struct GameDate {
    uint16_t Year;
    uint8_t Month;
    uint8_t Day;
};

// The date of game day dayCount (1 is 1 January 1000); years have 365 days.
// Day 0 reads as day 1.
GameDate DateOfDay(uint32_t dayCount);

// Moves the calendar on from TurnCount when the turn is back at the lowest
// seat still in the game.
void AdvanceCalendar();
