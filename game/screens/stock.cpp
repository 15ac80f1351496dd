/*
 * Shows the stock sheet as a view without trading: OpenStock adds the screen, Run redraws the
 * sheet each frame, and a left click anywhere removes it.
 */
#include "game/screens/stock.h"

#include <memory>

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "game/screens/stock_sheet.h"

T_Stock* Stock = nullptr;

namespace {
constexpr int32_t kClickMarkerX = 722;
constexpr int32_t kClickMarkerY = 522;
}  // namespace

T_Stock::T_Stock() : Picture(LoadStockSheetPicture()) {}

T_Stock::~T_Stock() { Stock = nullptr; }

void T_Stock::Run() {
    if (QuitFlag != 0) {
        return;
    }
    DrawStockSheetBackground(Picture);
    DrawStockSheet();
    GameMain->DrawMouseClick(kClickMarkerX, kClickMarkerY);
    if (GData.LeftUp > 0) {
        GData.LeftUp = 0;
        // Closing frees this screen, so it stays the last step and no member may be used after it.
        CloseStock();
    }
}

void OpenStock() {
    if (Stock == nullptr && UI_Manage != nullptr) {
        AddScreen(Stock, std::make_unique<T_Stock>());
    }
}

void CloseStock() { RemoveScreen(Stock); }
