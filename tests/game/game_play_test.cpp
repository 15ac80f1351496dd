/*
 * Checks the main board screen in two parts: the texts it builds from the game record, and its
 * behaviour on the screen stack. The text tests fill a T_GameData of their own and compare the
 * results as UTF-8. The screen tests copy the same record into the global GameData, replace the
 * board's outgoing calls with counters through GamePlayLinks, and then run or paint the board. The
 * links must be set before the board opens, because opening already runs a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "game/pauses/board_background.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/text_encoding.h"

namespace {

// The game's texts are Big5 and the expected ones here UTF-8. A line break in them is the two
// characters backslash and n.
std::string Utf8(const std::string& big5) { return platform::Big5ToUtf8(big5); }

// The field is taken by reference to its array, so sizeof gives 20 and not a pointer's size. A
// name of 20 bytes or more fills it without a closing zero.
void SetName(char (&field)[20], const char* name) {
    std::memset(field, 0, sizeof field);
    std::strncpy(field, name, sizeof field);
}

// Everything not named here is zero. Owners count from 1 and Players from 0, so Castle, with owner
// 2, belongs to Bob; grounds 11 and 12 lead to lands 1 and 2.
T_GameData FourSeats() {
    T_GameData game{};
    game.Year = 1000;
    game.Month = 3;
    game.Day = 14;
    game.DayCount = 73;
    game.MapNo = 1;
    game.PlayerCount = 4;
    game.CurPlayerNo = 1;
    game.NextPlayerNo = 1;
    game.PriceIndex = 1.25F;
    const char* names[] = {"Ann", "Bob", "Cid", "Dee"};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SetName(game.Players[seat].Name, names[seat]);
        game.Players[seat].Role = static_cast<int16_t>(seat);
    }
    game.LandCount = 3;
    SetName(game.Lands[0].LandName, "Start");
    SetName(game.Lands[1].LandName, "Castle");
    game.Lands[1].GroundNo = 11;
    game.Lands[1].LandType = ltGoldLot;
    game.Lands[1].Level = bkMall;
    game.Lands[1].Owner = 2;
    SetName(game.Lands[2].LandName, "Mill");
    game.Lands[2].GroundNo = 12;
    game.Lands[2].LandType = ltLot;
    game.Lands[2].Level = 2;
    return game;
}

// ---- texts ----

TEST(BoardTexts, TooltipNamesTheLandItsKindBuildingAndOwner) {
    struct Case {
        const char* what;
        int32_t type;
        int32_t level;
        int32_t owner;
        const char* expected;
    };
    // A line appears only when there is something to say: level 0 or an unknown level 9 gives no
    // building line, and owner 0 or 7 no owner line. Level is read by the land's type, as a kind
    // of building on a golden lot and as a number of floors on an ordinary one.
    const Case cases[] = {
        {"golden lot with a mall, owned", ltGoldLot, bkMall, 2,
         "＜Lot＞\\n『 黃金地段 』\\n『 購物中心 』\\n地主: Bob \\n"},
        {"golden lot, no building yet", ltGoldLot, 0, 1, "＜Lot＞\\n『 黃金地段 』\\n地主: Ann \\n"},
        {"ordinary plot, two floors, unowned", ltLot, 2, 0,
         "＜Lot＞\\n『 一般地段 』\\n『 ２層樓房 』\\n"},
        {"ordinary plot, unknown level", ltLot, 9, 0, "＜Lot＞\\n『 一般地段 』\\n"},
        {"unowned chance square", ltChance, 0, 0, "＜Lot＞\\n"},
        {"owner outside the seats", ltLot, 1, 7, "＜Lot＞\\n『 一般地段 』\\n『 １層樓房 』\\n"},
    };
    const T_GameData game = FourSeats();
    for (const Case& c : cases) {
        T_LandData land{};
        SetName(land.LandName, "Lot");
        land.LandType = c.type;
        land.Level = c.level;
        land.Owner = c.owner;
        EXPECT_EQ(Utf8(LandTooltipText(game, land)), c.expected) << c.what;
    }
}

TEST(BoardTexts, BuildingOfNoLandReadsAsAnEmptyLandEvenWithAFullList) {
    T_GameData game = FourSeats();
    // The addresses are compared because the result is the land's own record, not a copy.
    EXPECT_EQ(&LandOfGround(game, 12), &game.Lands[2]);

    // With every land slot in use, "the record behind the last land" would be
    // the first stock record; it must not show up in the tooltip.
    game.LandCount = kMaxLands;
    SetName(game.Lands[kMaxLands - 1].LandName, "Last");
    game.Lands[kMaxLands - 1].GroundNo = 99;
    // The first stock gets a name and a golden lot's value, so a lookup running past the last land
    // would show up in the text below.
    std::strcpy(game.Stocks[0].StockName, "Stockname");
    game.Stocks[0].StartPrice = ltGoldLot;
    EXPECT_EQ(Utf8(LandOfGround(game, 99).LandName), "Last");
    EXPECT_EQ(Utf8(LandTooltipText(game, LandOfGround(game, 4321))), "＜＞\\n");

    game.LandCount = -5;  // a damaged count finds nothing
    EXPECT_EQ(LandOfGround(game, 11).LandType, 0);
}

TEST(BoardTexts, ComputerLabelsTellASetUpComputerFromAHandedOverSeat) {
    T_GameData game = FourSeats();
    game.Status[0].ComputerSeat = 1;
    game.Status[2].ComputerSeat = 0;
    // The index counts from 0 and the label from 1. Only ComputerSeat decides the wording: 1 reads
    // as a computer, 0 as a seat handed over.
    EXPECT_EQ(Utf8(ComputerLabelText(game, 0)), "Ann(1P電腦)");
    EXPECT_EQ(Utf8(ComputerLabelText(game, 2)), "Cid(3P託管中)");

    // A name filling its whole field stops at the field's end.
    std::memset(game.Players[3].Name, 'x', sizeof game.Players[3].Name);
    game.Status[3].ComputerSeat = 1;
    EXPECT_EQ(Utf8(ComputerLabelText(game, 3)), std::string(20, 'x') + "(4P電腦)");
}

// ---- the screen on the stack ----

class BoardScreen : public gametest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameData = FourSeats();
        WaitDice = 0;
        GamePlayLinks = {};
        // Counts the calls in place of running the rules. The counter is static, so the lambda
        // needs no capture.
        GamePlayLinks.GameTick = [] { ++ticks; };
        MakeController();
        OpenGamePlay();
        ASSERT_NE(GamePlay, nullptr);
        ticks = 0;  // the faded open has run the board's first frame
    }

    // The links and WaitDice are global and would otherwise reach the next test.
    void TearDown() override {
        GamePlayLinks = {};
        WaitDice = 0;
        EngineTest::TearDown();
    }

    // A person waits for the dice with a click pending over the marker.
    static void ClickDuringDiceWait() {
        WaitDice = 255;
        GData.MouseX = 548;
        GData.MouseY = 290;
        GData.LeftDown = 1;
        GData.LeftUp = 1;
    }

    static inline int ticks = 0;
};

TEST_F(BoardScreen, OpeningTwiceKeepsOneBoard) {
    T_GamePlay* first = GamePlay;
    OpenGamePlay();
    EXPECT_EQ(GamePlay, first);
    EXPECT_EQ(UI_Manage->UI_List.Count, 1);
}

// The background call hides the pointer and buttons while it paints and puts them back, so the
// values must read exactly as set before.
TEST_F(BoardScreen, PaintedAsBackgroundItHidesTheMouseAndNeverRolls) {
    ClickDuringDiceWait();
    BoardBackground().Call();

    EXPECT_EQ(GameData.Moves[0].Steps, 0) << "a click on a box must not roll under it";
    EXPECT_EQ(GData.MouseX, 548);
    EXPECT_EQ(GData.MouseY, 290);
    EXPECT_EQ(GData.LeftDown, 1);
    EXPECT_EQ(GData.LeftUp, 1);
    EXPECT_EQ(GamePlay->Frozen, 0);
    EXPECT_EQ(ticks, 0);

    // On top, the same click rolls.
    WaitDice = 255;
    // The click is still pending from above, since the background call restored it; only the wait
    // is set again.
    GamePlay->DrawHud();
    EXPECT_GE(GameData.Moves[0].Steps, 1);
    EXPECT_LE(GameData.Moves[0].Steps, 12);
}

TEST_F(BoardScreen, GameTickRunsOncePerFrameOnlyWhileTheBoardIsOnTop) {
    for (int frame = 0; frame < 3; ++frame) {
        UI_Manage->Run();
    }
    EXPECT_EQ(ticks, 3);

    // The pause now lies on top and paints the board through BoardBackground, so the board is
    // drawn in these frames while the tick count stays at 3.
    StartWaitTime(6, BoardBackground());
    for (int frame = 0; frame < 3; ++frame) {
        UI_Manage->Run();
    }
    EXPECT_EQ(ticks, 3) << "the rules stand still under a pause";

    UI_Manage->Clear();
    EXPECT_EQ(GamePlay, nullptr);
    BoardBackground().Call();  // a board that is gone paints nothing
    EXPECT_EQ(ticks, 3);
}

// One counter for each button, with button k at k - 1.
int opened[kHudButtons];

TEST_F(BoardScreen, AHudButtonClickOpensOnlyItsScreenAndNeverRolls) {
    GamePlayLinks.OpenStock = [] { ++opened[0]; };
    GamePlayLinks.OpenPlayerInfo = [] { ++opened[1]; };
    GamePlayLinks.OpenSmallMAP = [] { ++opened[2]; };
    ControllerLinks.OpenOption = [] { ++opened[3]; };
    GamePlayLinks.OpenMyCard = [] { ++opened[4]; };

    // The counters start from zero for each button, so a screen opened by an earlier one cannot
    // count again. For button 4 only opened[3] may be 1.
    for (int k = 1; k <= kHudButtons; ++k) {
        std::fill(std::begin(opened), std::end(opened), 0);
        char name[64];
        std::snprintf(name, sizeof name, "遊戲主畫面_bottom_亮_%02d.tga", k);
        // Pictures are filed under Big5 names, so the UTF-8 name is converted before the lookup.
        const PictureRecord* lit =
            zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5(name).c_str());
        ASSERT_NE(lit, nullptr);

        ClickDuringDiceWait();
        // Only the pointer moves, onto the middle of the button; the dice wait and the click stay
        // pending. The button has to consume the click before the dice can see it.
        GData.MouseX = gametest::MiddleX(lit, 0);
        GData.MouseY = gametest::MiddleY(lit, 0);
        GamePlay->DrawHud();

        for (int other = 1; other <= kHudButtons; ++other) {
            EXPECT_EQ(opened[other - 1], other == k ? 1 : 0) << "button " << k;
        }
        EXPECT_EQ(GData.LeftUp, 0) << "the click is used up";
        EXPECT_EQ(GameData.Moves[0].Steps, 0) << "button " << k << " also rolled";
    }
}

}  // namespace
