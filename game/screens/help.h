#pragma once
// T_Help: the rules page of a casino over a veiled, frozen picture of it. The
// casino beneath neither runs nor is repainted until the page is clicked away.

#include <cstdint>

#include "engine/vx.h"
#include "frame/ui_manage.h"

class T_Help : public T_UI_Obj {
public:
    T_Help();
    ~T_Help() override;
    void Run() override;

    // The three pages: 1 slot machine, 2 dice table, 3 card duel.
    PictureRecord* Pages[3] = {};
    uint8_t Page = 0;  // the page shown, 1 to 3; any other value shows none
};

// The open help page, null when none.
extern T_Help* Help;

// Opens page 1..3 unless a help page is up already.
void OpenHelp(uint8_t page);
// Removes the help page, if any.
void CloseHelp();
