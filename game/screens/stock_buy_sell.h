#pragma once
// T_StockBuySell: the trading keypad over the stock market. The person types
// how many shares of the market's selected company to buy or to sell; the
// entry never passes what the deposit pays for (buying) or what the seat
// holds (selling). Confirm trades and closes, cancel just closes. Purchases
// update the average cost paid; sales of the last share clear it.

#include <array>
#include <cstdint>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

class T_StockBuySell : public T_UI_Obj {
public:
    T_StockBuySell();
    ~T_StockBuySell() override;
    void Run() override;

    // Keys 0..9 are the digits; then 00, C, backspace and MAX.
    static constexpr int kDoubleZeroKey = 10;
    static constexpr int kClearKey = 11;
    static constexpr int kBackspaceKey = 12;
    static constexpr int kMaxKey = 13;
    static constexpr int kKeyCount = 14;

    // What a key does to the entry, capped at `limit` (0 when negative).
    void PressKey(int key, int32_t limit);
    // How many shares the entry may reach now: what the deposit pays for
    // when buying, what the seat holds when selling; 0 without a seat or a
    // selected company.
    int32_t Limit() const;
    // Buys or sells Amount shares of the selected company for the current
    // seat. Nothing happens without a seat or a selected company.
    void Trade() const;

    PicRef PanelPic = nullptr;
    PicRef ConfirmLitPic = nullptr;
    PicRef ConfirmPressedPic = nullptr;
    PicRef CancelLitPic = nullptr;
    PicRef CancelPressedPic = nullptr;
    std::array<PicRef, kKeyCount> KeyPics{};
    PicRef BuyLabelPic = nullptr;
    PicRef SellLabelPic = nullptr;
    int32_t PanelX = 20;
    int32_t PanelY = 64;
    int32_t Amount = 0;
    // 1 until a digit key has been pressed (and again after C), then 10.
    int32_t Multiplier = 1;
    uint8_t BuyMode = 0;  // 255 buying, 0 selling
};

// The open keypad, or null.
extern T_StockBuySell* StockBuySell;

// Open the keypad for buying or for selling; nothing while one is open.
void OpenStockBuy();
void OpenStockSell();
void CloseStockBuySell();
