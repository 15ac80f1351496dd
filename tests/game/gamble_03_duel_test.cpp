#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/ground_obj.h"
#include "frame/random.h"
#include "game/boxes/msg_box_base.h"
#include "game/support/game_fixture.h"
#include "game/screens/gamble_03.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "rules_fixture.h"

namespace {

TEST(DuelHands, PairsBeatEverythingThenTheLastDigitThenTheBestCard) {
    struct Case {
        uint8_t first, second;
        int32_t score;
    };
    const Case cases[] = {
        {10, 30, 1000903},  // two tens, the sum ends in 0
        {20, 40, 1000904},  // the best hand of all
        {9, 19, 980811},    // two nines, the sum ends in 8
        {1, 11, 120011},    // two aces, the sum ends in 2
        {19, 21, 811},      // diamonds 9 and hearts 1: the sum ends in 0
        {5, 14, 90250},     // the sum ends in 9
        {21, 19, 811},      // the order of the cards does not matter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HandScore(c.first, c.second), c.score) << int(c.first) << " " << int(c.second);
    }
    EXPECT_GT(HandScore(1, 11), HandScore(9, 10)) << "the lowest pair beats the best other hand";
}

TEST(DuelDeck, EveryShuffleIsAPermutationOfTheFortyCards) {
    std::array<uint8_t, kDeckSize> sorted{};
    std::iota(sorted.begin(), sorted.end(), uint8_t{1});
    const uint32_t savedClock = platform::GetTickCount();
    for (const uint32_t clock : {0u, 39u, 12345u, 4294967295u}) {
        platform::CurrentHeadless()->SetClock(clock);
        for (const uint32_t seed : {0u, 7u, 0xFFFFFFFFu}) {
            RandSeed = seed;
            std::array<uint8_t, kDeckSize> deck{};
            T_Gamble_03::Shuffle(deck);
            std::array<uint8_t, kDeckSize> cards = deck;
            std::sort(cards.begin(), cards.end());
            EXPECT_EQ(cards, sorted) << "clock " << clock << " seed " << seed;
        }
    }
    // Each card: (tick + Random(40)) mod 40, plus 1, the sum taken without
    // wrapping round the 32-bit tick.
    platform::CurrentHeadless()->SetClock(39);
    RandSeed = 0;  // the next two draws of Random(40) are 0 and 1
    std::array<uint8_t, kDeckSize> deck{};
    T_Gamble_03::Shuffle(deck);
    EXPECT_EQ(deck[0], 40);
    EXPECT_EQ(deck[1], 1);
    platform::CurrentHeadless()->SetClock(savedClock);
}

using DuelOnTheMiniBoard = gametest::MiniBoardTest;

TEST_F(DuelOnTheMiniBoard, AStakedPlotShowsItsNewOwnerAndKeepsItsBuilding) {
    T_VornMain& main = MakeController();
    main.StartGame(0);
    const LAN2Record* sprite = zo_Get_LAN2_Man_Data_By_Number(Ground_Manage->GetGround(kLotIndex)->Lan2No);
    ASSERT_NE(sprite, nullptr);
    const int16_t frame = sprite->Frame;
    T_Gamble_03 duel;  // seat 2 has one built plot (land 1): it is the stake
    ASSERT_TRUE(duel.StakesLand[2]);
    ASSERT_EQ(duel.StakeLand[2], 1);
    duel.Hands[1] = {20, 40};
    duel.Hands[2] = {10, 30};
    duel.Score();
    duel.ShowOutcome();
    EXPECT_EQ(GameData.Lands[1].Owner, 1);
    EXPECT_EQ(sprite->Action, 2) << "the sprite of seat 1";
    EXPECT_EQ(sprite->Frame, frame);
    UI_Manage->Clear();  // the result box paints this duel
}

// Seats 1 and 2 of the rules' record, with plots on the lands 1..7.
class DuelStakes : public rulestest::RulesTest {
protected:
    static void Own(int land, int seat, int level) {
        GameData.Lands[land].Owner = seat;
        GameData.Lands[land].Level = level;
        ++GameData.Players[seat - 1].LandsOwned;
    }
};

TEST_F(DuelStakes, ABuiltPlotPickedAtRandomElseAFifthOfTheMoney) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> plots;  // land, level
        uint32_t seed;
        bool land;
        int32_t stake;  // land index or money
    };
    // From seed 0 Random(1000) gives 0, then from seed 1 it gives 31.
    const Case cases[] = {
        {"no plots", {}, 0, false, 4000},
        {"only empty plots", {{2, 0}, {3, 0}}, 0, false, 4000},
        {"the first built plot of three", {{2, 0}, {4, 1}, {6, 0}}, 0, true, 4},
        {"the draw passes the only built plot", {{2, 0}, {4, 1}, {6, 0}}, 1, false, 4000},
        {"the second of two built plots", {{3, 2}, {5, 3}}, 1, true, 5},
    };
    for (const Case& c : cases) {
        Reset();
        GameData.Players[0].Cash = 7000;
        GameData.Players[0].Deposit = 13004;
        for (const auto& [land, level] : c.plots) {
            Own(land, 1, level);
        }
        T_Gamble_03 duel;
        RandSeed = c.seed;
        duel.ChooseStake(1);
        EXPECT_EQ(duel.StakesLand[1], c.land) << c.what;
        if (c.land) {
            EXPECT_EQ(duel.StakeLand[1], c.stake) << c.what;
            EXPECT_EQ(duel.StakeText[1], "Lot" + std::to_string(c.stake)) << c.what;
        } else {
            EXPECT_EQ(duel.StakeMoney[1], c.stake) << c.what;
            EXPECT_EQ(duel.StakeText[1], std::to_string(c.stake)) << c.what;
        }
    }
    // A seat in debt stakes nothing rather than owing the winner a debt.
    Reset();
    GameData.Players[0].Cash = -900;
    GameData.Players[0].Deposit = 100;
    T_Gamble_03 duel;
    EXPECT_EQ(duel.StakeMoney[1], 0);
    EXPECT_EQ(duel.StakeText[1], "0");
}

