#pragma once
// T_WaitTime: the end-of-turn pause. Every path of a turn opens it last; when
// it runs out the next seat becomes current and the turn is counted. Any
// number may be stacked (each one passes the turn on when it runs out).

#include <cstdint>

#include "frame/ui_manage.h"

class T_WaitTime : public T_UI_Obj {
public:
    void Run() override;

    T_UI_Event OnBackground;
    int32_t Ticks = 0;  // periods of tick flag 8 still to wait
};

// Opens the pause over the given background and marks the turn busy.
void StartWaitTime(int32_t ticks, T_UI_Event onBackground);
