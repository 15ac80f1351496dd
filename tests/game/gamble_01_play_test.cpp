// Playing the slot machine: bets and what the cash allows, the start and
// cancel buttons, results and the jackpot, the payout, the lamp run's pace,
// the exit and the end after ten rounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "casino1_fixture.h"

namespace casino1_test {
namespace {

TEST_F(SlotMachineTest, BetsNeverExceedWhatTheCashCovers) {
    // A unit costs 10, so 25 covers two and the third click is refused. The limit applies to the
    // table as a whole, which is why slot 4 is refused as well.
    GameData.Players[0].Cash = 25;  // two units
    for (int click = 0; click < 3; ++click) {
        ClickSlot(0);
    }
    ClickSlot(4);
    EXPECT_EQ(Slot().Bets[0], 2);
    EXPECT_EQ(Slot().Bets[4], 0);
    EXPECT_EQ(GameData.Players[0].Cash, 25) << "nothing is taken before a result is confirmed";

    GameData.Players[0].Cash = -500;
    // The table is emptied so that the refusal comes from the cash alone and not from units
    // already lying there.
    Slot().Bets.fill(0);
    ClickSlot(1);
    EXPECT_EQ(Slot().Bets[1], 0) << "negative cash allows no bet";
}

TEST_F(SlotMachineTest, ASlotHoldsAtMostNinetyNineUnits) {
    // The usual cash of 5000 would cover 500 units, so it is the cap of 99 that stops this click.
    Slot().Bets[3] = 99;
    ClickSlot(3);
    EXPECT_EQ(Slot().Bets[3], 99);
}

TEST_F(SlotMachineTest, HoldingAButtonRepeatsTheBet) {
    const PicRef button = Slot().Pictures[T_Gamble_01::kBetButton];
    // The slots stand 64 pixels apart from x = 272, so this presses slot 2, ten pixels inside the
    // button picture's own offset.
    Press(272 + 64 * 2 + button->OwnX + 10, 80 + button->OwnY + 10);
    // The button is never released during these frames. One press alone would give one unit, so
    // more than five proves the repeat, without tying the test to its exact pace.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_GT(Slot().Bets[2], 5);
    EXPECT_EQ(Slot().Bets[1] + Slot().Bets[3], 0);
}

TEST_F(SlotMachineTest, StartOnAnEmptyTableRepeatsTheLastBetsWhenTheCashCoversThem) {
    ClickStart();
    EXPECT_EQ(Slot().BetTotal(), 0) << "the first round has no last bets";
    EXPECT_EQ(Slot().State, T_Gamble_01::kBetting);

    // 1 + 2 + 3 units cost 60. Repeating is all or nothing: with 59 no bet is laid at all, rather
    // than the five units that would fit.
    Slot().LastBets = {1, 0, 2, 0, 0, 0, 3};  // 6 units
    GameData.Players[0].Cash = 59;
    ClickStart();
    EXPECT_EQ(Slot().BetTotal(), 0) << "59 covers only five units";
    GameData.Players[0].Cash = 60;
    ClickStart();
    EXPECT_EQ(Slot().Bets, Slot().LastBets);
    EXPECT_EQ(Slot().State, T_Gamble_01::kBetting) << "repeating the bets does not spin";
}

TEST_F(SlotMachineTest, CancelClearsTheTableAndRefundsNothing) {
    ClickSlot(0);
    ClickSlot(6);
    // The stake is not taken until a result is confirmed, so clearing the table has nothing to
    // give back and the cash stays at 5000.
    ClickCancel();
    EXPECT_EQ(Slot().BetTotal(), 0);
    EXPECT_EQ(GameData.Players[0].Cash, 5000);
}

TEST_F(SlotMachineTest, StartWithBetsSpinsFromTheLampsCell) {
    ClickSlot(5);
    ClickStart();
    EXPECT_EQ(Slot().State, T_Gamble_01::kLampRunning);
    EXPECT_EQ(Slot().LightStart, 3);
    // The target is four full rounds of 16 cells plus the result's cell, 64 + 1 to 64 + 16. Taking
    // 64 off again gives the cell to look up.
    EXPECT_GE(Slot().Target, 65);
    EXPECT_LE(Slot().Target, 80);
    const auto& cells = SlotKindCells[Slot().Kind];
    // The search ends at the kind's own cell count, so entries of the row beyond it cannot pass as
    // a match.
    const auto end = cells.begin() + SlotKindCellCount[Slot().Kind];
    EXPECT_NE(std::find(cells.begin(), end, Slot().Target - 64), end) << "the target is a cell of the result's kind";
    EXPECT_EQ(Slot().LastBets[5], 1);
}

// A win is units x 10 x the slot's factor: three units on slot 6 give 3 x 10 x 5 = 150. A jackpot
// adds ten times its value whatever the units, 2002 giving 20020, and falls back to 100. A round
// without a win adds every unit on the table to the jackpot, so 7 x 9 = 63 turns 500 into 563;
// units lost beside a winning slot add nothing.
TEST_F(SlotMachineTest, ResultsPayTheirSlotAndFeedOrPayTheJackpot) {
    struct Case {
        const char* what;
        uint8_t kind, cell;
        std::array<uint8_t, kBetSlots> bets;
        int32_t jackpot;
        int32_t win, jackpotAfter;
        uint8_t allLamps;
    };
    const Case cases[] = {
        {"apple pays slot 6 five times", 1, 10, {0, 0, 0, 0, 2, 0, 3}, 500, 150, 500, 0},
        {"mushroom on 99 units", 2, 4, {0, 0, 0, 0, 0, 99, 0}, 500, 9900, 500, 0},
        {"bell pays slot 4", 3, 13, {0, 0, 0, 0, 4, 0, 0}, 500, 400, 500, 0},
        {"star pays slot 2", 5, 8, {0, 0, 1, 0, 0, 0, 0}, 500, 200, 500, 0},
        {"gem pays slot 1", 6, 12, {0, 1, 0, 0, 0, 0, 0}, 500, 300, 500, 0},
        {"crown below 2000 lights the lamps only", 4, 11, {0, 0, 0, 1, 0, 0, 0}, 1999, 400, 1999, 255},
        {"crown from 2000 pays the jackpot", 4, 11, {0, 0, 0, 2, 0, 0, 0}, 2000, 800 + 20000, 100, 255},
        {"seven pays the jackpot", 7, 3, {1, 0, 0, 0, 0, 0, 0}, 2002, 500 + 20020, 100, 255},
        {"a loss feeds the jackpot with units", 1, 14, {1, 1, 1, 1, 1, 0, 0}, 500, 0, 505, 0},
        {"seven without a bet on its slot is a loss", 7, 3, {0, 2, 0, 0, 0, 0, 2}, 2500, 0, 2504, 0},
        {"the witch's hat never pays", 8, 7, {9, 9, 9, 9, 9, 9, 9}, 500, 0, 563, 0},
    };
    for (const Case& c : cases) {
        GameData.Jackpot = c.jackpot;
        Slot().Bets = c.bets;
        Slot().Win = 0;
        StopOn(c.kind, c.cell);
        // Called directly, so that each case checks the settling alone, without the lamp run
        // before it.
        Slot().Settle();
        EXPECT_EQ(Slot().Win, c.win) << c.what;
        EXPECT_EQ(GameData.Jackpot, c.jackpotAfter) << c.what;
        EXPECT_EQ(Slot().AllLamps, c.allLamps) << c.what;
        EXPECT_EQ(Slot().State, T_Gamble_01::kShowingResult) << c.what;
        // One screen serves all cases, so the 255 left by a crown or a seven is cleared before the
        // next one.
        Slot().AllLamps = 0;
    }
}

TEST_F(SlotMachineTest, AReleaseConfirmsTheResultAndTakesTheStake) {
    GameData.Players[0].Cash = 1000;
    Slot().Bets = {0, 0, 0, 0, 0, 0, 7};
    StopOn(1, 16);
    Frame();  // settles: 7 x 10 x 5
    ASSERT_EQ(Slot().Win, 350);
    Frame();
    EXPECT_EQ(Slot().State, T_Gamble_01::kShowingResult) << "waits for the player";
    EXPECT_EQ(GameData.Players[0].Cash, 1000);

    // The release takes the stake, 7 x 10 = 70, and empties the table. The 350 won is not in the
    // cash yet; it follows during the payout.
    ClickAnywhere();
    EXPECT_EQ(Slot().State, T_Gamble_01::kPayingOut);
    EXPECT_EQ(GameData.Players[0].Cash, 1000 - 70);
    EXPECT_EQ(Slot().BetTotal(), 0);
    EXPECT_EQ(Slot().LastBets[6], 0) << "the start button set the last bets, not the result";
}

TEST_F(SlotMachineTest, TheWinIsCountedOutInFiftiesAndTheRemainder) {
    GameData.Players[0].Cash = 0;
    // 20820 is 416 steps of 50 and a remainder of 20, hence 417 steps with 20 as the last.
    Slot().Win = 20820;
    Slot().State = T_Gamble_01::kPayingOut;
    std::vector<int32_t> steps;
    // The bound of 1000 ends the loop if the win never runs down; the step count then fails the
    // test.
    for (int event = 0; event < 1000 && Slot().Win > 0; ++event) {
        const int32_t before = GameData.Players[0].Cash;
        // The tick flag is raised by hand so that each call pays one step without a frame having
        // to pass.
        zo_Get_Tick_Data()[6] = 1;
        Slot().PayOut();
        steps.push_back(GameData.Players[0].Cash - before);
    }
    // Clears the flag raised by hand before real frames run again.
    zo_Tick_Data_Clear();
    EXPECT_EQ(GameData.Players[0].Cash, 20820);
    ASSERT_EQ(steps.size(), 417u);
    EXPECT_EQ(steps.front(), 50);
    EXPECT_EQ(steps.back(), 20);

    Frame();
    EXPECT_EQ(Slot().State, T_Gamble_01::kBetting) << "the next round begins";
    EXPECT_NE(Round, nullptr) << "with its banner";
}

TEST_F(SlotMachineTest, TheLampSlowsDownOnlyAtTheStart) {
    // From cell 3 to cell 7 four times round: 68 steps, paced by tick 5.
    Slot().Bets[0] = 1;
    // The run is set up by hand instead of through the start button, because a drawn result would
    // make the number of steps vary.
    Slot().State = T_Gamble_01::kLampRunning;
    Slot().Kind = 8;
    Slot().Light = 3;
    Slot().LightStart = 3;
    Slot().Target = 7 + 64;
    Slot().StepCount = 0;
    SyncTickFlags();
    std::vector<int> stepTimes;  // in tick-5 events
    for (int event = 1; event <= 200 && Slot().State == T_Gamble_01::kLampRunning; ++event) {
        const uint8_t before = Slot().Light;
        Frame(50);
        if (Slot().Light != before) {
            stepTimes.push_back(event);
        }
    }
    ASSERT_EQ(stepTimes.size(), 68u);
    // Each entry is the wait before the step with that zero-based index, checked at both sides of
    // each change of pace. Four steps at 8, four at 4, four at 2 and 56 at 1 make 112 events, well
    // within the loop's 200.
    const struct {
        size_t step;
        int gap;
    } gaps[] = {{1, 8}, {3, 8}, {4, 4}, {7, 4}, {8, 2}, {11, 2}, {12, 1}, {67, 1}};
    EXPECT_EQ(stepTimes[0], 8);
    for (const auto& g : gaps) {
        EXPECT_EQ(stepTimes[g.step] - stepTimes[g.step - 1], g.gap) << "step " << g.step;
    }
    EXPECT_EQ(Slot().State, T_Gamble_01::kSettling);
    // Light is not wrapped while it runs: it ends on 71, which is cell 7 after four rounds of 16.
    EXPECT_EQ(Slot().Light, 71);
}

TEST_F(SlotMachineTest, TheExitShowsOnlyWhileNoBetLies) {
    ClickSlot(0);
    ClickQuit();
    EXPECT_EQ(Top(), Gamble_01) << "one unit on the table hides the exit";

    ClickCancel();
    ClickQuit();
    EXPECT_EQ(Gamble_01, nullptr);
    EXPECT_EQ(TurnBusy, 0xFF) << "the end-of-turn pause follows";
}

TEST_F(SlotMachineTest, LeavingDuringThePayoutPaysTheRestAtOnce) {
    GameData.Players[0].Cash = 100;
    Slot().Win = 1230;
    Slot().State = T_Gamble_01::kPayingOut;
    ClickQuit();
    EXPECT_EQ(Gamble_01, nullptr);
    EXPECT_EQ(GameData.Players[0].Cash, 1330);
}

TEST_F(SlotMachineTest, TheScreenClosesByItselfAfterTheTenthRound) {
    // The first frame opens banner 10. The next time between rounds, no banner opens and RoundNo
    // moves on to 12; the frame after that closes the screen.
    Slot().RoundNo = 10;
    Slot().State = T_Gamble_01::kBetweenRounds;
    Frame();
    ASSERT_NE(Round, nullptr);
    EXPECT_EQ(Round->RoundNo, 10);
    WaitForBanner();

    Slot().State = T_Gamble_01::kBetweenRounds;  // the tenth round is over
    Frame();
    EXPECT_EQ(Round, nullptr) << "no eleventh banner";
    ASSERT_NE(Gamble_01, nullptr);
    EXPECT_EQ(Slot().RoundNo, 12);
    Frame();
    EXPECT_EQ(Gamble_01, nullptr);
    EXPECT_EQ(TurnBusy, 0xFF);
}

TEST_F(SlotMachineTest, TheHelpButtonOpensTheSlotMachinesPage) {
    ClickPicture(GameMain->PicTable[117], 244, 0);
    Frame();
    ASSERT_NE(Help, nullptr);
    EXPECT_EQ(Help->Page, 1);
    EXPECT_EQ(Top(), Help);
}

}  // namespace
}  // namespace casino1_test
