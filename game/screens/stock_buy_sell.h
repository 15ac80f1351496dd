#pragma once
// T_StockBuySell: the trading keypad over the stock market. The person types
// how many shares of the market's selected company to buy or to sell; the
// entry never passes what the deposit pays for (buying) or what the seat
// holds and the deposit has room to take the proceeds of (selling). Confirm
// trades and closes, cancel just closes. Purchases update the average cost
// paid; sales of the last share clear it.

#include <array>
#include <cstdint>

#include "frame/ui_manage.h"
#include "game/screens/keypad_entry.h"
#include "game/vorn_main.h"

class T_StockBuySell : public T_UI_Obj {
public:
    T_StockBuySell();
    ~T_StockBuySell() override;
    void Run() override;

    static constexpr int kKeyCount = 14;

    // How many shares the entry may reach now: what the deposit pays for
    // when buying; when selling, what the seat holds and the deposit can take
    // the proceeds of under the money bound; 0 without a seat or a selected
    // company.
    int32_t Limit() const;
    // Buys or sells Entry.Amount shares of the selected company for the current
    // seat. Nothing happens without a seat or a selected company.
    void Trade() const;

    PicRef KeyPic(T_KeypadKey key) const { return KeyPics[static_cast<size_t>(key)]; }

    PicRef PanelPic = nullptr;
    PicRef ConfirmLitPic = nullptr;
    PicRef ConfirmPressedPic = nullptr;
    PicRef CancelLitPic = nullptr;
    PicRef CancelPressedPic = nullptr;
    std::array<PicRef, kKeyCount> KeyPics{};  // indexed by T_KeypadKey
    PicRef BuyLabelPic = nullptr;
    PicRef SellLabelPic = nullptr;
    int32_t PanelX = 20;
    int32_t PanelY = 64;
    T_KeypadEntry Entry;  // the number typed
    uint8_t BuyMode = 0;  // 255 buying, 0 selling
};

// The open keypad, or null.
extern T_StockBuySell* StockBuySell;

// Open the keypad for buying or for selling; nothing while one is open.
void OpenStockBuy();
void OpenStockSell();
void CloseStockBuySell();
