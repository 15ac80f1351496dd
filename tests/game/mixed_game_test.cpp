// Two people and two computers play the first 50 turns of a game on each
// board, frame by frame as the program runs them: the people's clicks come
// from a scripted person reading the screen on top. The game must never
// stall or show an error, and the record must keep to the rules throughout.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/input.h"
#include "frame/ui_manage.h"
#include "frame/vx_map.h"
#include "game/boxes/msg_box_base.h"
#include "game/pauses/dice_wait_time.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/screens/help.h"
#include "game/screens/month_top.h"
#include "game/screens/round.h"
#include "game/story/vorn_talk.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "scripted_person.h"
#include "whole_game_runner.h"

namespace {

constexpr uint32_t kTurns = 50;
// A frame every 40 ms of the virtual clock, a little slower than the screen
// refresh, so that the count-downs of flag 8 move every other frame.
constexpr uint32_t kFrameMs = 40;
// No turn takes this long, even with a casino and the monthly ranking.
constexpr int kFramesPerTurnCap = 4000;

struct Money {
    int32_t cash = 0;
    int32_t deposit = 0;
    bool operator==(const Money&) const = default;
};

void PrintTo(const Money& money, std::ostream* out) {
    *out << "cash " << money.cash << ", deposit " << money.deposit;
}

std::array<Money, kSeatCount> SeatsMoney() {
    std::array<Money, kSeatCount> money{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        money[seat] = {GameData.Players[seat].Cash, GameData.Players[seat].Deposit};
    }
    return money;
}

// Objects during whose frame no money may move: the pauses, notices without
// a question, the ranking and its talk, the casinos' help pages and banners,
// and the board while it waits for a person's roll (but for the interest of
// a month that begins then).
bool MovesNoMoney(const T_UI_Obj* top) {
    if (const auto* box = dynamic_cast<const T_MsgBoxBase*>(top)) {
        return !box->OnOK.IsSet();
    }
    if (dynamic_cast<const T_GamePlay*>(top) != nullptr) {
        return WaitDice != 0;
    }
    return dynamic_cast<const T_WaitTime*>(top) != nullptr || dynamic_cast<const T_DiceWaitTime*>(top) != nullptr ||
           dynamic_cast<const T_MonthTop*>(top) != nullptr || dynamic_cast<const T_VornTalk*>(top) != nullptr ||
           dynamic_cast<const T_Help*>(top) != nullptr || dynamic_cast<const T_Round*>(top) != nullptr;
}

std::string TurnState() {
    std::ostringstream state;
    const int cur = GameData.CurPlayerNo - 1;
    state << "turn " << GameData.TurnCount << ", seat " << int{GameData.CurPlayerNo} << " (next "
          << int{GameData.NextPlayerNo} << "), TurnBusy " << int{TurnBusy} << ", WaitDice " << int{WaitDice};
    if (cur >= 0 && cur < kSeatCount) {
        state << ", steps " << GameData.Moves[cur].Steps << ", tile " << GameData.Moves[cur].Tile;
    }
    state << ", " << UI_Manage->UI_List.Count << " screen objects";
    return state.str();
}

// A roll is awaited only from a person whose turn has not been handed on.
bool DiceMayBeOffered() {
    const int cur = GameData.CurPlayerNo - 1;
    return cur >= 0 && cur < kSeatCount && GameData.Players[cur].Computer == 0 &&
           GameData.CurPlayerNo == GameData.NextPlayerNo;
}

// Every seat still in the game stands on the land it is on.
std::string FigureOffItsLand() {
    for (int seat = 0; seat < GameData.PlayerCount; ++seat) {
        if (GameData.Status[seat].Bankrupt != 0) {
            continue;
        }
        const FigureRecord* figure = GetLanManData(GameData.Players[seat].LanMan);
        const ManRecord* man = figure != nullptr ? GetManData(figure->ManNumber) : nullptr;
        if (man == nullptr) {
            return "seat " + std::to_string(seat + 1) + " has no figure";
        }
        const int tile = GameData.Moves[seat].Tile;
        if (tile < 0 || tile >= GameData.LandCount) {
            return "seat " + std::to_string(seat + 1) + " is on land " + std::to_string(tile) + ", off the board";
        }
        const T_LandData& land = GameData.Lands[tile];
        if (man->X != land.TargetX || man->Y != land.TargetY) {
            return "seat " + std::to_string(seat + 1) + " stands at (" + std::to_string(man->X) + ", " +
                   std::to_string(man->Y) + "), its land " + std::to_string(tile) + " at (" +
                   std::to_string(land.TargetX) + ", " + std::to_string(land.TargetY) + ")";
        }
    }
    return {};
}

class MixedGame : public gametest::EngineTest, public testing::WithParamInterface<uint8_t> {
protected:
    void SetUp() override {
        const uint8_t mapNo = GetParam();
        const std::string board = "data\\dat\\path0" + std::to_string(mapNo) + ".dat";
        for (const std::string& file : {board, std::string(R"(data\dat\stock.dat)")}) {
            if (!platform::FileExists(file)) {
                GTEST_SKIP() << file << " is not built";
            }
        }
        EngineTest::SetUp();
        MakeController();
        InstallScreenLinks();
        // As the character screen's OK leaves it: seats 1 and 3 people.
        gametest::PrepareNewGame({.mapNo = mapNo, .seats = {{0, false}, {2, true}, {4, false}, {6, true}}});
        GameMain->StartGame(0);
        UI_Manage->Clear();
        OpenGamePlay();
        ASSERT_NE(GamePlay, nullptr);
        errorsBefore_ = platform::CurrentHeadless()->MessageBoxes().size();
    }

