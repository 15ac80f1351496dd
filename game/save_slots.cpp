/*
 * Maps a slot number to a file in the save directory and moves the game record between that file
 * and memory as a raw image. Reading passes through InspectSaveSlot, which reports damage as a
 * value, and ReadSaveSlot turns that report into an exception. Writing builds the complete image
 * first and then hands it over for an atomic replacement.
 */
#include "game/save_slots.h"

#include <cstring>

#include "platform/errors.h"
#include "platform/files.h"

std::string SaveSlotPath(int slot) {
    // The table's names carry a drive prefix ("C:\\"); the slots live in the
    // save folder, so only the name after the last backslash is kept.
    const std::string& name = SaveSlotFile().at(static_cast<size_t>(slot));
    // When the name has no backslash, rfind gives npos and adding 1 wraps to 0, so the whole name
    // is kept.
    return platform::SaveDirectory() + "/" + name.substr(name.rfind('\\') + 1);
}

namespace {

SlotFileDamage DamageOf(platform::FileHead found) {
    switch (found) {
    // Read and Missing both count as undamaged; callers tell them apart by whether the record is
    // set.
    case platform::FileHead::Read:
    case platform::FileHead::Missing: return SlotFileDamage::None;
    case platform::FileHead::Short: return SlotFileDamage::Short;
    case platform::FileHead::Denied: return SlotFileDamage::Unreadable;
    case platform::FileHead::Directory: return SlotFileDamage::Directory;
    case platform::FileHead::NotAFile: return SlotFileDamage::NotAFile;
    case platform::FileHead::DanglingLink: return SlotFileDamage::DanglingLink;
    case platform::FileHead::Failed: break;
    }
    return SlotFileDamage::ReadFailed;
}

}  // namespace

SaveSlotContents InspectSaveSlot(int slot) {
    // Resolved as game paths are, so a slot whose name differs only in case
    // is read as before.
    const platform::FileHeadRead head =
        platform::TryReadFilePrefix(platform::ResolvePath(SaveSlotPath(slot)), sizeof(T_GameData));
    SaveSlotContents contents;
    contents.damage = DamageOf(head.found);
    if (head.found == platform::FileHead::Read) {
        GameDataImage image{};
        // The copy relies on Read meaning that the full requested length arrived, since it takes
        // image.size() bytes unconditionally.
        std::memcpy(image.data(), head.bytes.data(), image.size());
        contents.record = RecordFromImage(image);
    }
    return contents;
}

std::optional<T_GameData> ReadSaveSlot(int slot) {
    SaveSlotContents contents = InspectSaveSlot(slot);
    if (contents.damage == SlotFileDamage::None) {
        // For a missing file the record is still unset here, so the caller gets nullopt rather
        // than an exception.
        return contents.record;
    }
    const std::string path = platform::SystemPath(SaveSlotPath(slot));
    switch (contents.damage) {
    case SlotFileDamage::Short: throw platform::InOutError("Read beyond end of file", path);
    case SlotFileDamage::Unreadable:
    case SlotFileDamage::Directory: throw platform::InOutError("File access denied", path);
    default: throw platform::InOutError("Cannot read file", path);
    }
}

void WriteSaveSlot(int slot, const T_GameData& record) {
    const GameDataImage image = SaveImageOf(record);
    platform::ReplaceFileAtomically(SaveSlotPath(slot), image.data(), image.size());
}

void RemoveInterruptedSaves() {
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        platform::RemoveLeftoverTemporaries(SaveSlotPath(slot));
    }
}
