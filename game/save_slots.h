#pragma once
// The three save slots on disk. Slot n is the file "vornsave<n>" in the save
// directory (platform::SaveDirectory, moved by VORN_SAVE_DIR) and holds the
// raw image of the game record, nothing else.

#include <optional>
#include <string>

#include "game/record/game_data.h"
#include "game/record/game_tables.h"

// The real path of slot 1..kSaveSlots.
std::string SaveSlotPath(int slot);

// The record in slot n, read from the first bytes of the file (anything
// behind the image is ignored); nothing when the slot has no file. Throws
// platform::InOutError when the file exists but cannot be read or is shorter
// than an image ("Read beyond end of file").
std::optional<T_GameData> ReadSaveSlot(int slot);

// Replaces slot n with the record's image as one step, so that a failed write
// leaves the slot as it was. Throws platform::InOutError on failure.
void WriteSaveSlot(int slot, const T_GameData& record);