    void TearDown() override {
        if (UI_Manage != nullptr) {
            UI_Manage->Clear();
        }
        GamePlayLinks = {};
        WaitDice = 0;
        EngineTest::TearDown();
    }

    // One pass of the frame pump on the virtual clock.
    static void Frame() {
        PumpFrameEvents();
        platform::CurrentHeadless()->AdvanceClock(kFrameMs);
        zo_Make_Tick_Data();
        GameMain->RunFrame();
        zo_Tick_Data_Clear();
    }

    size_t errorsBefore_ = 0;
};

TEST_P(MixedGame, TwoPeopleAndTwoComputersPlayFiftyTurns) {
    playtest::ScriptedPerson person;
    const auto& errors = platform::CurrentHeadless()->MessageBoxes();
    uint32_t turn = GameData.TurnCount;
    int framesThisTurn = 0;
    uint64_t frames = 0;
    while (GameData.TurnCount < kTurns) {
        ASSERT_LT(framesThisTurn, kFramesPerTurnCap)
            << "the game stalls with " << playtest::TypeName(gametest::TopScreenObject()) << " on top; " << TurnState();
        ASSERT_NE(GamePlay, nullptr) << "the game ended after " << GameData.TurnCount << " turns";
        person.Act();
        const T_UI_Obj* top = gametest::TopScreenObject();
        const std::string topName = playtest::TypeName(top);
        const bool quiet = MovesNoMoney(top);
        const auto moneyBefore = SeatsMoney();
        const uint32_t interestDayBefore = GameData.LastInterestDay;

        Frame();
        ++frames;

        ASSERT_EQ(errors.size(), errorsBefore_)
            << "an error box: " << errors.back().second << " (" << topName << " on top; " << TurnState() << ")";
        const std::string broken = wholegame::BrokenInvariant();
        ASSERT_EQ(broken, "") << topName << " on top; " << TurnState();
        ASSERT_TRUE(WaitDice == 0 || DiceMayBeOffered())
            << "the dice are offered out of a person's turn start after a frame of " << topName << "; " << TurnState();
        if (quiet && GameData.LastInterestDay == interestDayBefore) {
            const auto moneyAfter = SeatsMoney();
            for (int seat = 0; seat < kSeatCount; ++seat) {
                ASSERT_EQ(moneyAfter[seat], moneyBefore[seat])
                    << "seat " << seat + 1 << "'s money moved in a frame of " << topName << "; " << TurnState();
            }
        }
        if (GameData.TurnCount != turn) {
            ASSERT_EQ(FigureOffItsLand(), "") << "as turn " << GameData.TurnCount << " begins";
            turn = GameData.TurnCount;
            framesThisTurn = 0;
        } else {
            ++framesThisTurn;
        }
    }
    const playtest::PersonLog& log = person.Log();
    EXPECT_GT(log.rolls, 10) << "the people rolled the dice";
    EXPECT_GT(log.yes, 0) << "the people answered questions";
    EXPECT_GT(log.sharesBought, 0) << "the people bought shares on the keypad";
    EXPECT_GT(log.sharesSold, 0) << "the people sold shares on the keypad";
    std::printf("board %d: %u turns in %llu frames; people rolled %d times, said yes %d and no %d times, "
                "picked %d buildings, bought %d cards, used %d, played %d slot and %d table rounds, bought %d shares, "
                "sold %d, left %d screens, clicked %d away\n",
                GetParam(), GameData.TurnCount, static_cast<unsigned long long>(frames), log.rolls, log.yes, log.no,
                log.buildingsPicked, log.cardsBought, log.cardsUsed, log.slotRounds, log.tableRounds, log.sharesBought,
                log.sharesSold, log.screensLeft, log.clickedAway);
}

INSTANTIATE_TEST_SUITE_P(EachBoard, MixedGame, testing::Values(uint8_t{1}, uint8_t{2}),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                             return "Board" + std::to_string(info.param);
                         });

}  // namespace
