#pragma once
// The pauses and the step choice paint the frozen board beneath themselves,
// yet the board screen sits above them (its HUD calls DoMoveSteps). So the
// board screen module hands over here how it paints itself as a background
// (InstallScreenLinks does it); until then nothing is painted.

#include "frame/ui_manage.h"

// T_GamePlay.DrawAsBackground: paints the board with its HUD frozen and does
// nothing while no board screen exists.
inline void (*DrawBoardAsBackground)() = nullptr;

// The board painter as a screen callback.
T_UI_Event BoardBackground();
