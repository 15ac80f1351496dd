#include "game/screens/help.h"

T_Help* Help = nullptr;

T_Help::T_Help() = default;
T_Help::~T_Help() { Help = nullptr; }
void T_Help::Run() {}

void OpenHelp(uint8_t /*page*/) {}
void CloseHelp() {}
