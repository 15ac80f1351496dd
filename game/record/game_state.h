#pragma once
// The game record and the game-wide flags that coordinate the turn, the
// screens and the end of the program. None of the flags is saved.

#include <array>
#include <cstdint>
#include <string>

#include "frame/quit_flag.h"  // QuitFlag: the frame pump reads it too
#include "game/record/game_data.h"

// The one game record; all zero at program start (the controller then turns
// the sound on).
extern T_GameData GameData;

// Seat (1-based) whose buy-or-build question is open; 0 when none.
extern int16_t PendingBuyer;
// 0xFF while a turn pause runs (dice display or end-of-turn pause); blocks
// walking and arrival.
extern uint8_t TurnBusy;
// 255 while the game waits for a person to roll.
extern uint8_t WaitDice;
// 0-based seat ranked first by the latest monthly ranking.
extern int16_t TopPlayer;

// Per role, the Big5 texts of the character screen's upper and lower parts;
// replaced each time the new-game settings screen is built.
extern std::array<std::string, kRoleCount> RoleUpperText;
extern std::array<std::string, kRoleCount> RoleLowerText;
