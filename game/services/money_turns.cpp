#include "game/vorn_main.h"

void T_VornMain::AddMoney(int16_t, int32_t) {}
void T_VornMain::NextPlayer() {}
void T_VornMain::SetBuildingFrame(int32_t, int16_t, int16_t) {}
void T_VornMain::PlaySound(int32_t) {}
void T_VornMain::SortCards(int16_t) {}
