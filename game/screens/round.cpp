#include "game/screens/round.h"

T_Round* Round = nullptr;

T_Round::T_Round() = default;
T_Round::~T_Round() { Round = nullptr; }
void T_Round::Run() {}

void OpenRound(uint8_t /*roundNo*/, uint8_t /*step*/) {}
void CloseRound() {}
