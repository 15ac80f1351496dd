// The end-of-turn pause: its expiry hands the turn on and counts it.

#include "boxes_fixture.h"
#include "game/pauses/wait_time.h"

namespace boxes_test {
namespace {

using WaitTimeTest = ScreenTest;

TEST_F(WaitTimeTest, ExpiryMakesTheNextSeatCurrentAndCountsTheTurn) {
    GameData.CurPlayerNo = 3;
    GameData.NextPlayerNo = 4;
    GameData.TurnCount = 10;
    GameData.Status[2].CardDecided = 1;
    GameData.Status[3].CardDecided = 1;
    int backgrounds = 0;
    // Six ticks last six frames: after five, seat 3 is still current and the count is 10; the
    // sixth ends the pause. The callback runs on that last frame too, hence 6 calls.
    StartWaitTime(6, T_UI_Event([&backgrounds] { ++backgrounds; }));
    EXPECT_EQ(TurnBusy, 0xFF);

    Headless().QueueClick(5, 5);  // a pause takes no input
    Frames(5);
    EXPECT_NE(Top(), floor_);
    EXPECT_EQ(GameData.CurPlayerNo, 3);
    EXPECT_EQ(GameData.TurnCount, 10u);
    EXPECT_EQ(TurnBusy, 0xFF);

    Frame();
    EXPECT_EQ(Top(), floor_);
    EXPECT_EQ(GameData.CurPlayerNo, 4);
    EXPECT_EQ(GameData.TurnCount, 11u);
    EXPECT_EQ(TurnBusy, 0);
    EXPECT_EQ(GameData.Status[2].CardDecided, 0) << "the seat whose turn ended";
    EXPECT_EQ(GameData.Status[3].CardDecided, 1);
    EXPECT_EQ(backgrounds, 6);
}

// The newer pause of 6 ticks runs first and moves the turn from seat 1 to 2. The older one still
// has its full 12 ticks, so it needs 11 frames and one more. Its expiry leaves seat 2 current but
// adds a second turn to the count.
TEST_F(WaitTimeTest, TwoPausesInOneTurnPassTheTurnOnceAndCountTwo) {
    GameData.CurPlayerNo = 1;
    GameData.NextPlayerNo = 2;
    StartWaitTime(12, {});
    StartWaitTime(6, {});
    Frames(6);
    EXPECT_EQ(GameData.CurPlayerNo, 2);
    EXPECT_EQ(GameData.TurnCount, 1u);
    EXPECT_NE(Top(), floor_) << "the older pause waited beneath and runs now";
    Frames(11);
    EXPECT_NE(Top(), floor_);
    Frame();
    EXPECT_EQ(Top(), floor_);
    EXPECT_EQ(GameData.CurPlayerNo, 2);
    EXPECT_EQ(GameData.TurnCount, 2u);
}

TEST_F(WaitTimeTest, PauseAskedForNoTicksStillEnds) {
    StartWaitTime(0, {});
    Frame();
    EXPECT_EQ(Top(), floor_);
    EXPECT_EQ(GameData.TurnCount, 1u);
}

TEST_F(WaitTimeTest, PauseStandsStillOnceQuitIsRequested) {
    // One tick would normally run out on the first frame, so three frames with QuitFlag set show
    // that the countdown itself stops.
    StartWaitTime(1, {});
    QuitFlag = 0xFF;
    Frames(3);
    EXPECT_NE(Top(), floor_);
    EXPECT_EQ(GameData.TurnCount, 0u);
}

}  // namespace
}  // namespace boxes_test
