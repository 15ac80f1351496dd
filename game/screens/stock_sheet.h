#pragma once
// What the stock market and the portfolio both show of the current seat on
// the market's picture: its deposit, the value of its shares, the twelve
// companies with its holdings, the index chart and its portrait.

#include <cstdint>
#include <string>

#include "game/vorn_main.h"

struct T_PlayerData;

// The picture both screens stand on, loading its package the first time.
PicRef LoadStockSheetPicture();

// The current seat's record, or null while no seat is current.
T_PlayerData* CurrentStockHolder();

// The market's picture over the common background.
void DrawStockSheetBackground(PicRef picture);

// The deposit, the share value (also stored as the seat's StockValue), the
// twelve rows, the chart and the portrait. Without a current seat only the
// companies' prices and changes are listed. Bit i of `litRows` marks row i
// as lying under a highlight fill: its texts get a dark rim.
void DrawStockSheet(uint32_t litRows = 0);

// Where and how large the sheet writes a number. The shares a seat holds in
// one company reach ten digits and the value of all its shares sixteen
// characters, more than their cells take in the 18-pixel text: such a number
// is written in the 12-pixel text on the same line, where the Small flag says.
struct SheetText {
    int32_t X = 0;
    int32_t Y = 0;
    bool Small = false;
};
// The shares cell of row `row`.
SheetText SharesCell(const std::string& shares, int32_t row);
// The deposit (at y 16) and the share value (at y 48) right of their labels.
SheetText SheetValueCell(const std::string& value, int32_t y);

// The twelve rows: row i covers x 321..777 and y 104 + 24i .. 126 + 24i.
constexpr int32_t kStockRowLeft = 321;
constexpr int32_t kStockRowTop = 104;
constexpr int32_t kStockRowPitch = 24;
constexpr int32_t kStockRowWidth = 457;
constexpr int32_t kStockRowHeight = 23;

// The row under the screen point, or -1.
int32_t StockRowAt(int32_t x, int32_t y);

// A translucent fill over row `row`.
void FillStockRow(int32_t row, uint32_t colour);
