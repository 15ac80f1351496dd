/*
 * Defines the shared record and flags, which start zero or empty.
 */
#include "game/record/game_state.h"

T_GameData GameData{};
int16_t PendingBuyer = 0;
uint8_t TurnBusy = 0;
uint8_t WaitDice = 0;
int16_t TopPlayer = 0;
std::array<std::string, kRoleCount> RoleUpperText;
std::array<std::string, kRoleCount> RoleLowerText;
