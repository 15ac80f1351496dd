#pragma once
// T_LoadGame: the load screen, opened from the title screen and from the
// options screen. A click on a kept game replaces the running game with it,
// rebuilds the board and leaves only the board screen; a click on an empty
// slot does nothing, and a click on a damaged one (a file that cannot be
// read whole, or a record that fails the record check) says why in a box and
// leaves the running game as it was.

#include <string>

#include "game/screens/slot_screen.h"

class T_LoadGame : public T_SlotScreen {
public:
    T_LoadGame();
    ~T_LoadGame() override;

    void Run() override;
};

// The screen while it is open, else null.
extern T_LoadGame* LoadGame;

// Opens it with a fade; does nothing while it is open.
void OpenLoadGame();
// Closes it without a fade (its back button plays the fade itself).
void CloseLoadGame();

// Takes up the game kept in `image`: the running game is replaced, the board
// rebuilt from it and every screen object but the new board screen freed.
// A damaged image throws platform::InOutError before anything is touched;
// a board whose files cannot be read leaves the title open instead.
void LoadKeptGame(const T_GameData& image);

// The box text that refuses slot n: the slot, and why, in brackets on a line
// of its own (a reason of SlotDamageText or BrokenRecordText, each short
// enough for one line).
std::string RefusedSlotText(int slot, const std::string& damage);
