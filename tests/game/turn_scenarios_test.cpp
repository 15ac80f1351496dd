// Turns around a bankruptcy, the end of the game and a card used at the start
// of a turn, played on the built first board frame by frame as the program
// runs them. Seat 1 is a person's seat handed to the computer (the game goes
// on while it is in play), so no seat waits for a person's click.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/board_state.h"
#include "frame/global_data.h"
#include "frame/vx_map.h"
#include "game/pauses/dice_wait_time.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/screens/gamble_03.h"
#include "game/screens/game_play.h"
#include "game/screens/load_game.h"
#include "game/screens/win_lose.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/headless.h"
#include "turn_watch.h"

namespace {

class TurnScenario : public gametest::BuiltBoardTest {
protected:
    void SetUp() override {
        BuiltBoardTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        InstallScreenLinks();
    }

    void TearDown() override {
        if (UI_Manage != nullptr) {
            UI_Manage->Clear();
        }
        GamePlayLinks = {};
        WaitDice = 0;
        BuiltBoardTest::TearDown();
    }

    // A new game of three seats with seat `current` about to play; the board
    // screen is opened by Play.
    static void StartThreeSeats(uint8_t current, bool secondSeatComputer = true) {
        gametest::PrepareNewGame({.seats = {{0, true}, {2, secondSeatComputer}, {4, true}}});
        GameData.Status[0].ComputerSeat = 0;  // a person's seat, handed to the computer
        GameData.SoundOn = 0;
        GameMain->StartGame(0);
        UI_Manage->Clear();
        GameData.CurPlayerNo = current;
        GameData.NextPlayerNo = current;
        GameData.TurnCount = 3;
        WaitDice = 0;
    }

    // Seat `seat` (0-based) owes more than it can ever pay and owns nothing.
    static void Ruin(int seat) {
        GameData.Players[seat].Cash = -100000;
        GameData.Players[seat].Deposit = 0;
    }

    // Seat `seat` (0-based) left the game earlier: settled and off the board.
    static void AlreadyBankrupt(int seat) {
        GameData.Status[seat].Bankrupt = 1;
        GameData.Players[seat].CardCount = 0;
        DelLanMan(GameData.Players[seat].LanMan);
    }

    static void Play() {
        OpenGamePlay();
        ASSERT_NE(GamePlay, nullptr);
    }

    // One frame of the program on the virtual clock, seen by the turn watch.
    void Frame() {
        watch_.Before(Top() == GamePlay);
        platform::CurrentHeadless()->AdvanceClock(40);
        zo_Make_Tick_Data();
        GameMain->RunFrame();
        zo_Tick_Data_Clear();
        watch_.After();
    }

    // Runs frames until `done` holds; false when it never does.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    // The turn count rises once more: the turn under way has been played.
    bool PlayOneTurn() {
        const uint32_t before = GameData.TurnCount;
        return RunUntil([before] { return GameData.TurnCount != before; });
    }

    static T_UI_Obj* Top() { return gametest::TopScreenObject(); }

    template <class Object>
    static bool Opened() {
        return !gametest::ScreenObjectsOf<Object>().empty();
    }

    static void ClickAway() {
        GData.MouseX = 400;
        GData.MouseY = 250;
        GData.LeftUp = 1;
    }

