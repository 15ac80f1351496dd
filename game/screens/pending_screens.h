#pragma once
// Screens the rules open whose own modules are not written yet: the second
// and third casinos.
// Each routine here keeps its final signature, so the rules call it where
// the screen belongs; until the screen exists it does what the turn needs to
// go on. A screen module that arrives takes its routine out of this file.

#include <cstdint>

#include "frame/ui_manage.h"
#include "game/screens/gamble_01.h"  // OpenGamble_01
#include "game/screens/win_lose.h"   // OpenWin, OpenGameOver, OpenBankrupt

// ---- opened on arrival: the turn ends when they close ----

// The second and third casinos. Stand-in: ends the turn like a land without
// action (12 ticks for a person, 6 for the computer).
void OpenGamble_02();
void OpenGamble_03();

