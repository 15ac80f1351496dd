/*
 * Loads numbered effect animations on demand and places instances of them on the map. AddMapEffect
 * checks that the remembered library number still belongs to the effect's file, loads the file if
 * needed, and then lets the mode choose between a play-once instance and a lasting one.
 * EffectAniNo carries the library numbers from call to call.
 */
#include "frame/map_effect.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/vx.h"

std::array<int32_t, kMapEffectCount + 1> EffectAniNo{};

namespace {

// The library number still holds this file (the engine may have been
// restarted and have handed the number to something else since).
bool LibraryHolds(int32_t libNumber, const char* name) {
    // Compares the bare file name without its folder, and never reads past the record's Name
    // field.
    const LibAniRecord* record = zo_Get_LibAni_Data_By_Number(libNumber);
    if (record == nullptr) {
        return false;
    }
    return std::strncmp(record->Name, name, sizeof record->Name) == 0;
}

int32_t AddEffectAni(int32_t libNumber, int32_t x, int32_t y, bool playOnce) {
    if (libNumber <= 0) {
        return 0;
    }
    const int32_t instance = zo_ADD_ANI(libNumber, x, y, 0);
    AniRecord* record = zo_Get_Ani_Data_By_Number(instance);
    if (record == nullptr) {
        return 0;
    }
    // The flag is written in both cases, so the result does not depend on the flags the new
    // instance starts with.
    if (playOnce) {
        record->Flags = static_cast<uint16_t>(record->Flags | kAniPlayOnce);
    } else {
        record->Flags = static_cast<uint16_t>(record->Flags & ~kAniPlayOnce);
    }
    return instance;
}

}  // namespace

int32_t AddEffectAniFlagged(int32_t libNumber, int32_t x, int32_t y) {
    return AddEffectAni(libNumber, x, y, true);
}

int32_t AddEffectAniPlain(int32_t libNumber, int32_t x, int32_t y) {
    return AddEffectAni(libNumber, x, y, false);
}

int32_t AddMapEffect(int32_t n, int32_t x, int32_t y, uint8_t mode) {
    if (n < 1 || n > kMapEffectCount) {
        return 0;
    }
    char name[24];
    // The number is padded to four digits: effect 12 becomes effect0012.Ani.
    std::snprintf(name, sizeof name, "effect%.4d.Ani", n);
    const std::string path = std::string("Data\\effect\\") + name;
    // A reference, so that resetting or loading below updates the table itself.
    int32_t& libNumber = EffectAniNo[static_cast<size_t>(n)];
    if (libNumber > 0 && !LibraryHolds(libNumber, name)) {
        libNumber = 0;
    }
    // A load that returns 0 leaves the entry at 0, and the next call tries again.
    if (libNumber == 0) {
        libNumber = zo_LoadAni_To_Map(path.c_str());
    }
    switch (mode) {
        case 1:
            return AddEffectAniFlagged(libNumber, x, y);
        case 2:
            return AddEffectAniPlain(libNumber, x, y);
        default:
            return 0;
    }
}
