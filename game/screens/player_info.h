#pragma once
// T_PlayerInfo: every seat's total assets, cash, deposit, share value and
// number of lands side by side, over the common background. Opened from the
// board's HUD; any click closes it.

#include <cstdint>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

// What one seat's column shows, top to bottom.
struct T_PlayerInfoColumn {
    int32_t Total = 0;
    int32_t Cash = 0;
    int32_t Deposit = 0;
    int32_t StockValue = 0;
    int32_t LandsOwned = 0;
};

// The column of seat (0-based), after storing its current share value in
// the record, as the sheet does each frame. A seat outside 0..3 gives zeros.
T_PlayerInfoColumn ComputePlayerInfoColumn(int seat);

class T_PlayerInfo : public T_UI_Obj {
public:
    T_PlayerInfo();
    ~T_PlayerInfo() override;
    void Run() override;

    PicRef Panel = nullptr;
};

// The open sheet, or null.
extern T_PlayerInfo* PlayerInfo;

// Column x of seat i is kPlayerInfoFirstX + kPlayerInfoPitch * i.
constexpr int32_t kPlayerInfoFirstX = 178;
constexpr int32_t kPlayerInfoPitch = 152;

// Does nothing while the sheet is open. No fade.
void OpenPlayerInfo();
// Does nothing while no sheet is open. No fade.
void ClosePlayerInfo();
