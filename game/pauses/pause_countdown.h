#pragma once
// The frame shared by the dice pause and the end-of-turn pause: both repaint
// what lies beneath, take no input and count down on tick flag 8.

#include <cstdint>

#include "frame/ui_manage.h"

// One frame of a pause: returns true when the pause has just run out and must
// end now (the caller removes it). Does nothing while QuitFlag is set.
bool RunPauseFrame(int32_t& ticks, const T_UI_Event& onBackground);

// Ticks a pause is started with. The game asks for 6 or 12; a request below 1
// still ends, after one period, rather than never.
int32_t PauseTicks(int32_t requested);
