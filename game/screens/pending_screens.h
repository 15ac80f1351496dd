#pragma once
// The screens the rules open on arrival and at the end of a game, gathered
// for the rule files. Every one of them now lives in its own module; this
// header only collects them. The turn ends when each of these closes.

#include "game/screens/gamble_01.h"  // OpenGamble_01
#include "game/screens/gamble_02.h"  // OpenGamble_02
#include "game/screens/gamble_03.h"  // OpenGamble_03
#include "game/screens/win_lose.h"   // OpenWin, OpenGameOver, OpenBankrupt
