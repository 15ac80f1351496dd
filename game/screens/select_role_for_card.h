#pragma once
// T_SelectRoleForCard: the stay and frame-up cards act on a player the user
// picks. The figures of every seat still in the game stand side by side in a
// talk box; the one under the mouse is highlighted and a click on it stores
// the seat in SelectedRole, calls the card's routine and ends the turn.
// The user may pick any seat in the game, the user's own included, and
// cannot leave without picking.

#include <array>
#include <cstdint>

#include "frame/ui_manage.h"
#include "game/record/game_data.h"
#include "game/vorn_main.h"

// The seat 1..4 picked last, 0 when none. The card routines read it and set
// it back to 0.
extern uint8_t SelectedRole;

class T_SelectRoleForCard : public T_UI_Obj {
public:
    T_SelectRoleForCard(T_UI_Event onChosen, T_UI_Event onBackground);
    ~T_SelectRoleForCard() override;
    void Run() override;

    // Draws the figures and returns the seat 1..4 under the mouse, 0 for none.
    int32_t DrawFigures();

    T_UI_Event OnChosen;
    T_UI_Event OnBackground;
    PicRef TalkBoxPic = nullptr;
    // The engine's work area for each seat's figure.
    std::array<std::array<uint8_t, 52>, kSeatCount> FigureWork{};
};

// The open choice, or null.
extern T_SelectRoleForCard* SelectRoleForCard;

// Does nothing while the choice is open. No fade.
void OpenSelectRoleForCard(T_UI_Event onChosen, T_UI_Event onBackground);
// Removes the choice and ends the turn (6 ticks).
void CloseSelectRoleForCard();

// Where seat 1..4 stands in the choice.
int32_t SelectRoleFigureX(int32_t seat);
constexpr int32_t kSelectRoleFigureY = 288;
