#pragma once
// T_SelectBuilding: the choice of a commercial building for a person's own
// empty golden-area plot. Three of the four kinds stand side by side; two
// arrows turn all three columns through the kinds; a blinking frame marks
// the chosen column and a help box at the mouse describes the chosen kind.
// OK builds it for the seat in PendingBuyer, cancel leaves the plot empty;
// either way the screen closes and the turn ends.

#include <array>
#include <cstdint>
#include <string>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

class T_SelectBuilding : public T_UI_Obj {
public:
    T_SelectBuilding();
    ~T_SelectBuilding() override;
    void Run() override;

    // Turn the three columns back (1 becomes 4) or on (4 becomes 1).
    void TurnBack();
    void TurnOn();

    PicRef PanelPic = nullptr;
    PicRef OkLitPic = nullptr;
    PicRef OkPressedPic = nullptr;
    PicRef CancelLitPic = nullptr;
    PicRef CancelPressedPic = nullptr;
    PicRef FramePic = nullptr;
    PicRef BackArrowPic = nullptr;
    PicRef OnArrowPic = nullptr;
    std::array<PicRef, 5> BuildingPics{};  // [1..4] by building kind
    PicRef HelpPic = nullptr;
    int32_t X = 240;
    int32_t Y = 192;
    int32_t Column = 0;  // the chosen column 0..2
    uint8_t Blink = 0;   // 0 or 255
    std::array<uint8_t, 3> Shown = {1, 2, 3};  // the kind in each column

private:
    void DrawHelp();
};

// The open choice, or null.
extern T_SelectBuilding* SelectBuilding;

// Does nothing while the choice is open. No fade.
void OpenSelectBuilding();
// Removes the choice and ends the turn (6 ticks).
void CloseSelectBuilding();

// The help text of a building kind 1..4, Big5.
const std::string& BuildingHelpText(int32_t kind);
