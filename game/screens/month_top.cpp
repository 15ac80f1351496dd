#include "game/screens/month_top.h"

T_MonthTop* MonthTop = nullptr;

T_MonthTop::T_MonthTop() = default;
T_MonthTop::~T_MonthTop() { MonthTop = nullptr; }
void T_MonthTop::Run() {}
void T_MonthTop::DrawAsBackground() {}
void T_MonthTop::ComputeRanking() {}
void T_MonthTop::SortRanking() {}
void T_MonthTop::Draw() {}

void ShowMonthTop(int16_t, T_UI_Event, T_UI_Event) {}
void CloseMonthTop() {}
