#pragma once
// Switching between full screen and a window (Alt+Enter, or the options
// screen). The window placement is remembered at each switch to full screen
// and restored at the next switch back; the first window stands where the
// window opened it (in the middle of the display).

#include <cstdint>

// Does nothing while noSwitch is non-zero (a movie is playing).
void ChangeScreenMode(int32_t noSwitch);

void SaveWindowPlacement();
void RestoreWindowPlacement();
// Forgets a saved placement (a new window starts in the middle again).
void ForgetWindowPlacement();
