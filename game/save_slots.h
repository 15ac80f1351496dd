#pragma once
// The three save slots on disk. Slot n is the file "vornsave<n>" in the save
// directory (platform::SaveDirectory, moved by VORN_SAVE_DIR) and holds the
// raw image of the game record, nothing else.

#include <cstdint>
#include <optional>
#include <string>

#include "game/record/game_data.h"
#include "game/record/game_tables.h"

// The real path of slot 1..kSaveSlots.
std::string SaveSlotPath(int slot);

// Why a slot's file holds no game that can be read whole.
enum class SlotFileDamage : uint8_t {
    None,          // no file (an empty slot), or a whole image
    Short,         // fewer bytes than an image
    Unreadable,    // this user may not read it
    Directory,     // a folder has the slot's name
    NotAFile,      // a pipe, socket or device has the slot's name
    DanglingLink,  // a link to a file that is gone
    ReadFailed,    // the system failed to read it
};

// What a slot's file held when it was looked at.
struct SaveSlotContents {
    std::optional<T_GameData> record;  // the image, when the file held one whole
    SlotFileDamage damage = SlotFileDamage::None;
};

// Looks at slot n: its record, read from the first bytes of the file
// (anything behind the image is ignored), or why there is none. An empty
// slot has neither. Never throws and never waits, whatever has the name.
SaveSlotContents InspectSaveSlot(int slot);

// The record in slot n; nothing when the slot has no file. Throws
// platform::InOutError when the file exists but cannot be read whole (for a
// short file "Read beyond end of file").
std::optional<T_GameData> ReadSaveSlot(int slot);

// Replaces slot n with the record's image as one step, so that a failed write
// leaves the slot as it was. What an interrupted save of slot n left beside
// it goes first. Throws platform::InOutError on failure.
void WriteSaveSlot(int slot, const T_GameData& record);

// Removes what interrupted saves of every slot left beside the slots. For
// the start of the program, while no save can be under way.
void RemoveInterruptedSaves();
