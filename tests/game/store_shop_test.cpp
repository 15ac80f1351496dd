#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "frame/global_data.h"
#include "frame/input.h"
#include "game/boxes/msg_box.h"
#include "game/pauses/wait_time.h"
#include "game/screens/store.h"
#include "platform/headless.h"
#include "platform/text_encoding.h"
#include "rules_fixture.h"

namespace {

// Seat 1 (Ann) visits the shop.
class CardShop : public rulestest::RulesTest {
protected:
    void TearDown() override {
        GData.MouseX = GData.MouseY = 0;
        ClearFrameInput();
        GData.LeftUp = GData.LeftDown = GData.LeftHeld = 0;
        RulesTest::TearDown();
    }

    static T_PlayerData& Ann() { return GameData.Players[0]; }

    static void Hand(std::initializer_list<int32_t> kinds) {
        std::fill(std::begin(Ann().Cards), std::end(Ann().Cards), 0);
        int slot = 0;
        for (const int32_t kind : kinds) {
            Ann().Cards[slot++] = kind;
        }
        Ann().CardCount = static_cast<uint8_t>(slot);
    }

    static T_Store& Open() {
        OpenStore();
        EXPECT_NE(Store, nullptr);
        return *Store;
    }

    // A click (press and release in one frame) at a screen point.
    static void ClickAt(int32_t x, int32_t y) {
        GData.MouseX = x;
        GData.MouseY = y;
        GData.LeftDown = 1;
        GData.LeftUp = 1;
        UI_Manage->Run();
        GData.LeftDown = GData.LeftUp = 0;
    }

