#pragma once
// T_MonthTop: the ranking of total assets, shown as a podium when a month
// begins and once more when the day limit has passed. It records the leader
// in TopPlayer and every seat's share value.

#include <array>
#include <cstdint>

#include "engine/vx.h"
#include "frame/ui_manage.h"

class T_MonthTop : public T_UI_Obj {
public:
    T_MonthTop();
    ~T_MonthTop() override;
    void Run() override;

    // Paints the podium under the month-end talk: no input, no count-down.
    void DrawAsBackground();

    T_UI_Event OnClose;
    T_UI_Event OnBackground;
    int32_t TimeLeft = 0;  // periods of tick flag 8 the podium stays on top
    std::array<int64_t, 4> Totals{};  // total assets, in ranking order
    std::array<int32_t, 4> Order{};   // 0-based seat of each place
    uint8_t AsBackground = 0;

    // Totals of every seat, then the order; sets TopPlayer.
    void ComputeRanking();
    void SortRanking();

private:
    void Draw();

    const PictureRecord* podium_ = nullptr;
    const PictureRecord* title_ = nullptr;
    std::array<std::array<uint8_t, 52>, 4> figureWork_{};
};

// The single ranking on screen, or null.
extern T_MonthTop* MonthTop;

// Does nothing while a ranking is shown. Opens the podium with a fade, then
// starts one of the month-end talks over it.
void ShowMonthTop(int16_t time, T_UI_Event onBackground, T_UI_Event onClose);
void CloseMonthTop();