TEST_F(DuelStakes, TheWinnerTakesEveryOtherStakeAndSeatsOutOfTheGameTakeNoPart) {
    GameData.Status[3].Bankrupt = 1;
    GameData.Players[3].Cash = 500;
    Own(4, 2, 2);   // seat 2 stakes this built plot
    Own(5, 3, 0);   // seat 3's plot is empty: it stakes money
    GameData.Players[2].Cash = 1000;
    GameData.Players[2].Deposit = 9000;  // a fifth of 10000
    GameData.Players[0].Cash = 100;
    T_Gamble_03 duel;
    ASSERT_TRUE(duel.StakesLand[2]);
    ASSERT_FALSE(duel.StakesLand[3]);
    EXPECT_TRUE(duel.StakeText[4].empty());

    duel.Hands[1] = {10, 30};  // two tens beat everything below two higher tens
    duel.Hands[2] = {9, 19};
    duel.Hands[3] = {1, 2};
    duel.Score();
    EXPECT_EQ(duel.Winner, 1);
    EXPECT_EQ(duel.Scores[4], 0);
    duel.ShowOutcome();

    EXPECT_EQ(GameData.Lands[4].Owner, 1);
    EXPECT_EQ(GameData.Lands[4].Level, 2) << "the building goes with the plot";
    EXPECT_EQ(GameData.Players[1].LandsOwned, 0);
    EXPECT_EQ(GameData.Players[0].LandsOwned, 1);
    EXPECT_EQ(GameData.Players[0].Cash, 2100);
    EXPECT_EQ(GameData.Players[2].Cash, 0) << "cash first";
    EXPECT_EQ(GameData.Players[2].Deposit, 8000) << "then the deposit: four fifths stay";
    EXPECT_EQ(GameData.Players[3].Cash, 500);
    EXPECT_EQ(duel.Phase, dpEnding);

    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "『 Ann 』大獲全勝\\n獲得『 Lot4 』\\n獲得『 2000 』\\n");
}

TEST_F(DuelStakes, PersonsPickTheirSecondCardComputersTakeTheNextOne) {
    GameData.PlayerCount = 3;
    GameData.Players[1].Computer = 1;
    GameData.Status[2].Bankrupt = 1;
    OpenGamble_03();
    ASSERT_NE(Gamble_03, nullptr);
    T_Gamble_03& duel = *Gamble_03;
    ASSERT_NE(duel.BackPic, nullptr) << "Card.Ani is not built";
    const auto frame = [](bool deal) {
        zo_Get_Tick_Data()[14] = deal ? 1 : 0;
        Gamble_03->Run();
        zo_Get_Tick_Data()[14] = 0;
    };
    const std::array<uint8_t, kDeckSize> deck = duel.Deck;
    frame(true);
    frame(false);
    frame(true);
    ASSERT_EQ(duel.Phase, dpFirstCards);
    frame(true);  // seat 3 is out: passed over
    ASSERT_EQ(duel.Phase, dpSecondCards);
    EXPECT_EQ(duel.Hands[1][0], deck[0]);
    EXPECT_EQ(duel.Hands[2][0], deck[1]);
    EXPECT_EQ(duel.Hands[3][0], 0);

    frame(true);  // seat 1 is a person's: no card is dealt to it
    EXPECT_EQ(duel.Hands[1][1], 0);
    // A click on the fan picks the topmost card under the pointer.
    GData.MouseX = 54 + 15 * 30 + 5;
    GData.MouseY = 520;
    GData.LeftUp = 1;
    frame(false);
    GData.LeftUp = 0;
    EXPECT_EQ(duel.Hands[1][1], deck[30]);
    EXPECT_EQ(duel.Deck[30], 0);
    EXPECT_EQ(duel.DealSeat, 2);

    frame(true);  // seat 2 (the computer) takes the lowest card left
    EXPECT_EQ(duel.Hands[2][1], deck[2]);
    frame(true);  // seat 3 is passed over and the hands are scored next
    EXPECT_EQ(duel.Phase, dpScoring);
}

TEST_F(DuelStakes, TheDuelClosesSixPeriodsAfterItsBoxAndEndsTheTurn) {
    ArriveCurrentSeat();  // entered on arrival
    OpenGamble_03();
    ASSERT_NE(Gamble_03, nullptr);
    Gamble_03->Phase = dpEnding;
    Gamble_03->Countdown = 6;
    const auto period = [] {
        zo_Get_Tick_Data()[8] = 1;
        Gamble_03->Run();
        zo_Get_Tick_Data()[8] = 0;
    };
    Gamble_03->DrawAsBackground();  // under its box: the count stands still
    period();
    EXPECT_EQ(Gamble_03->Countdown, 6);
    for (int k = 0; k < 5; ++k) {
        period();
    }
    ASSERT_NE(Gamble_03, nullptr);
    EXPECT_EQ(Gamble_03->Countdown, 1);
    period();
    EXPECT_EQ(Gamble_03, nullptr);
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{6});
}

}  // namespace
