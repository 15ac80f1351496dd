#pragma once
// T_SelectSteps: the dice card's step choice. Six die buttons over the frozen
// board; a click on die k walks k steps. There is no way out but a die.

#include <array>
#include <cstdint>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

class T_SelectSteps : public T_UI_Obj {
public:
    T_SelectSteps();
    ~T_SelectSteps() override;
    void Run() override;

    PicRef BoxPic = nullptr;
    std::array<PicRef, 7> DicePics{};  // [1..6]
    int32_t X = 224;
    int32_t Y = 176;
    uint8_t Choice = 0;  // the die clicked in this frame, 0 for none
};

// The open choice, or null.
inline T_SelectSteps* SelectSteps = nullptr;

// Does nothing while the choice is open; else opens it and stops waiting for
// a roll (WaitDice := 0).
void OpenSelectSteps();
void CloseSelectSteps();
