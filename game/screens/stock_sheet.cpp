/*
 * Draws the stock sheet for the current seat and maps screen points to its rows. A caller paints
 * the background, lays any row fills, and then calls DrawStockSheet with bits that match those
 * fills, so the texts end up on top. The fills, the hit test and the texts all step by the same
 * row pitch and must move together. Drawing is not purely visual: it also refreshes the seat's
 * stored StockValue.
 */
#include "game/rules/rules_basics.h"
#include "game/screens/stock_sheet.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/text.h"
#include "game/record/game_state.h"
#include "game/rules/rules_text.h"
#include "game/rules/stock_market_model.h"
#include "game/screens/screen_pictures.h"

namespace {

constexpr const char* kPackage = R"(data\Ani\Stock.Ani)";
constexpr const char* kPicture = "股市_01.TGA";
constexpr int32_t kPictureX = 304;
constexpr int32_t kDepositX = 658;
constexpr int32_t kDepositY = 16;
constexpr int32_t kShareValueY = 48;
constexpr int32_t kPortraitX = 16;
constexpr int32_t kPortraitY = 64;
constexpr int32_t kTextTop = 108;
constexpr int32_t kNameX = 326;
constexpr int32_t kPriceX = 426;
constexpr int32_t kChangeX = 512;
constexpr int32_t kAvgCostX = 598;
constexpr int32_t kSharesX = 684;
constexpr int32_t kSharesRight = 778;      // three pixels short of the column's right rule
constexpr int32_t kSheetValueRight = 788;  // the parchment's edge, right of the deposit and share value
constexpr int32_t kSmallTextDrop = 3;      // 12-pixel text on the line of 18-pixel text
constexpr int32_t kBlack = 0;
constexpr int32_t kRimColour = 0x201008;  // the sheet's darkest brown

// Money in hundredths is shown with two decimals, whatever the locale.
std::string TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Rising companies are red, falling ones green, unchanged ones white.
int32_t RowColour(float changePercent) {
    if (changePercent > 0) {
        return static_cast<int32_t>(zo_ARGB(0, 255, 0, 0));
    }
    if (changePercent < 0) {
        return static_cast<int32_t>(zo_ARGB(0, 0, 255, 0));
    }
    return static_cast<int32_t>(zo_ARGB(0, 255, 255, 255));
}

// The colour and position are the caller's; only the Small flag picks the font, so a place
// computed for one string must not be reused for a longer one.
void ShowText(TText& text, const std::string& cell, const SheetText& at, int32_t colour) {
    if (at.Small) {
        text.ShowText12(cell, at.X, at.Y, colour);
    } else {
        text.ShowText18(cell, at.X, at.Y, colour);
    }
}

// A lit row lies under an orange fill on which the row colours barely show;
// a dark rim around each character keeps them readable there.
void ShowCell(TText& text, const std::string& cell, const SheetText& at, int32_t colour, bool lit) {
    if (lit) {
        static constexpr int kRim[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        // The four shifted copies go down first and the coloured text last; in the other order the
        // rim would cover the characters.
        for (const auto& step : kRim) {
            ShowText(text, cell, SheetText{at.X + step[0], at.Y + step[1], at.Small}, kRimColour);
        }
    }
    ShowText(text, cell, at, colour);
}

void ShowCell(TText& text, const std::string& cell, int32_t x, int32_t y, int32_t colour, bool lit) {
    ShowCell(text, cell, SheetText{x, y, false}, colour, lit);
}

void DrawRows(TText& text, const T_PlayerData* holder, uint32_t litRows) {
    for (int j = 0; j < kTradedStocks; ++j) {
        const T_StockState& stock = GameData.StockStates[j];
        // Change is a fraction: 0.05 becomes 5.0 and is shown as 5.00 in red, -0.001 becomes -0.1
        // and is shown as -0.10 in green.
        const float changePercent = stock.Change * 100.0f;
        const int32_t colour = RowColour(changePercent);
        // Row 2 has its text at 108 + 48 = 156, four pixels below the top of its fill at 152.
        const int32_t y = kTextTop + kStockRowPitch * j;
        // The shift binds tighter than the &, so this reads bit j: with litRows 40, rows 3 and 5
        // are lit.
        const bool lit = (litRows >> j & 1U) != 0;
        ShowCell(text, TwoDecimals(static_cast<double>(stock.Price) / 100.0), kPriceX, y, colour, lit);
        // An unchanged price reads 0.00, also when the change is a negative zero.
        ShowCell(text, TwoDecimals(changePercent == 0 ? 0.0 : static_cast<double>(changePercent)), kChangeX, y,
                 colour, lit);
        // The name, average cost and share count come from the holder's record, so without a
        // holder the row ends after price and change.
        if (holder == nullptr) {
            continue;
        }
        const T_StockHolding& holding = holder->Holdings[j];
        ShowCell(text, FieldText(holding.StockName), kNameX, y, colour, lit);
        ShowCell(text, TwoDecimals(holding.AvgCost / 100.0), kAvgCostX, y, colour, lit);
        const std::string shares = std::to_string(holding.Shares);
        ShowCell(text, shares, SharesCell(shares, j), colour, lit);
    }
}

// At (x, y) in 18-pixel text when it ends by `right`, else in 12-pixel text.
SheetText FittedCell(const std::string& text, int32_t x, int32_t y, int32_t right) {
    // The end may touch the limit: a shares text starting at 684 has 94 pixels up to 778, so 94
    // wide keeps the large font and 95 switches to the small one, three pixels lower.
    if (x + TText::Width18(text) <= right) {
        return {x, y, false};
    }
    return {x, y + kSmallTextDrop, true};
}

}  // namespace

SheetText SharesCell(const std::string& shares, int32_t row) {
    return FittedCell(shares, kSharesX, kTextTop + kStockRowPitch * row, kSharesRight);
}

SheetText SheetValueCell(const std::string& value, int32_t y) {
    return FittedCell(value, kDepositX, y, kSheetValueRight);
}

PicRef LoadStockSheetPicture() {
    LoadPackageUnlessKnown(kPicture, kPackage);
    return ScreenPicture(kPicture);
}

T_PlayerData* CurrentStockHolder() {
    const int seat = CurrentSeatIndex();
    // The pointer leads into GameData itself, so writes through it change the game record. Callers
    // have to check for null.
    return seat >= 0 ? &GameData.Players[seat] : nullptr;
}

void DrawStockSheetBackground(PicRef picture) {
    GameMain->DrawBackground();
    GameMain->DrawPic(picture, kPictureX, 0, 0, 0);
}

void DrawStockSheet(uint32_t litRows) {
    T_PlayerData* const holder = CurrentStockHolder();
    if (TextObj != nullptr) {
        if (holder != nullptr) {
            const float shareSum = ShareSumOf(*holder);
            // The record keeps the result of ShareValueOf, while the text below is made from
            // ShareSumOf with two decimals.
            holder->StockValue = ShareValueOf(*holder);
            const std::string value = TwoDecimals(static_cast<double>(shareSum));
            // The string is formatted before it is placed, because its width decides the font and
            // the drop.
            ShowText(*TextObj, value, SheetValueCell(value, kShareValueY), kBlack);
            const std::string deposit = std::to_string(holder->Deposit);
            ShowText(*TextObj, deposit, SheetValueCell(deposit, kDepositY), kBlack);
        }
        DrawRows(*TextObj, holder, litRows);
    }
    GameMain->DrawStockChart();
    // The role is used as an index into PicTable, so a seat with a role outside 0..kRoleCount - 1
    // gets no portrait.
    if (holder != nullptr && holder->Role >= 0 && holder->Role < kRoleCount) {
        GameMain->DrawPic(GameMain->PicTable[static_cast<size_t>(holder->Role)], kPortraitX, kPortraitY, 0, 0);
    }
}

int32_t StockRowAt(int32_t x, int32_t y) {
    for (int32_t i = 0; i < kTradedStocks; ++i) {
        // Rows are 24 apart but 23 high, which leaves a one-pixel gap: y 126 is still row 0, y 127
        // hits no row and gives -1, y 128 is row 1.
        const int32_t top = kStockRowTop + kStockRowPitch * i;
        if (PointInRect(kStockRowLeft, kStockRowLeft + kStockRowWidth, top, top + kStockRowHeight, x, y) != 0) {
            return i;
        }
    }
    return -1;
}

// The row is not checked here, so callers pass 0..11. Without a back buffer the fill is dropped.
void FillStockRow(int32_t row, uint32_t colour) {
    if (GData.BackBuffer == nullptr) {
        return;
    }
    zo_Clipper_Alpha_Fill(GData.ScreenW, GData.ScreenH, GData.BackBuffer, GData.ScreenW * 2, kStockRowLeft,
                          kStockRowTop + kStockRowPitch * row, kStockRowWidth, kStockRowHeight, colour, 0);
}
