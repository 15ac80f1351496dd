#pragma once
// T_SaveGame: the save screen, opened from the options screen during play.
// A click on a slot writes the running game into it at once (a kept game is
// replaced without a question, and so is a damaged one) and confirms with a
// timed box; a failed write leaves the slot as it was and says so instead,
// with the reason (in the box in the player's words, on stderr in the
// system's).

#include <string>

#include "game/screens/slot_screen.h"
#include "platform/files.h"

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

// Why a save failed, as its box says it below "存檔失敗" (Big5).
std::string WriteFailureText(platform::WriteFailure failure);
