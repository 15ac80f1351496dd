#pragma once
// T_DiceWaitTime: the short pause after a roll, while the rolled steps stand
// as dice over the figure. Any number may exist.

#include <cstdint>

#include "frame/ui_manage.h"

class T_DiceWaitTime : public T_UI_Obj {
public:
    void Run() override;

    T_UI_Event OnBackground;
    int32_t Ticks = 0;  // periods of tick flag 8 still to wait
};

// Opens the dice pause for player (0-based seat index), marks the turn busy
// and shows the player's Steps as dice over the figure: a six above it when
// there are 6 or more, the rest (with the dice sound) beside it. Where the
// HUD or the name labels would hide them there, both move to where they show
// whole (dice_place.h). A figure the engine does not know gets no dice; the
// pause runs all the same.
void StartDiceWaitTime(int32_t player, int32_t ticks, T_UI_Event onBackground);
