#pragma once
// T_NewGameRole: the second set-up screen. For every seat in play the player
// picks a character (no two seats alike) and whether a person or the
// computer plays it; at least one seat stays a person's. OK starts the game
// on the board; Back returns to fresh settings.

#include <cstdint>
#include <string>

#include "frame/ui_manage.h"
#include "game/screens/new_game_set.h"

class T_NewGameRole : public T_UI_Obj {
public:
    // Seat 1 goes to a person with character 0, seats 2..4 to the computer
    // with characters 1, 2 and 3.
    T_NewGameRole();
    ~T_NewGameRole() override;
    void Run() override;

    // Steps the selected seat's character by `step` (+1 or -1, wrapping),
    // skipping the characters of the other seats in play.
    void StepRole(int step);
    // A click on seat tile `seat`: a click on the selected seat switches
    // person and computer (never leaving every seat to the computer); any
    // click selects the seat.
    void ClickSeat(int seat);

    int32_t Selected = 0;  // 0-based seat
    T_NewGamePics Pics;
    uint8_t Blink = 0;  // 0 or 0xFF

private:
    void RunSeatArrows(int seats);
    void RunRolePanel();
    // True when a seat tile is under the mouse.
    bool RunSeatTiles(int seats);
    void DrawMarkerAndLabels(int seats);
    // True when OK was clicked: the game started, or the title opened
    // because its board could not be built. This screen is gone then.
    bool RunOk(int seats);
};

// The character screen while it exists, else null.
extern T_NewGameRole* NewGameRole;

// Opens the character screen with a fade; does nothing while it exists.
// Both of its ways out clear every screen object, so it has no close.
void OpenNewGameRole();

// The hint shown at a resting mouse over a seat tile (Big5).
const std::string& SeatTileHint();
