#include "game/rules/stock_market_model.h"

void StockDayStep() {}
void MarketNewDay(uint32_t) {}
void MarketHistoryStep(bool) {}
void SetUpNewMarket() {}
