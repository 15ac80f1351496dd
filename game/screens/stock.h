#pragma once
// T_Stock: the current seat's portfolio, opened from the board's stock
// button. The market's list without trading: prices, changes, average costs
// and shares held, the deposit, the share value and the index chart. Any
// click closes it.

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

class T_Stock : public T_UI_Obj {
public:
    T_Stock();
    ~T_Stock() override;
    void Run() override;

    PicRef Picture = nullptr;
};

// The open portfolio, or null.
extern T_Stock* Stock;

// Does nothing while the portfolio is open. No fade.
void OpenStock();
void CloseStock();
