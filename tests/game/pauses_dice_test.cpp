// The dice pause over a started four-seat board, and a person's roll.

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "boxes_fixture.h"
#include "engine/board_state.h"
#include "frame/random.h"
#include "frame/vx_map.h"
#include "game/pauses/dice_place.h"
#include "game/pauses/dice_wait_time.h"
#include "game/pauses/move_steps.h"

namespace boxes_test {
namespace {

// Where an effect stands relative to the figure, and which one it is.
using Die = std::tuple<std::string, int32_t, int32_t>;

class DicePauseTest : public ScreenTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gametest::PrepareNewGame(
            {.seats = {{0, false}, {1, false}, {2, true}, {3, true}}});
        MakeController().StartGame(0);
        StartScreens();
    }

    // The map effects placed since the last call, relative to the figure of
    // the seat.
    std::vector<Die> NewDice(int seat) {
        const ManRecord* man = GetManData(GetLanManData(GameData.Players[seat].LanMan)->ManNumber);
        std::vector<Die> dice;
        for (const auto& [number, instance] : vx::board::Board().instances) {
            if (number <= lastInstance_) {
                continue;
            }
            lastInstance_ = std::max(lastInstance_, number);
            const vx::board::LibAni* ani = vx::board::FindLibAni(instance->libNumber);
            dice.emplace_back(ani->record.Name, instance->x - man->X, instance->y - man->Y);
        }
        std::sort(dice.begin(), dice.end());
        return dice;
    }

    void ForgetDice() { NewDice(0); }

    int32_t lastInstance_ = 0;
};

