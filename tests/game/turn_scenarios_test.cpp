// Turns around a bankruptcy, the end of the game, a card used at the start
// of a turn or on the way, and a game saved and loaded in the middle of a
// turn, played on the built first board frame by frame as the program runs
// them. Seat 1 is a person's seat handed to the computer (the game goes on
// while it is in play), so no seat waits for a person's click, unless a test
// gives the seat back to the person and clicks for them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "engine/board_state.h"
#include "frame/global_data.h"
#include "frame/vx_map.h"
#include "game/boxes/msg_box_base.h"
#include "game/pauses/dice_wait_time.h"
#include "game/pauses/select_steps.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/rules/land_rules.h"
#include "game/screens/chance_destiny.h"
#include "game/screens/gamble_03.h"
#include "game/screens/game_play.h"
#include "game/screens/load_game.h"
#include "game/screens/my_card.h"
#include "game/screens/option.h"
#include "game/screens/save_game.h"
#include "game/screens/select_role_for_card.h"
#include "game/screens/win_lose.h"
#include "platform/text_encoding.h"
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
        saveDir_ = std::filesystem::current_path() / ("test_fixtures/turnsaves" + std::to_string(getpid()));
        std::filesystem::remove_all(saveDir_);
        setenv("VORN_SAVE_DIR", saveDir_.c_str(), 1);
    }

    void TearDown() override {
        if (UI_Manage != nullptr) {
            UI_Manage->Clear();
        }
        GamePlayLinks = {};
        WaitDice = 0;
        unsetenv("VORN_SAVE_DIR");
        if (!saveDir_.empty()) {
            std::filesystem::remove_all(saveDir_);
        }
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

    // A press and release at (x, y) in the next frame.
    void ClickAt(int32_t x, int32_t y) {
        GData.MouseX = x;
        GData.MouseY = y;
        GData.LeftDown = 1;
        GData.LeftUp = 1;
        Frame();
    }

    // A click on the middle of picture `utf8Name` drawn at (x, y).
    void ClickPicture(const char* utf8Name, int32_t x, int32_t y) {
        const PictureRecord* pic = zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5(utf8Name).c_str());
        ASSERT_NE(pic, nullptr) << utf8Name;
        ClickAt(gametest::MiddleX(pic, x), gametest::MiddleY(pic, y));
    }

    // Seat 1 (the current seat) uses the card in album slot `slot` (1..12).
    void UseCardInSlot(int slot) {
        OpenMyCard();
        ASSERT_NE(MyCard, nullptr);
        ClickAt(128 + 96 * ((slot - 1) % 6) + 48, 192 + 128 * ((slot - 1) / 6) + 48);
        ASSERT_EQ(MyCard, nullptr) << "the album closes on a card click";
    }

    // Seat 1, a person's again, rolls `steps` with the dice card in its
    // first album slot.
    void RollWithDiceCard(int steps) {
        ASSERT_EQ(GameData.Players[0].Cards[0], ckDice);
        UseCardInSlot(1);
        ASSERT_NE(SelectSteps, nullptr);
        const PictureRecord* die = SelectSteps->DicePics[static_cast<size_t>(steps)];
        constexpr int32_t kDieX[] = {0, 256, 352, 448, 256, 352, 448};
        constexpr int32_t kDieY[] = {0, 192, 192, 192, 284, 284, 284};
        ClickAt(gametest::MiddleX(die, kDieX[steps]), gametest::MiddleY(die, kDieY[steps]));
        ASSERT_EQ(SelectSteps, nullptr);
    }

    // The person presses Escape over whatever is open and saves into slot 1
    // on the options' save screen, then takes slot 1 up again on the load
    // screen: the board is built from the slot, and its first tick has run
    // as it faded in.
    void SaveAndLoadAgain() {
        GData.KeyCode = 27;
        Frame();
        ASSERT_NE(Option, nullptr) << "Escape opens the options";
        ClickPicture("option_003.TGA", Option->OriginX, Option->OriginY);
        ASSERT_NE(SaveGame, nullptr);
        ClickPicture("存讀遊戲_03.tga", 272, 16);
        ASSERT_TRUE(std::filesystem::exists(saveDir_ / "vornsave1"));
        OpenLoadGame();
        ASSERT_NE(LoadGame, nullptr);
        ClickPicture("存讀遊戲_03.tga", 272, 16);
        ASSERT_NE(GamePlay, nullptr);
        ASSERT_EQ(LoadGame, nullptr);
        ASSERT_EQ(SaveGame, nullptr);
        ASSERT_EQ(Option, nullptr);
    }

    // Runs frames until `done` holds, a click closing every box on top that
    // waits for one (a question is left open); counts those boxes.
    bool RunClickingBoxes(const std::function<bool()>& done, int maxFrames = 6000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            const auto* box = dynamic_cast<const T_MsgBoxBase*>(Top());
            if (box != nullptr && box->Countdown == 0 && !box->OnOK.IsSet()) {
                ++boxesClicked_;
                ClickAt(400, 250);
            } else {
                Frame();
            }
        }
        return done();
    }

    bool PlayOneTurnClickingBoxes() {
        const uint32_t before = GameData.TurnCount;
        return RunClickingBoxes([before] { return GameData.TurnCount != before; });
    }

    // Seat 1 plays the frame-up card in its first album slot on its own
    // figure and is dealt disaster `card` (one of TrapCardList).
    void FrameUpSeatOne(uint8_t card) {
        UseCardInSlot(1);
        ASSERT_NE(SelectRoleForCard, nullptr);
        // The disaster is drawn from the clock as the figure is clicked, one
        // frame (40 ms) on.
        const auto at = static_cast<uint32_t>(
            std::find(TrapCardList.begin(), TrapCardList.end(), card) - TrapCardList.begin());
        ASSERT_LT(at, TrapCardList.size());
        const uint32_t drawn = (platform::GetTickCount() + 40) % kTrapCards;
        platform::CurrentHeadless()->AdvanceClock((at + kTrapCards - drawn) % kTrapCards);
        ClickAt(SelectRoleFigureX(1), kSelectRoleFigureY - 30);
        ASSERT_NE(ChanceDestiny, nullptr);
        ASSERT_EQ(ChanceDestiny->Card, card);
        ClickAway();
        Frame();
        ASSERT_EQ(ChanceDestiny, nullptr);
    }

    static constexpr uint8_t kSleepCard = 1;
    static constexpr uint8_t kFineCard = 8;

    // Seat 1 is a person's again, holding only the cards given.
    static void GiveSeatOneToThePerson(std::initializer_list<int32_t> cards) {
        T_PlayerData& person = GameData.Players[0];
        person.Computer = 0;
        std::fill(std::begin(person.Cards), std::end(person.Cards), 0);
        std::copy(cards.begin(), cards.end(), person.Cards);
        person.CardCount = static_cast<uint8_t>(cards.size());
    }

    // Land `tile` belongs to seat 2 and has a floor.
    static void SeatTwoOwns(int tile) {
        GameData.Lands[tile].Owner = 2;
        GameData.Lands[tile].Level = 1;
        ++GameData.Players[1].LandsOwned;
    }

    static int32_t Wealth(int seat) { return GameData.Players[seat].Cash + GameData.Players[seat].Deposit; }

    turnwatch::TurnWatch watch_;
    std::filesystem::path saveDir_;
    int boxesClicked_ = 0;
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

