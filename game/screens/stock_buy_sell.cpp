#include "game/screens/stock_buy_sell.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/vx.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "game/record/game_state.h"
#include "game/record/record_limits.h"
#include "game/rules/own_money.h"
#include "game/screens/screen_pictures.h"
#include "game/screens/stock_market.h"
#include "game/screens/stock_sheet.h"

T_StockBuySell* StockBuySell = nullptr;

namespace {

constexpr const char* kPackage = R"(data\Ani\StockBuySell.Ani)";
constexpr const char* kPanelPicture = "股票買賣_01.tga";
// Indexed by T_KeypadKey.
constexpr std::array<const char*, T_StockBuySell::kKeyCount> kKeyPictures = {
    "股票買賣_04_c.tga",  "股票買賣_04_max.tga", "股票買賣_04_backspace.tga", "股票買賣_04_00.tga",
    "股票買賣_04_0.tga",  "股票買賣_04_01.tga",  "股票買賣_04_02.tga",        "股票買賣_04_03.tga",
    "股票買賣_04_04.tga", "股票買賣_04_05.tga",  "股票買賣_04_06.tga",        "股票買賣_04_07.tga",
    "股票買賣_04_08.tga", "股票買賣_04_09.tga"};
// The order the keys are tried in each frame.
constexpr std::array<T_KeypadKey, T_StockBuySell::kKeyCount> kKeyOrder = {
    T_KeypadKey::DoubleZero, T_KeypadKey::Zero,   T_KeypadKey::Digit1, T_KeypadKey::Digit2,
    T_KeypadKey::Digit3,     T_KeypadKey::Digit4, T_KeypadKey::Digit5, T_KeypadKey::Digit6,
    T_KeypadKey::Digit7,     T_KeypadKey::Digit8, T_KeypadKey::Digit9, T_KeypadKey::Clear,
    T_KeypadKey::Backspace,  T_KeypadKey::Max};
constexpr int32_t kAmountX = 64;
constexpr int32_t kAmountY = 142;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kLabelMode = 7;

// The holding the keypad trades: the current seat's share of the company
// selected on the open market.
struct TradedStock {
    T_PlayerData* holder = nullptr;
    T_StockHolding* holding = nullptr;
    double price = 0;  // hundredths
};

TradedStock SelectedStock() {
    T_PlayerData* const holder = CurrentStockHolder();
    const int stock = StockMarket != nullptr ? StockMarket->Selected : -1;
    if (holder == nullptr || stock < 0 || stock >= kTradedStocks) {
        return {};
    }
    return {holder, &holder->Holdings[stock], static_cast<double>(GameData.StockStates[stock].Price)};
}

// What `shares` shares of the traded stock cost or pay, in whole money units,
// uncut: a sale is limited by what the deposit takes, not by the bound.
int64_t TradeValue(int32_t shares, double price) { return SaleProceeds(shares * price / 100.0); }

void OpenKeypad(uint8_t buyMode) {
    if (StockBuySell != nullptr || UI_Manage == nullptr) {
        return;
    }
    auto keypad = std::make_unique<T_StockBuySell>();
    keypad->BuyMode = buyMode;
    AddScreen(StockBuySell, std::move(keypad));
}

}  // namespace

T_StockBuySell::T_StockBuySell() {
    LoadPackageUnlessKnown(kPanelPicture, kPackage);
    PanelPic = ScreenPicture(kPanelPicture);
    ConfirmLitPic = ScreenPicture("股票買賣_02_1.tga");
    ConfirmPressedPic = ScreenPicture("股票買賣_02_2.tga");
    CancelLitPic = ScreenPicture("股票買賣_03_1.tga");
    CancelPressedPic = ScreenPicture("股票買賣_03_2.tga");
    for (size_t k = 0; k < KeyPics.size(); ++k) {
        KeyPics[k] = ScreenPicture(kKeyPictures[k]);
    }
    BuyLabelPic = ScreenPicture("股票買賣_04_buy.tga");
    SellLabelPic = ScreenPicture("股票買賣_04_sell.tga");
}

