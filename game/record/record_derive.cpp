#include "game/record/record_derive.h"

namespace {
constexpr uint8_t kSoundOn = 255;
}  // namespace

void DeriveLoadedRecord(T_GameData& record) {
    for (T_PlayerData& player : record.Players) {
        player.LandsOwned = 0;
    }
    // The check leaves owners only on plots, and only seats in play.
    for (int k = 0; k < record.LandCount; ++k) {
        const int32_t owner = record.Lands[k].Owner;
        if (owner > 0) {
            ++record.Players[owner - 1].LandsOwned;
        }
    }
    // A seat that went bankrupt threw its hand away.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (record.Status[seat].Bankrupt != 0) {
            record.Players[seat].CardCount = 0;
        }
    }
    if (record.SoundOn != 0) {
        record.SoundOn = kSoundOn;
    }
}
