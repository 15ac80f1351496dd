/*
 * Runs the share-trading screen one frame at a time: it paints the sheet's background, finds the
 * row under the mouse, and either opens the buy-or-sell choice for a clicked row or goes on to the
 * highlights, index, texts and quit button. The chosen row stays in Selected between frames. The
 * box opened by a click gets a callback that paints this market again with the input hidden, so
 * one drawing path serves both uses.
 */
#include "game/screens/stock_market.h"

#include <cstdio>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "game/boxes/select_bargain.h"
#include "game/record/game_state.h"
#include "game/screens/stock_buy_sell.h"
#include "game/screens/stock_sheet.h"
#include "platform/text_encoding.h"

T_StockMarket* StockMarket = nullptr;

namespace {

constexpr int32_t kRowChosenSound = 19;
constexpr int32_t kIndexX = 319;
constexpr int32_t kIndexY = 407;
constexpr int32_t kQuitX = 0;
constexpr int32_t kQuitY = 544;

uint32_t HoverFill() { return zo_ARGB(200, 255, 155, 0); }
uint32_t SelectedFill() { return zo_ARGB(125, 255, 155, 0); }

// The plain sum of the twelve prices, in money units.
float WeightedIndex() {
    float index = 0;
    for (int k = 0; k < kTradedStocks; ++k) {
        // Prices are kept in hundredths, so a Price of 1250 adds 12.50 to the index.
        index = static_cast<float>(index + static_cast<double>(GameData.StockStates[k].Price) / 100.0);
    }
    return index;
}

void DrawIndex() {
    if (TextObj == nullptr) {
        return;
    }
    char text[64];
    // The doubled backslash leaves a backslash and an n in the text as two characters, not a
    // newline.
    std::snprintf(text, sizeof text, platform::Utf8ToBig5("加權指數:\\n    %.2f").c_str(),
                  static_cast<double>(WeightedIndex()));
    TextObj->ShowText18(text, kIndexX, kIndexY, static_cast<int32_t>(zo_ARGB(255, 255, 0, 0)));
}

// The market as it stands when the box or keypad above it needs it.
void PaintOpenMarket() {
    if (StockMarket != nullptr) {
        StockMarket->DrawAsBackground();
    }
}

}  // namespace

T_StockMarket::T_StockMarket() : Picture(LoadStockSheetPicture()) {}

T_StockMarket::~T_StockMarket() { StockMarket = nullptr; }

void T_StockMarket::Run() {
    if (QuitFlag != 0) {
        return;
    }
    DrawStockSheetBackground(Picture);
    const int32_t row = StockRowAt(GData.MouseX, GData.MouseY);
    if (row >= 0 && GData.LeftUp > 0) {
        // The box paints this market beneath it from the next frame on.
        GameMain->PlaySound(kRowChosenSound);
        Selected = static_cast<int16_t>(row);
        ShowSelectBargain(T_UI_Event(OpenStockBuy), T_UI_Event(OpenStockSell), T_UI_Event(PaintOpenMarket));
        return;
    }
    uint32_t litRows = 0;
    if (row >= 0) {
        FillStockRow(row, HoverFill());
        // One bit per filled row: hovering row 3 while row 5 is selected gives 8 | 32 = 40. When
        // both are the same row it gets both fills but still one bit.
        litRows |= 1U << row;
    }
    if (Selected >= 0 && Selected < kTradedStocks) {
        FillStockRow(Selected, SelectedFill());
        litRows |= 1U << Selected;
    }
    DrawIndex();
    // The texts come after the fills, otherwise the translucent orange would tint the characters
    // too.
    DrawStockSheet(litRows);
    if (GameMain->QuitButton(kQuitX, kQuitY) == kButtonClicked) {
        // Keep this the last step of Run, since removing the screen ends this object's life.
        CloseStockMarket();
    }
}

void T_StockMarket::DrawAsBackground() {
    // Hiding the input keeps a click meant for the box above from opening another box here.
    DrawWithInputHidden([this] { Run(); });
}

void OpenStockMarket() {
    if (StockMarket != nullptr || UI_Manage == nullptr) {
        return;
    }
    AddScreen(StockMarket, std::make_unique<T_StockMarket>());
    FadeToTopScreen();
}

void CloseStockMarket() {
    if (StockMarket == nullptr) {
        return;
    }
    RemoveScreen(StockMarket);
    FadeToTopScreen();
}
