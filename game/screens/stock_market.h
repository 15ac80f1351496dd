#pragma once
// T_StockMarket: where a person trades shares of the twelve companies. It
// covers the board and lists the companies with the current seat's holdings,
// its deposit and share value, the weighted index and the index chart. A
// click on a row selects that company and asks whether to buy or to sell;
// the trading keypad then works on the selected row. Trades are paid from
// and into the deposit.

#include <cstdint>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

class T_StockMarket : public T_UI_Obj {
public:
    T_StockMarket();
    ~T_StockMarket() override;
    void Run() override;

    // Paints the market under the buy-or-sell box and the keypad, blind to
    // the mouse.
    void DrawAsBackground();

    PicRef Picture = nullptr;
    // The selected row 0..11, -1 while none; the keypad trades this company.
    int16_t Selected = -1;
};

// The open market, or null.
extern T_StockMarket* StockMarket;

// Does nothing while the market is open; else opens it with a fade.
void OpenStockMarket();
// Closes it with a fade; the walk on the board goes on.
void CloseStockMarket();
