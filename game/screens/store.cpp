/*
 * Runs the card shop for the current seat. The constructor rolls the six shelf places and one buy
 * and one sell price per card kind, and these stay fixed while the screen lives. Each frame Run
 * sorts the hand, draws the shop and handles its buttons in between, so picking an offer, buying,
 * moving the cursor and selling happen in a set order. Buy and Sell work on the seat's record in
 * GameData directly, guided by Selected for the shelf and Row for the hand.
 */
#include "game/rules/rules_basics.h"
#include "game/screens/store.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/random.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "frame/vx_graphics.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/rules/item_cards.h"
#include "game/screens/game_play.h"
#include "game/screens/screen_pictures.h"

T_Store* Store = nullptr;

namespace {

// Everything is drawn and tested at this offset; the pictures carry their
// places as their own positions.
constexpr int32_t kX = 288;
constexpr int32_t kY = 64;
constexpr int32_t kShelfX = 311;
constexpr int32_t kShelfY = 130;
constexpr int32_t kShelfPitch = 80;
constexpr int32_t kRowPitch = 25;
constexpr int32_t kListX = 40;
constexpr int32_t kListY = 174;
constexpr int32_t kListPriceX = 156;
constexpr int32_t kListPriceY = 178;
// A row takes a press in x 30..228, from its price's y for 23 pixels.
constexpr int32_t kRowLeft = 30;
constexpr int32_t kRowRight = 229;
constexpr int32_t kRowHeight = 23;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kBlack = 0;
constexpr int kShelfKinds = 11;  // the red casino card is never offered
constexpr int32_t kRandomPart = 1000;

struct CardPrices {
    int32_t buy;
    int32_t sell;
};
// Indexed by kind - 1: the fourth entry is kind 4, bought from a base of 2000 and sold from a base
// of 600.
constexpr CardPrices kBasePrices[kCardSlots] = {
    {1000, 300}, {1000, 300}, {1000, 300}, {2000, 600}, {2000, 1000}, {2000, 300},
    {1500, 500}, {2000, 500}, {500, 300},  {500, 300},  {500, 600},   {1000, 1000},
};

// Guards the tables that are indexed by kind. A shelf place of 0, already bought, fails here and
// is skipped.
bool IsCardKind(int32_t kind) { return kind >= 1 && kind <= kCardSlots; }

// base x price index, truncated; kept inside 32 bits whatever the record holds.
int32_t Scaled(int32_t base, float priceIndex) {
    // For example, base 2000 at index 1.25 gives 2500; a fraction is cut off toward zero.
    const double product = std::trunc(static_cast<double>(base) * static_cast<double>(priceIndex));
    // The limit stays 1000 below the largest 32-bit value, which leaves room for the random part
    // the constructor adds.
    constexpr double kMost = std::numeric_limits<int32_t>::max() - kRandomPart;
    // Written as a negation so that a NaN, which fails every comparison, is caught here too and
    // never reaches the cast to an integer.
    if (!(product > -kMost)) {
        return static_cast<int32_t>(-kMost);
    }
    return static_cast<int32_t>(product < kMost ? product : kMost);
}

void DrawNumberText(int32_t value, int32_t x, int32_t y, int32_t colour) {
    if (TextObj != nullptr) {
        TextObj->ShowText18(std::to_string(value), x, y, colour);
    }
}

}  // namespace

int32_t CardBuyBase(int32_t kind) { return IsCardKind(kind) ? kBasePrices[kind - 1].buy : 0; }
int32_t CardSellBase(int32_t kind) { return IsCardKind(kind) ? kBasePrices[kind - 1].sell : 0; }

