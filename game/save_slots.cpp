#include "game/save_slots.h"

#include <cstring>

#include "platform/files.h"

std::string SaveSlotPath(int slot) {
    // The table's names carry a drive prefix ("C:\\"); the slots live in the
    // save folder, so only the name after the last backslash is kept.
    const std::string& name = SaveSlotFile().at(static_cast<size_t>(slot));
    return platform::SaveDirectory() + "/" + name.substr(name.rfind('\\') + 1);
}

std::optional<T_GameData> ReadSaveSlot(int slot) {
    const std::string path = SaveSlotPath(slot);
    if (!platform::FileExists(path)) {
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes = platform::ReadFilePrefix(path, sizeof(T_GameData));
    GameDataImage image{};
    std::memcpy(image.data(), bytes.data(), image.size());
    return RecordFromImage(image);
}

void WriteSaveSlot(int slot, const T_GameData& record) {
    const GameDataImage image = SaveImageOf(record);
    platform::ReplaceFileAtomically(SaveSlotPath(slot), image.data(), image.size());
}
