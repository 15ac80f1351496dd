#include "game/rules/end_of_game.h"

uint8_t CheckGameState() { return 0; }
void FinalRankingDone() {}