// A person's turn saved at some point and loaded again goes on from where it
// stood: an arrival still to come comes once, an arrival made is not made
// again (no second toll, no second question), and the turn ends once,
// handing the turn to the next seat.
TEST_F(TurnScenario, AGameSavedDuringATurnSettlesItsArrivalOnce) {
    struct Case {
        const char* when;
        int steps;          // rolled from land 0 with the dice card; 0: asleep, no roll
        bool owned;         // the land reached is seat 2's
        bool pastTheBox;    // the toll notice is clicked away before saving
        bool (*saveNow)();  // looked at before every frame
        int boxesAfterLoad;
    };
    const auto boxOnTop = [] { return dynamic_cast<T_MsgBoxBase*>(Top()) != nullptr; };
    const Case cases[] = {
        {"on the way to seat 2's land", 2, true, false,
         [] { return GameData.Moves[0].Steps == 1 && Top() == GamePlay; }, 1},
        {"over the toll notice", 2, true, false, boxOnTop, 0},
        {"over the end-of-turn pause", 2, true, true,
         [] { return dynamic_cast<T_WaitTime*>(Top()) != nullptr; }, 0},
        {"over the question to buy", 1, false, false, boxOnTop, 0},
        {"over the notice of a lost turn", 0, false, false, boxOnTop, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        StartThreeSeats(1);
        GiveSeatOneToThePerson({ckDice});
        if (c.owned) {
            SeatTwoOwns(c.steps);
        }
        if (c.steps == 0) {
            GameData.Status[0].SleepTurns = 2;
            GameData.Status[0].Asleep = 1;
        }
        const int32_t toll = c.owned ? ComputeToll(c.steps).Toll : 0;
        ASSERT_TRUE(!c.owned || toll > 0);
        const int32_t payerBefore = Wealth(0);
        const int32_t ownerBefore = Wealth(1);
        Play();
        Frame();
        if (c.steps > 0) {
            ASSERT_EQ(WaitDice, 255) << "the person is offered the dice";
            RollWithDiceCard(c.steps);
        }
        ASSERT_TRUE(c.pastTheBox ? RunClickingBoxes(c.saveNow) : RunUntil(c.saveNow));
        ASSERT_EQ(GameData.TurnCount, 3u) << "saved before the turn ended";

        SaveAndLoadAgain();
        boxesClicked_ = 0;
        ASSERT_TRUE(PlayOneTurnClickingBoxes()) << "the turn ends after loading";
        EXPECT_EQ(boxesClicked_, c.boxesAfterLoad);
        EXPECT_EQ(GameData.TurnCount, 4u) << "counted once";
        EXPECT_EQ(GameData.CurPlayerNo, 2);
        EXPECT_EQ(GameData.Moves[0].Tile, c.steps);
        EXPECT_EQ(GameData.Moves[0].Steps, 0);
        EXPECT_EQ(Wealth(0), payerBefore - toll) << "the toll is paid once";
        EXPECT_EQ(Wealth(1), ownerBefore + toll) << "and received once";
        EXPECT_EQ(GameData.Lands[1].Owner, 0) << "nothing bought";
        EXPECT_EQ(GameData.Status[0].SleepTurns, c.steps == 0 ? 1 : 0) << "a lost turn is counted once";

        watch_ = {};
        ASSERT_TRUE(PlayOneTurn()) << "seat 2 plays its turn";
        EXPECT_EQ(watch_.Broken(), "");
        EXPECT_EQ(GameData.CurPlayerNo, 3);
        UI_Manage->Clear();
    }
}

// A person walking a roll of six plays the frame-up card on their own figure
// after the first step and draws the sleep: the roll is walked to its end and
// arrives, and the sleep takes the seat's next four turns.
TEST_F(TurnScenario, ASleepDealtOnTheWayTakesTheFollowingTurns) {
    StartThreeSeats(1);
    GiveSeatOneToThePerson({ckDice, ckFrameUp});
    SeatTwoOwns(6);
    const int32_t toll = ComputeToll(6).Toll;
    const int32_t payerBefore = Wealth(0);
    Play();
    Frame();
    RollWithDiceCard(6);
    ASSERT_TRUE(RunUntil([] { return GameData.Moves[0].Steps == 5; }));
    // The album sorted the hand: the frame-up card is first now.
    FrameUpSeatOne(kSleepCard);
    ASSERT_EQ(GameData.Status[0].SleepTurns, 4);
    EXPECT_EQ(GameData.TurnCount, 3u) << "the card does not end the turn";

    ASSERT_TRUE(PlayOneTurnClickingBoxes());
    EXPECT_EQ(watch_.Broken(), "");
    EXPECT_EQ(GameData.Moves[0].Tile, 6) << "all six steps walked";
    EXPECT_EQ(GameData.Moves[0].Steps, 0);
    EXPECT_EQ(Wealth(0), payerBefore - toll) << "and arrived on seat 2's land";
    EXPECT_EQ(GameData.Status[0].SleepTurns, 4) << "no turn of the sleep taken yet";
    EXPECT_EQ(GameData.CurPlayerNo, 2);

    // The computers' turns in between (a building counts one twice).
    const auto seatOneAboutToPlay = [] { return GameData.CurPlayerNo == 1 && Top() == GamePlay; };
    for (int lost = 1; lost <= 4; ++lost) {
        SCOPED_TRACE(lost);
        ASSERT_TRUE(RunClickingBoxes(seatOneAboutToPlay));
        ASSERT_TRUE(RunClickingBoxes([] { return GameData.CurPlayerNo != 1; }));
        EXPECT_EQ(GameData.Status[0].SleepTurns, 4 - lost);
        EXPECT_EQ(GameData.Moves[0].Tile, 6) << "a sleeping seat does not move";
        EXPECT_EQ(GameData.Moves[0].Steps, 0);
    }
    EXPECT_EQ(watch_.Broken(), "");
    ASSERT_TRUE(RunClickingBoxes(seatOneAboutToPlay));
    Frame();
    EXPECT_EQ(GameData.Status[0].Asleep, 0);
    EXPECT_EQ(WaitDice, 255) << "awake, the person is offered the dice";
}

// A person fined into bankruptcy on the way (the frame-up card on their own
// figure) saves over the bankruptcy notice: loaded again, the fallen seat's
// turn ends and is counted, as the notice's close would have done, and the
// next seat plays.
TEST_F(TurnScenario, AGameSavedOverABankruptcyOnTheWayEndsThatTurnOnce) {
    StartThreeSeats(1);
    GiveSeatOneToThePerson({ckDice, ckFrameUp});
    GameData.Players[0].Cash = 1000;
    GameData.Players[0].Deposit = 0;
    GameData.Status[1].ComputerSeat = 0;  // a second person's seat keeps the game going
    Play();
    Frame();
    RollWithDiceCard(6);
    ASSERT_TRUE(RunUntil([] { return GameData.Moves[0].Steps == 5; }));
    FrameUpSeatOne(kFineCard);
    ASSERT_TRUE(RunUntil([] { return WinLose != nullptr; }));
    ASSERT_EQ(WinLose->Kind, kWinLoseBankrupt);
    ASSERT_EQ(GameData.Status[0].Bankrupt, 1);
    ASSERT_EQ(GameData.TurnCount, 3u);

    SaveAndLoadAgain();
    ASSERT_TRUE(RunUntil([] { return GameData.TurnCount != 3; }));
    EXPECT_EQ(GameData.TurnCount, 4u);
    EXPECT_EQ(GameData.CurPlayerNo, 2);
    watch_ = {};
    ASSERT_TRUE(PlayOneTurn()) << "seat 2 plays its turn";
    EXPECT_EQ(watch_.Broken(), "");
    EXPECT_EQ(GameData.CurPlayerNo, 3);
}

}  // namespace