T_StockBuySell::~T_StockBuySell() { StockBuySell = nullptr; }

int32_t T_StockBuySell::Limit() const {
    const TradedStock stock = SelectedStock();
    if (stock.holding == nullptr) {
        return 0;
    }
    const int32_t held = std::clamp(stock.holding->Shares, 0, kMoneyLimit);
    if (BuyMode == 0) {
        // The proceeds go into the deposit; shares whose proceeds it has no
        // room for are not offered.
        return SharesTheDepositTakes(held, stock.holder->Deposit,
                                     [&stock](int32_t shares) { return TradeValue(shares, stock.price); });
    }
    if (!(stock.price > 0)) {
        return 0;
    }
    // Deposit x 100 / price is exact where the deposit buys a whole number of
    // shares, so a deposit of exactly n shares' cost allows n. The holding
    // stays within the share bound afterwards.
    const double affordable = std::trunc(static_cast<double>(stock.holder->Deposit) * 100.0 / stock.price);
    return static_cast<int32_t>(std::clamp(affordable, 0.0, static_cast<double>(kMoneyLimit - held)));
}

void T_StockBuySell::Trade() const {
    const TradedStock stock = SelectedStock();
    if (stock.holding == nullptr) {
        return;
    }
    T_StockHolding& holding = *stock.holding;
    const int32_t shares = std::clamp(Entry.Amount, 0, Limit());
    const int64_t cost = TradeValue(shares, stock.price);
    if (BuyMode != 0) {
        const int64_t paidBefore = int64_t{holding.AvgCost} * holding.Shares;
        const auto paidNow = static_cast<int64_t>(std::trunc(shares * stock.price));
        const int64_t total = int64_t{holding.Shares} + shares;
        const int64_t paid = paidBefore + paidNow;
        // The field is 16 bits; the stock table keeps every price below 32768
        // hundredths, so an average of real purchases always fits.
        holding.AvgCost = paid > 0 && total > 0 ? static_cast<int16_t>(static_cast<uint16_t>(paid / total)) : 0;
        holding.Shares = static_cast<int32_t>(total);
        stock.holder->Deposit = ClampedSum(stock.holder->Deposit, -cost);
    } else {
        holding.Shares -= shares;
        stock.holder->Deposit = ClampedSum(stock.holder->Deposit, cost);
        if (holding.Shares == 0) {
            holding.AvgCost = 0;
        }
    }
}

void T_StockBuySell::Run() {
    if (QuitFlag != 0) {
        return;
    }
    const int32_t limit = Limit();
    if (StockMarket != nullptr) {
        StockMarket->DrawAsBackground();
    }
    GameMain->DrawPic(PanelPic, PanelX, PanelY, 0, 0);
    // The entry as it stood before this frame's key.
    if (TextObj != nullptr) {
        TextObj->ShowText18(std::to_string(Entry.Amount), kAmountX, kAmountY, kWhite);
    }
    for (const T_KeypadKey key : kKeyOrder) {
        if (GameMain->PicButton(KeyPic(key), nullptr, PanelX, PanelY) == kButtonClicked) {
            Entry.Press(key, limit);
        }
    }
    Entry.Cap(limit);
    GameMain->DrawPic(BuyMode != 0 ? BuyLabelPic : SellLabelPic, PanelX, PanelY, kLabelMode,
                      static_cast<int32_t>(zo_ARGB(75, 255, 255, 255)));
    if (GameMain->PicButton(ConfirmLitPic, ConfirmPressedPic, PanelX, PanelY) == kButtonClicked) {
        Trade();
        Entry.Reset();
        CloseStockBuySell();
    } else if (GameMain->PicButton(CancelLitPic, CancelPressedPic, PanelX, PanelY) == kButtonClicked) {
        CloseStockBuySell();
    }
}

void OpenStockBuy() { OpenKeypad(255); }
void OpenStockSell() { OpenKeypad(0); }
void CloseStockBuySell() { RemoveScreen(StockBuySell); }
