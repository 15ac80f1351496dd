#include <algorithm>

#include "engine/vx.h"
#include "frame/ground_obj.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/record/record_limits.h"
#include "game/vorn_main.h"

namespace {

bool IsSeatIndex(int16_t seatIndex) { return seatIndex >= 0 && seatIndex < kSeatCount; }

}  // namespace

void T_VornMain::AddMoney(int16_t seatIndex, int32_t amount) {
    if (!IsSeatIndex(seatIndex)) {
        return;
    }
    T_PlayerData& player = GameData.Players[seatIndex];
    // Worked out in 64 bits and stopped at the money bound only at the end:
    // settling a debt between cash and deposit moves the seat's own money,
    // so only the payment itself may be cut by the bound, never what the
    // settling moves.
    int64_t cash = int64_t{player.Cash} + amount;
    int64_t deposit = player.Deposit;
    if (cash < 0) {
        deposit += cash;
        cash = 0;
    }
    if (deposit < 0 && cash > 0) {
        cash += deposit;
        deposit = 0;
    }
    player.Cash = ClampedSum(cash, 0);
    player.Deposit = ClampedSum(deposit, 0);
}

void T_VornMain::NextPlayer() {
    const int seats = std::min<int>(GameData.PlayerCount, kSeatCount);
    GameData.NextPlayerNo = GameData.CurPlayerNo;
    // One pass over the seats at most: with every seat bankrupt the search
    // ends where it began.
    for (int tried = 0; tried < seats; ++tried) {
        ++GameData.NextPlayerNo;
        if (GameData.NextPlayerNo > seats) {
            GameData.NextPlayerNo = 1;
        }
        if (GameData.Status[GameData.NextPlayerNo - 1].Bankrupt == 0) {
            return;
        }
    }
}

void T_VornMain::SetBuildingFrame(int32_t boardIndex, int16_t owner, int16_t code) {
    if (Ground_Manage == nullptr) {
        return;
    }
    const Tzo_GroundObj* ground = Ground_Manage->GetGround(boardIndex);
    if (ground == nullptr) {
        return;
    }
    LAN2Record* sprite = zo_Get_LAN2_Man_Data_By_Number(ground->Lan2No);
    if (sprite == nullptr) {
        return;
    }
    // Action range owner + 1 holds that owner's look; frame code + 1 the building.
    if (owner >= 0) {
        sprite->Action = static_cast<uint16_t>(owner + 1);
    }
    if (code >= 0) {
        sprite->Frame = static_cast<uint16_t>(code + 1);
    }
}

void T_VornMain::PlaySound(int32_t n) {
    if (GameData.SoundOn == 0 || n < 1 || n > kSoundCount) {
        return;
    }
    zo_Play_Sound(SoundFile()[static_cast<size_t>(n)].c_str());
}

void T_VornMain::SortCards(int16_t seatIndex) {
    if (!IsSeatIndex(seatIndex)) {
        return;
    }
    T_PlayerData& player = GameData.Players[seatIndex];
    int32_t* cards = player.Cards;
    // Held kinds ascending, empty slots last.
    std::stable_sort(cards, cards + kCardSlots, [](int32_t a, int32_t b) {
        if (a == 0 || b == 0) {
            return a != 0 && b == 0;
        }
        return a < b;
    });
    player.CardCount = static_cast<uint8_t>(
        std::count_if(cards, cards + kCardSlots, [](int32_t card) { return card != 0; }));
}