T_Store::T_Store() {
    // One picture stands for both packages: when it is already known, neither is loaded again.
    if (ScreenPicture("商店_01.TGA") == nullptr) {
        LoadAniToUI("data\\Ani\\Store.Ani");
        LoadAniToUI("data\\Ani\\ToolCard.Ani");
    }
    BackgroundPic = ScreenPicture("商店_01.TGA");
    PanelPic = ScreenPicture("商店_02.TGA");
    UpPic = ScreenPicture("商店_UP.TGA");
    DownPic = ScreenPicture("商店_down.TGA");
    BuyPressedPic = ScreenPicture("商店_buy_01.TGA");
    BuyLitPic = ScreenPicture("商店_buy_02.TGA");
    CursorPic = ScreenPicture("商店_select_point.TGA");
    SellPressedPic = ScreenPicture("商店_sell_01.TGA");
    SellLitPic = ScreenPicture("商店_sell_02.TGA");
    FramePic = ScreenPicture("商店_card_00.TGA");
    for (int kind = 1; kind <= kCardSlots; ++kind) {
        ShelfPics[kind] = ScreenPicture(std::string(CardName(kind)) + ".TGA");
        LabelPics[kind] = ScreenPicture("商店_" + std::string(CardName(kind)) + ".TGA");
    }
    // Every draw adds the tick count to the generator's number.
    for (int16_t& kind : Shelf) {
        // The + 1 moves the draw past 0, which means an empty place. Each place is drawn on its
        // own, so a kind can appear more than once.
        kind = static_cast<int16_t>(RandomPlusTick(kShelfKinds, kShelfKinds) + 1);
    }
    for (int kind = 1; kind <= kCardSlots; ++kind) {
        // Prices belong to the kind, not to the place, so two equal cards on the shelf cost the
        // same. Kind 4 at index 1.5 costs 3000 plus its random part.
        BuyPrice[kind] = RandomPlusTick(100000, kRandomPart) + Scaled(CardBuyBase(kind), GameData.PriceIndex);
    }
    for (int kind = 1; kind <= kCardSlots; ++kind) {
        // The price index has no part in the sell price: kind 4 brings 600 plus its random part at
        // any index.
        SellPrice[kind] = RandomPlusTick(100000, kRandomPart) + CardSellBase(kind);
    }
}

T_Store::~T_Store() {
    // Only the object the global points at may clear it; another instance going away leaves the
    // open shop known.
    if (Store == this) {
        Store = nullptr;
    }
}

void T_Store::Buy() {
    const int p = CurrentSeatIndex();
    const int32_t kind = Shelf[static_cast<size_t>(Selected)];
    if (p < 0 || !IsCardKind(kind)) {
        return;
    }
    T_PlayerData& player = GameData.Players[p];
    // Cash equal to the price is enough, and a hand of seven can still take its eighth card.
    if (player.CardCount >= kMostCardsInHand || player.Cash < BuyPrice[kind]) {
        return;
    }
    player.Cards[player.CardCount] = kind;
    ++player.CardCount;
    // The emptied place stops a second purchase of the same card and takes it off the shelf from
    // the next frame on.
    Shelf[static_cast<size_t>(Selected)] = 0;
    GameMain->AddMoney(static_cast<int16_t>(p), -BuyPrice[kind]);
    GameMain->SortCards(static_cast<int16_t>(p));
}

void T_Store::Sell() {
    const int p = CurrentSeatIndex();
    if (p < 0) {
        return;
    }
    T_PlayerData& player = GameData.Players[p];
    const int count = player.CardCount;
    // Row is checked against the present count because the cursor can be out of date after the
    // hand has shrunk.
    if (count <= 0 || count > kCardSlots || Row < 0 || Row >= count) {
        return;
    }
    const int32_t kind = player.Cards[Row];
    if (IsCardKind(kind)) {
        // The shop pays into cash directly, not through the money rule.
        player.Cash = ClampedSum(player.Cash, SellPrice[kind]);
    }
    // The last card fills the gap, so the hand stays without holes: selling row 1 of A, B, C, D
    // leaves A, D, C, which SortCards then puts in order. When the last row is sold, the copy goes
    // onto itself and the place is cleared.
    player.Cards[Row] = player.Cards[count - 1];
    player.Cards[count - 1] = 0;
    --player.CardCount;
    GameMain->SortCards(static_cast<int16_t>(p));
}

void T_Store::WrapRow() {
    const int p = CurrentSeatIndex();
    const int count = p >= 0 ? GameData.Players[p].CardCount : 0;
    // With three cards, Row -1 becomes 2 and Row 3 becomes 0.
    if (Row < 0) {
        Row = static_cast<int16_t>(count - 1);
    }
    if (Row >= count) {
        Row = 0;
    }
}

