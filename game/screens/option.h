#pragma once
// T_Option: the in-game menu over the whole screen. The person whose turn it
// is can hand the seat to the computer and take it back, save, load, switch
// between full screen and a window, turn sound and music off and on, and end
// the game for the title screen. Escape during play and the board's options
// button open it; everything beneath stays frozen while it is open.

#include <array>
#include <cstdint>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

class T_Option : public T_UI_Obj {
public:
    T_Option();
    ~T_Option() override;

    void Run() override;

    int32_t OriginX = 400;
    int32_t OriginY = 176;

private:
    void RunTakeover(int seat);
    void RunSound();

    PicRef panel_ = nullptr;
    PicRef handOver_ = nullptr;  // shown while a person plays the seat
    PicRef takeBack_ = nullptr;  // shown while the computer plays it
    PicRef save_ = nullptr;
    PicRef load_ = nullptr;
    PicRef screenMode_ = nullptr;
    PicRef soundOff_ = nullptr;  // shown while the sound is on
    PicRef soundOn_ = nullptr;   // shown while it is off
    PicRef quitToTitle_ = nullptr;
    PicRef computerMark_ = nullptr;
    PicRef muteMark_ = nullptr;
};

// The screen while it is open, else null.
extern T_Option* Option;

// Opens it (no fade); does nothing while it is open.
void OpenOption();
// Closes it (no fade); the screen beneath runs again.
void CloseOption();
