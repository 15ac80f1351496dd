#include <gtest/gtest.h>

#include <functional>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/vx_map.h"
#include "game/boxes/msg_box2.h"
#include "game/pauses/dice_wait_time.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/headless.h"

namespace {

// A person's whole turn on the built first board, frame by frame as the
// program runs it: seat 1 a person, seat 2 the computer.
class PersonTurn : public gametest::BuiltBoardTest {
protected:
    void SetUp() override {
        BuiltBoardTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Every land an empty ordinary plot: whatever the roll, the walk ends
        // with the offer of a plot.
        for (int k = 0; k < GameData.LandCount; ++k) {
            T_LandData& land = GameData.Lands[k];
            land.LandType = ltLot;
            land.Owner = 0;
            land.Level = 0;
            land.Price = 1000;
        }
        InstallScreenLinks();
        OpenGamePlay();
        ASSERT_NE(GamePlay, nullptr);
    }

    void TearDown() override {
        GamePlayLinks = {};
        WaitDice = 0;
        BuiltBoardTest::TearDown();
    }

    static void Frame() {
        platform::CurrentHeadless()->AdvanceClock(20);
        zo_Make_Tick_Data();
        GameMain->RunFrame();
        zo_Tick_Data_Clear();
    }

    // Runs frames until `done` holds; false when it never does.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    static T_UI_Obj* Top() { return gametest::TopScreenObject(); }

    static void ClickAt(int32_t x, int32_t y) {
        GData.MouseX = x;
        GData.MouseY = y;
        GData.LeftUp = 1;
    }
};

TEST_F(PersonTurn, DiceWalkBuyAndTheNextSeat) {
    ASSERT_TRUE(RunUntil([] { return WaitDice == 255; })) << "the person is asked to roll";
    const int32_t cashBefore = GameData.Players[0].Cash;

    ClickAt(400, 250);  // anywhere off the HUD buttons
    Frame();
    const int16_t steps = GameData.Moves[0].Steps;
    ASSERT_GE(steps, 1);
    ASSERT_LE(steps, 12);
    EXPECT_EQ(GameData.NextPlayerNo, 2);
    EXPECT_EQ(WaitDice, 0);
    EXPECT_NE(dynamic_cast<T_DiceWaitTime*>(Top()), nullptr);

    auto* question = static_cast<T_MsgBox2*>(nullptr);
    ASSERT_TRUE(RunUntil([&] { return (question = dynamic_cast<T_MsgBox2*>(Top())) != nullptr; }))
        << "the walk ends with the offer of the plot";
    const int tile = GameData.Moves[0].Tile;
    EXPECT_EQ(tile, steps % GameData.LandCount);
    EXPECT_EQ(GameData.Moves[0].Steps, 0);
    EXPECT_EQ(PendingBuyer, 1);
    const FigureRecord* figure = GetLanManData(GameData.Players[0].LanMan);
    ASSERT_NE(figure, nullptr);
    const ManRecord* man = GetManData(figure->ManNumber);
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->X, GameData.Lands[tile].TargetX);
    EXPECT_EQ(man->Y, GameData.Lands[tile].TargetY);

    // OK sits at (224, 272) inside the tall box.
    const PictureRecord* ok = question->OkLitPic;
    ASSERT_NE(ok, nullptr);
    ClickAt(gametest::MiddleX(ok, question->X + 224), gametest::MiddleY(ok, question->Y + 272));
    Frame();
    EXPECT_EQ(GameData.Lands[tile].Owner, 1);
    EXPECT_EQ(GameData.Players[0].Cash, cashBefore - 1000);
    EXPECT_EQ(GameData.Players[0].LandsOwned, 1);
    EXPECT_EQ(PendingBuyer, 0);
    auto* pause = dynamic_cast<T_WaitTime*>(Top());
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->Ticks, 12);
    EXPECT_EQ(GameData.CurPlayerNo, 1);

    ASSERT_TRUE(RunUntil([] { return GameData.CurPlayerNo == 2; })) << "the pause hands the turn on";
    EXPECT_EQ(GameData.TurnCount, 1u);
    EXPECT_EQ(TurnBusy, 0);
    EXPECT_EQ(Top(), GamePlay);

    // The computer rolls on its own, once the notice of the card it used as
    // its turn began has gone.
    ASSERT_TRUE(RunUntil([] { return GameData.Moves[1].Steps >= 1; }));
    EXPECT_EQ(GameData.NextPlayerNo, 1);
    EXPECT_EQ(WaitDice, 0);
}

// A stay card on the person's own seat cancels the roll: the figure stays and
// arrives again where it stands. The dice must not be offered a second time
// meanwhile, or a click while the dice pause runs out would roll again.
TEST_F(PersonTurn, StayCardCancelsTheRollWithoutOfferingTheDiceAgain) {
    ASSERT_TRUE(RunUntil([] { return WaitDice == 255; }));
    GameData.Status[0].StayCard = 1;
    const int tile = GameData.Moves[0].Tile;

    ClickAt(400, 250);
    Frame();
    EXPECT_EQ(GameData.Moves[0].Steps, 0);
    EXPECT_EQ(GameData.Status[0].StayCard, 0);
    EXPECT_EQ(GameData.NextPlayerNo, 2);
    EXPECT_EQ(WaitDice, 0) << "no second roll is awaited";
    ASSERT_NE(dynamic_cast<T_DiceWaitTime*>(Top()), nullptr);

    // The person clicks again in every frame until the pause has gone.
    ASSERT_TRUE(RunUntil([] {
        ClickAt(400, 250);
        return Top() != nullptr && dynamic_cast<T_DiceWaitTime*>(Top()) == nullptr;
    }));
    ClickAt(400, 250);
    Frame();
    EXPECT_EQ(GameData.Moves[0].Steps, 0);
    EXPECT_EQ(GameData.Moves[0].Tile, tile) << "the figure stays";
    EXPECT_NE(dynamic_cast<T_MsgBox2*>(Top()), nullptr) << "it arrives again: the plot is offered";
    EXPECT_EQ(WaitDice, 0);
}

}  // namespace
