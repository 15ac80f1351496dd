#pragma once
// Screens the rules open whose own modules are not written yet: stock
// market and the slot machine; the dice table and the card duel are here
// only so that the rules that include this file find them.
// Each routine here keeps its final signature, so the rules call it where
// the screen belongs; until the screen exists it does what the turn needs to
// go on. A screen module that arrives takes its routine out of this file.

#include <cstdint>

#include "frame/ui_manage.h"
#include "game/screens/gamble_02.h"  // OpenGamble_02
#include "game/screens/gamble_03.h"  // OpenGamble_03
#include "game/screens/win_lose.h"   // OpenWin, OpenGameOver, OpenBankrupt

// ---- opened on arrival: the turn ends when they close ----

// The slot machine. Stand-in: ends the turn like a land without action
// (12 ticks for a person, 6 for the computer).
void OpenGamble_01();

// ---- facilities met while walking: the walk goes on when they close ----

// Stand-in: nothing opens and the walk goes on.
void OpenStockMarket();