void T_Store::Run() {
    if (QuitFlag != 0) {
        return;
    }
    const int p = CurrentSeatIndex();
    if (p < 0) {
        CloseStore();  // frees this screen
        return;
    }
    // Sorting comes before any use of the hand, so that the row drawn, the row pressed and the row
    // sold are the same card.
    GameMain->SortCards(static_cast<int16_t>(p));
    // A reference, not a copy: a card bought further down already shows in this frame's list.
    const T_PlayerData& player = GameData.Players[p];

    GameMain->DrawBackground();
    if (GamePlay != nullptr) {
        GamePlay->DrawMoneyAndFace();
    }
    GameMain->DrawPic(BackgroundPic, kX, kY, 0, 0);
    GameMain->DrawPic(PanelPic, kX, kY, 0, 0);

    for (int i = 0; i < kShelfSize; ++i) {
        const int32_t kind = Shelf[static_cast<size_t>(i)];
        if (!IsCardKind(kind)) {
            continue;
        }
        // Pressing an offer picks it; so does a click whose press and release
        // this frame saw together, which reads as a click, not as held.
        const uint8_t pressed =
            GameMain->HiliteButton(ShelfPics[kind], ShelfPics[kind], kShelfX + kShelfPitch * i, kShelfY);
        if (pressed == kButtonHeld || pressed == kButtonClicked) {
            Selected = static_cast<int16_t>(i);
        }
    }
    GameMain->DrawPic(FramePic, kX + kShelfPitch * Selected, kY, 0, 0);

    // Read after the presses above, so a newly picked offer shows its price at once. After a
    // purchase the place holds 0, and label, price, help and buy button stay away until another
    // offer is picked.
    const int32_t chosen = Shelf[static_cast<size_t>(Selected)];
    if (IsCardKind(chosen)) {
        GameMain->DrawPic(LabelPics[chosen], 330, 334, 0, 0);
        DrawNumberText(BuyPrice[chosen], 465, 336, kWhite);
        if (TextObj != nullptr) {
            TextObj->ShowText18(CardHelpText()[chosen - 1], 330, 370, kWhite);
        }
        if (GameMain->PicButton(BuyLitPic, BuyPressedPic, kX, kY) == kButtonClicked) {
            Buy();
        }
    }

    // The arrows may push Row one past either end; WrapRow below brings it back before the cursor
    // is drawn.
    if (GameMain->PicButton(UpPic, nullptr, kX, kY) == kButtonClicked) {
        --Row;
    }
    if (GameMain->PicButton(DownPic, nullptr, kX, kY) == kButtonClicked) {
        ++Row;
    }
    for (int j = 0; j < player.CardCount; ++j) {
        const int32_t top = kListPriceY + kRowPitch * j;
        if (GData.MouseX >= kRowLeft && GData.MouseX < kRowRight && GData.MouseY >= top &&
            GData.MouseY < top + kRowHeight && GData.LeftDown != 0) {
            Row = static_cast<int16_t>(j);
        }
    }
    // Has to follow the arrows, the row presses and a possible purchase, as each can change Row or
    // the number of cards.
    WrapRow();
    GameMain->DrawPic(CursorPic, kX, kY + kRowPitch * Row, 0, 0);

    for (int j = 0; j < player.CardCount; ++j) {
        const int32_t kind = player.Cards[j];
        if (!IsCardKind(kind)) {
            continue;
        }
        GameMain->DrawPic(LabelPics[kind], kListX, kListY + kRowPitch * j, 0, 0);
        DrawNumberText(SellPrice[kind], kListPriceX, kListPriceY + kRowPitch * j, kBlack);
    }

    // Handled after the list is drawn, so a sold card is still visible in this frame and gone in
    // the next.
    if (GameMain->PicButton(SellLitPic, SellPressedPic, kX, kY) == kButtonClicked) {
        Sell();
    }
    if (GameMain->QuitButton(0, 544) == kButtonClicked) {
        CloseStore();  // frees this screen
    }
}

void OpenStore() {
    if (Store != nullptr || UI_Manage == nullptr) {
        return;
    }
    AddScreen(Store, std::make_unique<T_Store>());
    FadeToTopScreen();
}

void CloseStore() {
    RemoveScreen(Store);
}
