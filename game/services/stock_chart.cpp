#include "game/vorn_main.h"

// The index chart is drawn by the stock-market model's owner.
void T_VornMain::DrawStockChart() {}
