#include "game/rules/computer_players.h"

void ComputerLandAction(int16_t, int32_t, int32_t) {}
void ComputerBuyOrBuild(int32_t, int32_t) {}
void ComputerBank() {}
void ComputerStockTrade() {}
void ComputerCardShop() {}
void ComputerUseCard(int16_t) {}
void ComputerCasinoLow(int16_t, int32_t) {}
void ComputerCasinoMid(int16_t, int32_t) {}
