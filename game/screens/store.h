#pragma once
// T_Store: the card shop. Six cards drawn when the shop opens stand on the
// shelf at buy prices that follow the price index; the player's own cards
// are listed at the left at sell prices. Shelf and prices hold for the visit.
// Buying needs cash (the deposit does not count) and fewer than eight cards
// in hand; a refused purchase says nothing. Leaving returns to the walk.

#include <array>
#include <cstdint>

#include "frame/ui_manage.h"
#include "game/record/game_data.h"
#include "game/vorn_main.h"

constexpr int kShelfSize = 6;
// A hand holds at most this many cards after a purchase.
constexpr int kMostCardsInHand = 8;

class T_Store : public T_UI_Obj {
public:
    // Looks the pictures up and draws the shelf and the prices.
    T_Store();
    ~T_Store() override;
    void Run() override;

    // The buy button: the card of the chosen shelf place into the current
    // player's hand, when cash and hand allow.
    void Buy();
    // The sell button: the current player's card on the cursor row.
    void Sell();
    // The cursor row wrapped into the list (onto the last card from above,
    // onto the first from below).
    void WrapRow();

    PicRef BackgroundPic = nullptr;
    PicRef PanelPic = nullptr;
    PicRef UpPic = nullptr;
    PicRef DownPic = nullptr;
    PicRef BuyPressedPic = nullptr;
    PicRef BuyLitPic = nullptr;
    PicRef CursorPic = nullptr;
    PicRef SellPressedPic = nullptr;
    PicRef SellLitPic = nullptr;
    PicRef FramePic = nullptr;
    std::array<PicRef, kCardSlots + 1> ShelfPics{};  // [1..12] by card kind
    std::array<PicRef, kCardSlots + 1> LabelPics{};  // [1..12] by card kind

    std::array<int16_t, kShelfSize> Shelf{};  // card kinds on offer; 0: bought
    std::array<int32_t, kCardSlots + 1> BuyPrice{};   // [1..12]
    std::array<int32_t, kCardSlots + 1> SellPrice{};  // [1..12]
    int16_t Row = 0;       // cursor in the player's own list
    int16_t Selected = 0;  // chosen shelf place 0..5
};

// The open shop, or null.
extern T_Store* Store;

// Does nothing while the shop is open; else opens it with a fade. The OK of
// the card-shop question.
void OpenStore();
// Removes the shop. No fade.
void CloseStore();

// The prices before the random part: buy (scaled by the price index) and
// sell, by card kind 1..12.
int32_t CardBuyBase(int32_t kind);
int32_t CardSellBase(int32_t kind);
