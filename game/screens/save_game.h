#pragma once
// T_SaveGame: the save screen, opened from the options screen during play.
// A click on a slot writes the running game into it at once (a kept game is
// replaced without a question, and so is a damaged one) and confirms with a
// timed box; a failed write leaves the slot as it was and says so instead.

#include "game/screens/slot_screen.h"

class T_SaveGame : public T_SlotScreen {
public:
    T_SaveGame();
    ~T_SaveGame() override;

    void Run() override;

private:
    void SaveInto(int slot);
};

// The screen while it is open, else null.
extern T_SaveGame* SaveGame;

// Opens it with a fade; does nothing while it is open.
void OpenSaveGame();
// Closes it with a fade, so that the screen beneath runs once between.
void CloseSaveGame();
