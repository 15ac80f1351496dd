/*
 * Checks the controller's rules for money, turn order, card order and building sprites by writing
 * the global game state, making a call and reading the state back. The building test runs on the
 * mini board with a game started, since it needs a ground that has a sprite; the others need only
 * the engine and a controller. Cases in a loop share one controller and one game state, so each
 * case first sets the fields it depends on.
 */
#include <gtest/gtest.h>

#include "engine/vx.h"
#include "frame/ground_obj.h"
#include "game/record/game_state.h"
#include "game/record/record_limits.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"

namespace {

using gametest::EngineTest;
using gametest::MiniBoardTest;

using MoneyTest = EngineTest;

TEST_F(MoneyTest, AShortfallComesFromTheDepositAndADebtFromCash) {
    // A cash shortfall moves to the deposit, which may itself go negative: 100 - 300 leaves -200,
    // and 50 - 200 gives -150. A gain first pays off a negative deposit: 1000 against -500 leaves
    // 500 in cash. In the last case the sum is 1,100,000,000 - 500,000,000 = 600,000,000; cutting
    // cash to the bound first would give 500,000,000.
    struct Case {
        int32_t cash, deposit, amount;
        int32_t cashAfter, depositAfter;
    } cases[] = {
        {100, 500, -300, 0, 300},
        {0, -500, 1000, 500, 0},
        {0, -500, 200, -300, 0},
        {100, 50, -300, 0, -150},
        {kMoneyLimit - 600, 0, 1000, kMoneyLimit, 0},  // stops at the bound a record may hold
        {-kMoneyLimit, -kMoneyLimit, -1000, 0, -kMoneyLimit},
        // Full cash settling a deposit's debt: the payment is not cut before
        // the debt is settled.
        {kMoneyLimit, -500'000'000, 100'000'000, 600'000'000, 0},
    };
    T_VornMain& main = MakeController();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cash << " " << c.deposit << " " << c.amount);
        GameData.Players[1].Cash = c.cash;
        GameData.Players[1].Deposit = c.deposit;
        // AddMoney counts seats from 0, unlike CurPlayerNo, so 4 is the first index past the end.
        main.AddMoney(1, c.amount);
        EXPECT_EQ(GameData.Players[1].Cash, c.cashAfter);
        EXPECT_EQ(GameData.Players[1].Deposit, c.depositAfter);
    }
    main.AddMoney(4, 100);  // no such seat: nothing happens
    main.AddMoney(-1, 100);
    EXPECT_EQ(GameData.Players[0].Cash, 0);
}

TEST_F(MoneyTest, TheTurnPassesToTheNextSeatStillInTheGame) {
    // Seat numbers here run from 1 while the bankrupt flags are indexed from 0. In the first case
    // the search leaves seat 3, skips seat 4 because flag 3 is set, and wraps round to seat 1.
    struct Case {
        uint8_t seats, current;
        bool bankrupt[4];
        uint8_t next;
    } cases[] = {
        {4, 3, {false, false, false, true}, 1},
        {4, 4, {false, false, false, false}, 1},
        {3, 1, {false, true, false, false}, 3},
        {2, 1, {false, true, false, false}, 1},  // the others are all out: back to the current seat
        {4, 2, {true, true, true, true}, 2},     // nobody left: the search still ends
    };
    T_VornMain& main = MakeController();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.seats} << " seats, current " << int{c.current});
        GameData.PlayerCount = c.seats;
        GameData.CurPlayerNo = c.current;
        // All four flags are written even for smaller games, so none is left over from the case
        // before.
        for (int seat = 0; seat < 4; ++seat) {
            GameData.Status[seat].Bankrupt = c.bankrupt[seat] ? 1 : 0;
        }
        main.NextPlayer();
        EXPECT_EQ(GameData.NextPlayerNo, c.next);
    }
}

TEST_F(MoneyTest, CardsAreSortedWithTheEmptySlotsLast) {
    T_VornMain& main = MakeController();
    const int32_t cards[kCardSlots] = {0, 7, 0, 3, 3, 12, 0, 0, 0, 0, 0, 0};
    std::copy(std::begin(cards), std::end(cards), GameData.Players[2].Cards);
    // The count deliberately disagrees with the four cards held; ending at 4 shows that sorting
    // also recounts them. The two cards of kind 3 must both survive.
    GameData.Players[2].CardCount = 9;
    main.SortCards(2);
    const int32_t sorted[kCardSlots] = {3, 3, 7, 12, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(sorted), std::end(sorted), GameData.Players[2].Cards));
    EXPECT_EQ(GameData.Players[2].CardCount, 4);
}

using BuildingFrameTest = MiniBoardTest;

TEST_F(BuildingFrameTest, OwnerAndCodeChooseTheActionAndFrame) {
    T_VornMain& main = MakeController();
    main.StartGame(0);
    // The record is looked up once and read again after each call, so the checks see changes made
    // in place.
    const LAN2Record* sprite = zo_Get_LAN2_Man_Data_By_Number(Ground_Manage->GetGround(kEmptyIndex)->Lan2No);
    ASSERT_NE(sprite, nullptr);
    // Owner and code each select the value one higher: owner 2 gives action 3, code 5 gives frame
    // 6. A -1 leaves its half as it was, so the later checks rely on what the earlier calls set.
    main.SetBuildingFrame(kEmptyIndex, 2, 5);
    EXPECT_EQ(sprite->Action, 3);
    EXPECT_EQ(sprite->Frame, 6);
    main.SetBuildingFrame(kEmptyIndex, -1, 1);
    EXPECT_EQ(sprite->Action, 3);
    EXPECT_EQ(sprite->Frame, 2);
    main.SetBuildingFrame(kEmptyIndex, 4, -1);
    EXPECT_EQ(sprite->Action, 5);
    EXPECT_EQ(sprite->Frame, 2);
    // Nothing is compared afterwards; the test passes if the call returns normally.
    main.SetBuildingFrame(999, 1, 1);  // no sprite there: nothing to do
}

}  // namespace
