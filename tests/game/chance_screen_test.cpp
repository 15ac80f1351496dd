/*
 * Drives the card screen from opening to closing under a clock the test sets itself. The clock's
 * milliseconds pick the card, then a click or the end of the count-down applies it, closes the
 * screen and leaves the end-of-turn pause on the stack. The variant opened by a player's card
 * deals from a shorter list and adds no pause. ChanceDestiny points to the open screen and is null
 * once it has closed, so the tests read it to follow the progress.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "game/screens/chance_destiny.h"
#include "platform/headless.h"
#include "rules_fixture.h"

namespace {

constexpr int kCountDownFlag = 8;

class ChanceScreen : public rulestest::RulesTest {
protected:
    // The tick flags are global, so a flag left set would make the count-down run in later tests.
    void TearDown() override {
        zo_Get_Tick_Data()[kCountDownFlag] = 0;
        RulesTest::TearDown();
    }

    static void SetClock(uint32_t ms) {
        platform::HeadlessBackend* headless = platform::CurrentHeadless();
        // An ASSERT in a helper leaves only the helper; the calling test goes on after the failure
        // is recorded.
        ASSERT_NE(headless, nullptr);
        headless->SetClock(ms);
    }

    static void ClickOnce() {
        // The release is visible for a single Run, so the click can't also reach whatever opens
        // after the card closes.
        GData.LeftUp = 1;
        UI_Manage->Run();
        GData.LeftUp = 0;
    }
};

TEST_F(ChanceScreen, TheSquareDecidesChanceOrDestinyAndTheClockDecidesTheCard) {
    GameData.CurPlayerNo = 3;
    for (uint32_t ms = 1000; ms < 1010; ++ms) {
        for (const uint8_t kind : {1, 2}) {
            SetClock(ms);
            OpenChanceDestiny(kind, 60, {});
            ASSERT_NE(ChanceDestiny, nullptr);
            // At 1003 ms the remainder is 3, giving chance card 4 for kind 1 and destiny card 14
            // for kind 2.
            EXPECT_EQ(ChanceDestiny->Card, ms % 10 + (kind == 1 ? 1 : 11));
            EXPECT_EQ(ChanceDestiny->Target, 3);
            EXPECT_EQ(ChanceDestiny->ForCard, 0);
            UI_Manage->Clear();
        }
    }
}

TEST_F(ChanceScreen, AClickAppliesTheCardAndEndsTheTurnAboveItsNotice) {
    GameData.Lands[1].Owner = 1;
    GameData.Lands[1].Level = 2;
    SetClock(9);  // chance card 10: one floor goes
    OpenChanceDestiny(1, 60, {});
    ASSERT_NE(ChanceDestiny, nullptr);
    ASSERT_EQ(ChanceDestiny->Card, 10);
    OpenChanceDestiny(2, 60, {});  // a second card while one is shown is dropped
    EXPECT_EQ(OnStack<T_ChanceDestiny>().size(), 1u);

    ClickOnce();
    EXPECT_EQ(ChanceDestiny, nullptr);
    EXPECT_EQ(GameData.Lands[1].Level, 1);
    // Newest first: the end-of-turn pause runs before the notice shows.
    const std::vector<T_UI_Obj*> stack = Stack();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_NE(dynamic_cast<T_WaitTime*>(stack[0]), nullptr);
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{6});
    EXPECT_NE(dynamic_cast<T_MsgBoxBase*>(stack[1]), nullptr);
}

TEST_F(ChanceScreen, WithoutAClickTheCardWaitsItsCountDownOfTickPeriods) {
    SetClock(19);  // destiny card 20: the lottery
    OpenChanceDestiny(2, 60, {});
    ASSERT_EQ(ChanceDestiny->Card, 20);
    const int32_t cash = GameData.Players[0].Cash;
    UI_Manage->Run();  // frames without the tick flag do not count
    zo_Get_Tick_Data()[kCountDownFlag] = 1;
    // The loop runs 59 counted periods, after which the card must still be open; the Run after the
    // loop is the 60th and applies it.
    for (int period = 1; period < 60; ++period) {
        UI_Manage->Run();
    }
    ASSERT_NE(ChanceDestiny, nullptr);
    EXPECT_EQ(GameData.Players[0].Cash, cash);
    UI_Manage->Run();
    EXPECT_EQ(ChanceDestiny, nullptr);
    EXPECT_EQ(GameData.Players[0].Cash, cash + 5000);
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{6});
}

TEST_F(ChanceScreen, TheFrameUpCardDealsOnlyDisastersAndLeavesTheTurnAlone) {
    std::set<int> dealt;
    // Seven clock values in a row must yield seven different cards, because the set drops repeats
    // and is compared with seven entries.
    for (uint32_t ms = 0; ms < 7; ++ms) {
        SetClock(ms);
        OpenChanceDestinyForCard(2, 80, {});
        ASSERT_NE(ChanceDestiny, nullptr);
        EXPECT_EQ(ChanceDestiny->Target, 2);
        EXPECT_EQ(ChanceDestiny->ForCard, 255);
        dealt.insert(ChanceDestiny->Card);
        UI_Manage->Clear();
    }
    EXPECT_EQ(dealt, (std::set<int>{1, 6, 8, 9, 10, 11, 17}));

    SetClock(3);  // card 9: tea for 2000
    OpenChanceDestinyForCard(2, 80, {});
    // Target 2 is a seat number, so its money is at index 1.
    const int32_t cash = GameData.Players[1].Cash;
    ClickOnce();
    EXPECT_EQ(GameData.Players[1].Cash, cash - 2000);
    EXPECT_TRUE(Stack().empty()) << "no pause: the turn has passed already";

    // Nobody to deal to.
    GameData.PlayerCount = 2;
    // With two players in the game, 0 is below the first seat, 3 is just past the last one and 5
    // is further out.
    for (const int32_t seat : {0, 3, 5}) {
        OpenChanceDestinyForCard(seat, 80, {});
    }
    EXPECT_EQ(ChanceDestiny, nullptr);
}

}  // namespace
