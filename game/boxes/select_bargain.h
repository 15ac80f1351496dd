#pragma once
// T_SelectBargain: the stock market's buy-or-sell choice, a small box with two
// buttons over the market. It cannot be dismissed: it stays until one of the
// two is clicked. Not single-instance: each call builds a new box.

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

class T_SelectBargain : public T_UI_Obj {
public:
    T_SelectBargain();
    void Run() override;

    T_UI_Event OnBuy;
    T_UI_Event OnSell;
    T_UI_Event OnBackground;

    PicRef BoxPic = nullptr;
    PicRef BuyPic = nullptr;   // hover picture and click area of the buy button
    PicRef SellPic = nullptr;  // the same for sell
};

void ShowSelectBargain(T_UI_Event onBuy, T_UI_Event onSell, T_UI_Event onBackground);