    turnwatch::TurnWatch watch_;
};

// A seat settled bankrupt in the first tick of the next seat's turn: the
// tick ends with the notice, and when it closes the seat about to play plays
// its whole turn, counted once.
TEST_F(TurnScenario, ABankruptcyBetweenTurnsLeavesTheNextSeatItsWholeTurn) {
    for (const bool computer : {true, false}) {
        SCOPED_TRACE(computer ? "a computer about to play" : "a person about to play");
        StartThreeSeats(2, computer);
        Ruin(2);
        Play();
        const int startTile = GameData.Moves[1].Tile;

        Frame();
        ASSERT_NE(WinLose, nullptr) << "the notice of seat 3";
        EXPECT_EQ(WinLose->Kind, kWinLoseBankrupt);
        EXPECT_EQ(GameData.Moves[1].Steps, 0) << "no roll under the notice";
        EXPECT_EQ(GameData.NextPlayerNo, 2);
        EXPECT_EQ(WaitDice, 0);
        EXPECT_FALSE(Opened<T_DiceWaitTime>());

        ClickAway();
        Frame();
        EXPECT_EQ(WinLose, nullptr);
        EXPECT_EQ(Top(), GamePlay) << "no end-of-turn pause: no turn was under way";
        EXPECT_EQ(GameData.CurPlayerNo, 2);
        EXPECT_EQ(GameData.TurnCount, 3u);

        if (computer) {
            ASSERT_TRUE(PlayOneTurn());
            EXPECT_EQ(watch_.Broken(), "");
            EXPECT_EQ(GameData.CurPlayerNo, 1) << "seat 3 is out";
            EXPECT_EQ(GameData.Moves[1].Steps, 0);
            EXPECT_NE(GameData.Moves[1].Tile, startTile) << "seat 2 walked its roll";
        } else {
            Frame();
            EXPECT_EQ(WaitDice, 255) << "the person is offered the dice";
        }
        UI_Manage->Clear();
    }
}

// The last seat standing is a person's seat handed to the computer: the
// victory opens and nothing rolls beneath it.
TEST_F(TurnScenario, TheLastSeatStandingDoesNotRollUnderItsVictory) {
    StartThreeSeats(1);
    AlreadyBankrupt(1);
    AlreadyBankrupt(2);
    Play();

    Frame();
    ASSERT_NE(WinLose, nullptr);
    EXPECT_EQ(WinLose->Kind, kWinLoseVictory);
    EXPECT_EQ(WinLose->Player, 1);
    EXPECT_EQ(GameData.Moves[0].Steps, 0);
    EXPECT_EQ(GameData.NextPlayerNo, 1);
    EXPECT_FALSE(Opened<T_DiceWaitTime>());
    EXPECT_EQ(TurnBusy, 0);
}

// A computer uses the black casino card as its turn starts: the duel comes
// first, then the same turn's roll, walk and arrival.
TEST_F(TurnScenario, ACasinoCardAtTheStartOfATurnLeavesTheRollWalkAndArrival) {
    StartThreeSeats(2);
    T_PlayerData& computer = GameData.Players[1];
    std::fill(std::begin(computer.Cards), std::end(computer.Cards), 0);
    computer.Cards[0] = ckCasinoBlack;
    computer.CardCount = 1;
    const int startTile = GameData.Moves[1].Tile;
    Play();

    Frame();
    ASSERT_NE(Gamble_03, nullptr) << "the card opened the duel";
    EXPECT_EQ(GameData.Moves[1].Steps, 0) << "no roll beneath the duel";
    EXPECT_EQ(GameData.NextPlayerNo, 2);

    ASSERT_TRUE(RunUntil([] { return Gamble_03 == nullptr; }));
    EXPECT_EQ(GameData.TurnCount, 3u) << "the duel's close does not end a turn not yet rolled";
    EXPECT_EQ(GameData.CurPlayerNo, 2);

    ASSERT_TRUE(PlayOneTurn());
    EXPECT_EQ(watch_.Broken(), "");
    EXPECT_EQ(GameData.TurnCount, 4u);
    EXPECT_EQ(GameData.Moves[1].Steps, 0);
    EXPECT_NE(GameData.Moves[1].Tile, startTile);
    EXPECT_EQ(watch_.TurnsPlayed(), 1u);
}

// Seat 2 fell asleep, then bankrupt, while it was current: the turn passes to
// seat 3, whose turn its sleep does not take away.
TEST_F(TurnScenario, ABankruptSeatsSleepTakesNoOtherSeatsTurn) {
    StartThreeSeats(2);
    AlreadyBankrupt(1);
    GameData.Status[1].SleepTurns = 4;
    GameData.Status[1].Asleep = 1;
    const int startTile = GameData.Moves[2].Tile;
    Play();

    Frame();
    EXPECT_EQ(GameData.CurPlayerNo, 3);
    EXPECT_FALSE(Opened<T_WaitTime>()) << "no turn ends for the bankrupt seat's sleep";
    ASSERT_TRUE(PlayOneTurn());
    EXPECT_EQ(watch_.Broken(), "");
    EXPECT_EQ(GameData.CurPlayerNo, 1);
    EXPECT_NE(GameData.Moves[2].Tile, startTile) << "seat 3 walked its roll";
}

// A game saved while a bankrupt seat was current, loaded in a run whose
// figure numbers differ: the bankrupt seat's old number names another
// seat's figure now, and must not be used.
TEST_F(TurnScenario, ALoadedBankruptSeatHasNoFigure) {
    StartThreeSeats(2);
    AlreadyBankrupt(1);
    T_GameData saved = GameData;
    // On loading, seat 1 and seat 3 get the next two figure numbers.
    saved.Players[1].LanMan = vx::board::Board().nextFigure + 1;
    const int startTile = saved.Moves[2].Tile;

    LoadKeptGame(saved);
    ASSERT_NE(GamePlay, nullptr);
    EXPECT_EQ(GameData.Players[1].LanMan, 0);
    ASSERT_NE(GetLanManData(GameData.Players[2].LanMan), nullptr);

    Frame();
    EXPECT_EQ(GameData.CurPlayerNo, 3) << "the bankrupt seat is passed over";
    EXPECT_EQ(GameData.Moves[1].Steps, 0);
    ASSERT_TRUE(PlayOneTurn());
    EXPECT_EQ(watch_.Broken(), "");
    EXPECT_EQ(GameData.Lands[GameData.Moves[2].Tile].Owner == 2, false) << "seat 2 buys nothing";
    EXPECT_NE(GameData.Moves[2].Tile, startTile);
}

}  // namespace
