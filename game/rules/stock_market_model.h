#pragma once
// The stock market's price model: every game day each of the 20 slots takes
// a random step around a rising or falling swing of 20 to 100 days, and the
// whole market can be pushed up (boom) or down (crash) for some days. The
// mean daily change of the twelve traded companies is kept as the market
// history that the index chart draws.

#include <cstdint>

// One day's price move of every slot (three draws of the generator each).
void StockDayStep();

// The whole daily work of the market on a new game day, in order: the
// boom-or-crash draw on every 15th day, the price move, the count-down of
// boom and crash days, and the history step that keeps the latest 270 days.
void MarketNewDay(uint32_t dayCount);

// Records the day's mean change of the traded stocks in MarketHistory.
// keepLatest270: drop the oldest day once the record is full (play);
// the new-game warm-up fills the record without it.
void MarketHistoryStep(bool keepLatest270);

// First prices, swings and 270 days of history for a new game; needs the
// stock table in GameData.Stocks.
void SetUpNewMarket();

struct T_PlayerData;

// Value of a seat's shares in the twelve traded companies at today's prices,
// as the running single-precision sum the stock screens show.
float ShareSumOf(const T_PlayerData& player);
// The same sum truncated once at the end: the seat's StockValue.
int32_t ShareValueOf(const T_PlayerData& player);
