#pragma once
// Screens the rules open whose own modules are not written yet: chance and
// destiny cards, the target choice, item cards, card shop, bank, stock
// market and the second and third casinos.
// Each routine here keeps its final signature, so the rules call it where
// the screen belongs; until the screen exists it does what the turn needs to
// go on. A screen module that arrives takes its routine out of this file.

#include <cstdint>

#include "frame/ui_manage.h"
#include "game/screens/gamble_01.h"  // OpenGamble_01
#include "game/screens/win_lose.h"   // OpenWin, OpenGameOver, OpenBankrupt

// ---- opened on arrival: the turn ends when they close ----

// kind 1 chance, 2 destiny. Stand-in: ends the turn like a land without
// action (12 ticks for a person, 6 for the computer).
void OpenChanceDestiny(uint8_t kind, uint8_t timeOut, T_UI_Event onBackground);
// The second and third casinos. Stand-in: as OpenChanceDestiny.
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
void OpenStockMarket();