TEST_F(DicePauseTest, StepsStandAsDiceOverTheFigure) {
    const Die lowSix{"effect0006.Ani", 0, -8};
    const auto beside = [](int n) { return Die{"effect000" + std::to_string(n) + ".Ani", 32, 17}; };
    struct Case {
        int16_t steps;
        std::vector<Die> dice;
    };
    const std::vector<Case> cases{
        {0, {}},  // a cancelled roll
        {1, {beside(1)}},
        {5, {beside(5)}},
        {6, {lowSix}},
        {7, {beside(1), lowSix}},
        {12, {lowSix, beside(6)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        std::vector<Die> want = c.dice;
        std::sort(want.begin(), want.end());
        ForgetDice();
        GameData.Moves[2].Steps = c.steps;
        StartDiceWaitTime(2, 6, {});
        EXPECT_EQ(NewDice(2), want);
        EXPECT_EQ(TurnBusy, 0xFF);
        Frames(5);
        EXPECT_NE(Top(), floor_);
        Frame();
        EXPECT_EQ(Top(), floor_);
        EXPECT_EQ(TurnBusy, 0);
    }
}

TEST_F(DicePauseTest, FigureUnknownToTheEngineGetsNoDiceButThePauseRuns) {
    ForgetDice();
    GameData.Players[1].LanMan = 9999;
    GameData.Moves[1].Steps = 8;
    StartDiceWaitTime(1, 6, {});
    ForgetDice();
    EXPECT_EQ(lastInstance_, 0);
    EXPECT_EQ(TurnBusy, 0xFF);
    Frames(6);
    EXPECT_EQ(Top(), floor_);
    EXPECT_EQ(TurnBusy, 0);
}

// The dice move as a pair, as little as brings both into the board's band
// and off the labels: up over the labels first, else under the feet.
TEST(DicePlace, MovesThePairJustClearOfTheHudAndTheLabels) {
    // A figure with its foot at (400, y): a six above it and a die beside.
    const auto pair = [](int32_t footY) {
        return std::vector<ScreenBox>{DieBoxAt(400, footY - 8), DieBoxAt(432, footY + 17)};
    };
    const ScreenBox band{0, 60, 800, 450};
    struct Case {
        const char* what;
        int32_t footY;
        std::vector<ScreenBox> labels;
        std::vector<ScreenBox> dice;
        DiceShift want;
    };
    const std::vector<Case> cases{
        {"room over the head", 300, {}, pair(300), {0, 0}},
        // A label 72 over the feet covers the die beside the figure, whose
        // box ends 48 over them.
        {"a label in the way", 300, {{380, 228, 500, 242}}, pair(300), {0, -20}},
        {"the top bar in the way", 150, {}, pair(150), {0, 150 + 8 - (150 - 141)}},
        {"at the screen's left side", 300, {}, {DieBoxAt(20, 292)}, {34, 0}},
        {"no room at all", 300, {{0, 0, 800, 600}}, pair(300), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DiceShift got = PlaceDice(c.dice, c.footY, {band, c.labels});
        EXPECT_EQ(got.X, c.want.X);
        EXPECT_EQ(got.Y, c.want.Y);
    }
}

class RollTest : public DicePauseTest {
protected:
    void SetUp() override {
        DicePauseTest::SetUp();
        GameData.CurPlayerNo = 2;
        GameData.NextPlayerNo = 2;
        // The board's HUD offers the roll every frame while the turn
        // machine waits for it.
        floor_->EachFrame = [] {
            WaitDice = 255;
            DoMoveSteps();
        };
    }
};

TEST_F(RollTest, ClickRollsFromTheGeneratorPlusTheTickCount) {
    struct Case {
        uint32_t seed;
        uint32_t tickMod12;  // of the millisecond tick count at the click
        int16_t steps;
    };
    // Random(1000) gives 0 from seed 0, 794 from 0x12345678, 875 from 0x9abcdef0.
    for (const Case& c : {Case{0, 0, 1}, Case{0, 8, 9}, Case{0x12345678, 8, 11},
                          Case{0x12345678, 9, 12}, Case{0x9abcdef0, 7, 7}}) {
        SCOPED_TRACE(c.steps);
        StartScreens();
        floor_->EachFrame = [] {
            WaitDice = 255;
            DoMoveSteps();
        };
        GameData.NextPlayerNo = 2;
        Frames(3);
        EXPECT_EQ(Top(), floor_) << "no roll without a click";

        RandSeed = c.seed;
        const uint32_t clickTick = platform::GetTickCount() + kFrameMs;
        Headless().AdvanceClock((c.tickMod12 + 12 - clickTick % 12) % 12);
        Headless().QueueClick(400, 300);
        Frame();
        EXPECT_EQ(GameData.Moves[1].Steps, c.steps);
        EXPECT_EQ(LeftUpAfterRun, 0) << "the click is used up";
        EXPECT_EQ(GameData.NextPlayerNo, 3);
        EXPECT_EQ(WaitDice, 0);
        EXPECT_EQ(TurnBusy, 0xFF);
        EXPECT_NE(dynamic_cast<T_DiceWaitTime*>(Top()), nullptr);
    }
}

TEST_F(RollTest, StayCardEatsTheRollButTheTurnGoesOn) {
    GameData.Status[1].StayCard = 1;
    Headless().QueueClick(400, 300);
    ForgetDice();
    Frame();
    EXPECT_EQ(GameData.Moves[1].Steps, 0);
    EXPECT_EQ(GameData.Status[1].StayCard, 0);
    EXPECT_EQ(GameData.NextPlayerNo, 3);
    EXPECT_TRUE(NewDice(1).empty());
    ASSERT_NE(dynamic_cast<T_DiceWaitTime*>(Top()), nullptr);
    Frames(6);
    EXPECT_EQ(Top(), floor_);
}

TEST_F(RollTest, NothingHappensWhileNoRollIsAwaited) {
    floor_->EachFrame = [] {
        WaitDice = 0;
        DoMoveSteps();
    };
    Headless().QueueClick(400, 300);
    Frame();
    EXPECT_EQ(LeftUpAfterRun, 1);
    EXPECT_EQ(GameData.Moves[1].Steps, 0);
    EXPECT_EQ(GameData.NextPlayerNo, 2);
    EXPECT_EQ(Top(), floor_);
}

}  // namespace
}  // namespace boxes_test
