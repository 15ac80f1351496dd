#pragma once
// Screens the rules open whose own modules are not written yet: chance and
// destiny cards, the target choice, item cards, card shop, bank,
// the three casinos and the win, game-over and bankruptcy notices.
// Each routine here keeps its final signature, so the rules call it where
// the screen belongs; until the screen exists it does what the turn needs to
// go on. A screen module that arrives takes its routine out of this file.

#include <cstdint>

#include "frame/ui_manage.h"

// ---- opened on arrival: the turn ends when they close ----

// kind 1 chance, 2 destiny. Stand-in: ends the turn like a land without
// action (12 ticks for a person, 6 for the computer).
void OpenChanceDestiny(uint8_t kind, uint8_t timeOut, T_UI_Event onBackground);
// The three casinos. Stand-in: as OpenChanceDestiny.
void OpenGamble_01();
void OpenGamble_02();
void OpenGamble_03();

// ---- item cards ----

// The target choice of the stay and trap cards. Stand-in: ends the turn
// (6 ticks), as the choice does when it closes.
void OpenSelectRoleForCard(T_UI_Event onChosen, T_UI_Event onBackground);
// Applies card `kind` for seat index `player`; `slot` is the 1-based slot
// that held it (0: none). Stand-in: nothing happens and the card stays.
void UseItemCard(int32_t player, uint8_t kind, uint8_t slot);

// ---- facilities met while walking: the walk goes on when they close ----

// Stand-ins: nothing opens and the walk goes on.
void OpenBank();
void OpenStore();

// ---- end of the game ----

// The winner's screen for seat `player` (1-based). Stand-in: nothing opens
// and the game goes on (leaving for the title from inside a rules tick would
// free the board under the tick).
void OpenWin(int32_t player, T_UI_Event onClose);
// Stand-in: as OpenWin.
void OpenGameOver(T_UI_Event onClose, T_UI_Event onBackground);
// The bankruptcy notice of seat `player` (1-based). Stand-in: ends the turn
// (6 ticks), as the notice does when it closes.
void OpenBankrupt(int32_t player, T_UI_Event onBackground);
// Frees every screen object, the board included, and opens the title screen.
void ReturnToMainMenu();