    // A press and a release that both come between two frames (a touchpad
    // tap), through the window's event pump, then one frame.
    static void QuickClickFrame(int32_t x, int32_t y) {
        platform::HeadlessBackend& window = *platform::CurrentHeadless();
        window.QueueMouseMove(x, y);
        window.QueueMouseDown(platform::MouseButton::Left);
        window.QueueMouseUp(platform::MouseButton::Left);
        PumpFrameEvents();
        UI_Manage->Run();
        ClearFrameInput();
    }
};

TEST_F(CardShop, ShelfHoldsNoRedCasinoAndOnlyBuyPricesFollowThePriceIndex) {
    GameData.PriceIndex = 1.5f;
    for (int visit = 0; visit < 20; ++visit) {
        const T_Store shop;
        for (const int16_t kind : shop.Shelf) {
            EXPECT_GE(kind, 1);
            EXPECT_LE(kind, 11);
        }
        for (int kind = 1; kind <= kCardSlots; ++kind) {
            SCOPED_TRACE(kind);
            const int32_t buyBase = CardBuyBase(kind) * 3 / 2;
            EXPECT_GE(shop.BuyPrice[kind], buyBase);
            EXPECT_LT(shop.BuyPrice[kind], buyBase + 1000);
            EXPECT_GE(shop.SellPrice[kind], CardSellBase(kind));
            EXPECT_LT(shop.SellPrice[kind], CardSellBase(kind) + 1000);
        }
    }
    EXPECT_EQ(CardBuyBase(ckHibernate), 2000);
    EXPECT_EQ(CardSellBase(ckCasinoRed), 1000);
}

TEST_F(CardShop, BuyingNeedsCashAloneAndFewerThanEightCards) {
    struct Case {
        const char* what;
        int cards;
        int32_t cash, deposit;
        bool buys;
    };
    constexpr int32_t kPrice = 2345;
    const Case cases[] = {
        {"cash exactly the price", 0, kPrice, 0, true},
        {"seven cards", 7, 5000, 0, true},
        {"eight cards", 8, 5000, 0, false},
        {"cash one short, deposit plenty", 0, kPrice - 1, 99999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Hand({});
        for (int k = 0; k < c.cards; ++k) {
            Ann().Cards[k] = ckCasinoRed;
        }
        Ann().CardCount = static_cast<uint8_t>(c.cards);
        Ann().Cash = c.cash;
        Ann().Deposit = c.deposit;
        T_Store& shop = Open();
        shop.Shelf[2] = ckBuyLand;
        shop.BuyPrice[ckBuyLand] = kPrice;
        shop.Selected = 2;
        shop.Buy();

        EXPECT_EQ(Ann().CardCount, c.cards + (c.buys ? 1 : 0));
        EXPECT_EQ(Ann().Cards[0], c.buys ? ckBuyLand : (c.cards > 0 ? ckCasinoRed : 0)) << "hand sorted";
        EXPECT_EQ(Ann().Cash, c.cash - (c.buys ? kPrice : 0));
        EXPECT_EQ(Ann().Deposit, c.deposit);
        EXPECT_EQ(shop.Shelf[2], c.buys ? 0 : ckBuyLand);
        shop.Buy();  // a bought place stays empty
        EXPECT_EQ(Ann().CardCount, c.cards + (c.buys ? 1 : 0));
    }
}

TEST_F(CardShop, SellingPaysCashDirectlyKeepsTheListSortedAndTheCursorRow) {
    Hand({ckLimitDown, ckEqualWealth, ckCasinoWhite});
    Ann().Cash = 0;
    Ann().Deposit = -500;  // the money rule would settle this; the shop does not
    T_Store& shop = Open();
    shop.SellPrice[ckEqualWealth] = 1234;
    shop.Row = 1;
    shop.Sell();
    EXPECT_EQ(Ann().Cash, 1234);
    EXPECT_EQ(Ann().Deposit, -500);
    EXPECT_EQ(Ann().CardCount, 2);
    EXPECT_EQ(Ann().Cards[0], ckLimitDown);
    EXPECT_EQ(Ann().Cards[1], ckCasinoWhite);
    EXPECT_EQ(Ann().Cards[2], 0);
    EXPECT_EQ(shop.Row, 1);

    shop.Sell();  // the last card, then the cursor wraps to the first row
    shop.WrapRow();
    EXPECT_EQ(Ann().CardCount, 1);
    EXPECT_EQ(shop.Row, 0);

    Hand({});
    shop.Sell();
    EXPECT_EQ(Ann().CardCount, 0);
    EXPECT_EQ(Ann().Cash, 1234 + shop.SellPrice[ckCasinoWhite]);
}

TEST_F(CardShop, AFullHandCanBuyAgainAfterSellingOne) {
    Hand({1, 2, 3, 4, 5, 6, 7, 8});
    Ann().Cash = 50000;
    T_Store& shop = Open();
    shop.Shelf[0] = ckCasinoGreen;
    shop.Selected = 0;
    shop.Buy();
    EXPECT_EQ(Ann().CardCount, 8);
    shop.Row = 0;
    shop.Sell();
    shop.Buy();
    EXPECT_EQ(Ann().CardCount, 8);
    EXPECT_EQ(Ann().Cards[7], ckCasinoGreen);
}

TEST_F(CardShop, CursorWrapsFromTheFirstToTheLastCardAndBack) {
    Hand({1, 2, 3});
    T_Store& shop = Open();
    shop.Row = -1;  // UP on the first card
    shop.WrapRow();
    EXPECT_EQ(shop.Row, 2);
    shop.Row = 3;  // DOWN on the last card
    shop.WrapRow();
    EXPECT_EQ(shop.Row, 0);
}

TEST_F(CardShop, ButtonsOnScreenBuyPickARowSellAndLeaveWithoutEndingTheTurn) {
    Hand({ckDice, ckStay});
    Ann().Cash = 50000;
    T_Store& shop = Open();
    OpenStore();
    EXPECT_EQ(Stack().size(), 1u) << "one shop at a time";

    shop.Selected = 0;
    const int16_t offered = shop.Shelf[0];
    ClickAt(600, 345);  // buy
    EXPECT_EQ(Ann().CardCount, 3);
    EXPECT_EQ(shop.Shelf[0], 0);
    EXPECT_EQ(Ann().Cash, 50000 - shop.BuyPrice[offered]);

    ClickAt(100, 178 + 25 * 2);  // the third row of the own list
    EXPECT_EQ(shop.Row, 2);
    const int32_t cash = Ann().Cash;
    const int32_t sold = Ann().Cards[2];
    ClickAt(180, 410);  // sell
    EXPECT_EQ(Ann().CardCount, 2);
    EXPECT_EQ(Ann().Cash, cash + shop.SellPrice[sold]);

    ClickAt(50, 570);  // quit
    EXPECT_EQ(Store, nullptr);
    EXPECT_TRUE(Stack().empty()) << "the walk goes on: no end-of-turn pause";
}

// A quick click acts as a slower one would: it closes a box that waits for a
// click, and it picks the offer it lands on, so the buy button then buys
// that offer and not the one picked before.
TEST_F(CardShop, AQuickClickWithinOneFrameActsOnTheScreen) {
    const struct {
        const char* name;
        std::function<void(T_Store&)> clickAndCheck;
    } cases[] = {
        {"the click box closes",
         [](T_Store& shop) {
             ShowMsgBox(platform::Utf8ToBig5("現金不足!"), {});
             ASSERT_EQ(BoxTexts(), std::vector<std::string>{"現金不足!"});
             QuickClickFrame(5, 5);
             EXPECT_TRUE(BoxTexts().empty());
             EXPECT_EQ(Stack().back(), &shop);
         }},
        {"the offer clicked is picked and bought",
         [](T_Store& shop) {
             ASSERT_EQ(shop.Selected, 0);
             const int16_t offered = shop.Shelf[3];
             const PictureRecord* offer = shop.ShelfPics[offered];
             ASSERT_NE(offer, nullptr);
             QuickClickFrame(gametest::MiddleX(offer, 311 + 80 * 3), gametest::MiddleY(offer, 130));
             EXPECT_EQ(shop.Selected, 3);
             QuickClickFrame(600, 345);  // buy
             ASSERT_EQ(Ann().CardCount, 1);
             EXPECT_EQ(Ann().Cards[0], offered);
             EXPECT_EQ(shop.Shelf[3], 0);
             EXPECT_NE(shop.Shelf[0], 0) << "the offer picked before stays";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Hand({});
        Ann().Cash = 50000;
        c.clickAndCheck(Open());
        CloseStore();
    }
}

// The shelf stands wholly inside the picture: in the rows of the shelf cards
// the wall's right edge shows before the picture ends, and the last card
// stands clear of it. What the shop draws opaquely is what stays the same
// over a black and over a white backdrop.
TEST_F(CardShop, TheShelfStandsWhollyInsideThePicture) {
    T_Store& shop = Open();
    shop.Selected = 0;
    GameMain->PicTable[31] = nullptr;  // the backdrop: the test paints its own
    const int32_t w = GData.ScreenW;
    const auto drawnOver = [w](uint16_t backdrop) {
        std::fill_n(GData.BackBuffer, w * GData.ScreenH, backdrop);
        UI_Manage->Run();
        return std::vector<uint16_t>(GData.BackBuffer, GData.BackBuffer + w * GData.ScreenH);
    };
    constexpr int32_t kShelfTop = 130;
    constexpr int32_t kShelfBottom = 226;
    // The rightmost column in the shelf's rows where `differs` holds.
    const auto rightmost = [w](const std::function<bool(size_t)>& differs) {
        int32_t right = -1;
        for (int32_t y = kShelfTop; y < kShelfBottom; ++y) {
            for (int32_t x = w / 2; x < w; ++x) {
                if (differs(static_cast<size_t>(y * w + x))) {
                    right = std::max(right, x);
                }
            }
        }
        return right;
    };
    const std::vector<uint16_t> overBlack = drawnOver(0x0000);
    const std::vector<uint16_t> overWhite = drawnOver(0xFFFF);
    const int32_t wallRight = rightmost([&](size_t i) { return overBlack[i] == overWhite[i]; });
    EXPECT_GE(wallRight, w - 16) << "the wall reaches across the shelf";
    EXPECT_LE(wallRight, w - 4) << "the wall's right edge shows inside the picture";

    shop.Shelf[5] = 0;
    const std::vector<uint16_t> withoutLastCard = drawnOver(0x0000);
    const int32_t lastCardRight = rightmost([&](size_t i) { return overBlack[i] != withoutLastCard[i]; });
    EXPECT_GT(lastCardRight, w - 100) << "the last card is drawn";
    EXPECT_LE(lastCardRight, wallRight - 4) << "the last card stands clear of the wall's edge";
}

}  // namespace
