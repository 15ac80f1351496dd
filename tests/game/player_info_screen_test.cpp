/*
 * Checks the sheet that compares the seats' wealth, both as numbers and as drawn pixels. Each test
 * fills the global GameData, opens the sheet and runs frames through infotest; the figures are
 * then read with ComputePlayerInfoColumn, the drawing by cutting one seat's column out of the
 * frame. Opening the sheet and running a frame also writes each playing seat's StockValue back
 * into the record, so that field is checked after the frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/record/game_state.h"
#include "game/screens/player_info.h"
#include "info_screens_fixture.h"
#include "rules_fixture.h"

namespace {

class PlayerInfoSheet : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Roles 0, 2, 4 and 6 give every seat a character of its own.
        for (int seat = 0; seat < kSeatCount; ++seat) {
            GameData.Players[seat].Role = static_cast<int16_t>(2 * seat);
        }
    }
    void TearDown() override {
        // The mouse state is global and outlives the test, so a position or button left by a click
        // would reach the next one.
        GData.MouseX = GData.MouseY = 0;
        GData.LeftUp = GData.LeftDown = 0;
        RulesTest::TearDown();
    }

    static void Own(int land, int seat, uint8_t type, int32_t level) {
        // Seats count from 0 here, but Owner holds the seat number from 1, with 0 for a plot
        // nobody owns. LandsOwned is a separate count in the record and has to be raised along
        // with Owner.
        GameData.Lands[land].Owner = seat + 1;
        GameData.Lands[land].LandType = type;
        GameData.Lands[land].Level = level;
        ++GameData.Players[seat].LandsOwned;
    }

    // The pixels of seat i's column: portrait and the five values.
    static std::vector<uint16_t> Column(const std::vector<uint16_t>& frame, int seat) {
        std::vector<uint16_t> pixels;
        // Column 0 starts at x 78 and each further seat lies one pitch to the right. The frame is
        // stored row by row, ScreenW pixels to a row, so a pixel's index is y * ScreenW + x.
        const int32_t left = 78 + kPlayerInfoPitch * seat;
        for (int32_t y = 166; y < 480; ++y) {
            for (int32_t x = left; x < left + kPlayerInfoPitch; ++x) {
                pixels.push_back(frame[static_cast<size_t>(y) * GData.ScreenW + x]);
            }
        }
        return pixels;
    }
};

TEST_F(PlayerInfoSheet, EachSeatShowsItsAssetsAndStoresItsShareValue) {
    // Every land costs 1000 and 500 a floor or building.
    GameData.StockStates[0].Price = 125000;  // 1250.00
    GameData.StockStates[5].Price = 1050;    // 10.50
    // Prices are in hundredths: 30 shares at 1250.00 make 37500 and 4 at 10.50 make 42, together
    // the 37542 expected for seat 0.
    GameData.Players[0].Holdings[0].Shares = 30;
    GameData.Players[0].Holdings[5].Shares = 4;
    Own(2, 0, ltGoldLot, 0);  // no building yet: still price + one building cost
    // Two floors add 2 * 500 to the price, 2000 in all. The empty ordinary plot below counts 1000
    // only, without the building cost an empty golden plot gets.
    Own(3, 1, ltLot, 2);
    Own(4, 1, ltLot, 0);
    GameData.Players[2].Cash = -500;
    GameData.Players[2].Deposit = 0;
    GameData.Status[2].Bankrupt = 1;
    Own(5, 3, ltGoldLot, 2);  // a hotel counts like an empty golden plot
    GameData.Lands[0].Owner = 4;  // not a plot: never counted
    GameData.Players[3].StockValue = 999;  // stale; holds no shares

    OpenPlayerInfo();
    ASSERT_NE(PlayerInfo, nullptr);
    infotest::Frame();

    struct Expected {
        int32_t total, cash, deposit, stockValue, lands;
    };
    // One row per seat: the total is cash, deposit, share value and land value added up, 59042 for
    // seat 0. Seat 2 shows that a debt is kept as a negative total.
    const Expected expected[] = {
        {10000 + 10000 + 37542 + 1500, 10000, 10000, 37542, 1},
        {10000 + 10000 + 2000 + 1000, 10000, 10000, 0, 2},
        {-500, -500, 0, 0, 0},
        {10000 + 10000 + 1500, 10000, 10000, 0, 1},
    };
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(GameData.Players[seat].StockValue, expected[seat].stockValue);
        const T_PlayerInfoColumn shown = ComputePlayerInfoColumn(seat);
        EXPECT_EQ(shown.Total, expected[seat].total);
        EXPECT_EQ(shown.Cash, expected[seat].cash);
        EXPECT_EQ(shown.Deposit, expected[seat].deposit);
        EXPECT_EQ(shown.StockValue, expected[seat].stockValue);
        EXPECT_EQ(shown.LandsOwned, expected[seat].lands);
    }
    // A seat number just outside 0 to kSeatCount - 1 yields a zero total.
    EXPECT_EQ(ComputePlayerInfoColumn(-1).Total, 0);
    EXPECT_EQ(ComputePlayerInfoColumn(kSeatCount).Total, 0);
}

TEST_F(PlayerInfoSheet, ShowsOneColumnPerSeatOfTheGame) {
    GameData.Players[1].Cash = 4321;
    OpenPlayerInfo();
    const std::vector<uint16_t> four = infotest::Frame();
    // The count changes while the sheet is open, so the next frame has to follow the record
    // without a reopening.
    GameData.PlayerCount = 3;
    GameData.Players[3].StockValue = 777;
    const std::vector<uint16_t> three = infotest::Frame();
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(Column(three, seat), Column(four, seat)) << "seat " << seat + 1;
    }
    EXPECT_NE(Column(three, 3), Column(four, 3)) << "the fourth column stays empty";
    EXPECT_EQ(GameData.Players[3].StockValue, 777) << "a seat not in the game is left alone";

    // A damaged record: no more than four columns, no portrait for an
    // unknown character.
    GameData.PlayerCount = 9;
    GameData.Players[2].Role = 200;
    GameData.Players[3].Role = -1;
    infotest::Frame();
    EXPECT_NE(PlayerInfo, nullptr);
}

TEST_F(PlayerInfoSheet, OpensOnceShowsTheMarkerAndAnyClickClosesIt) {
    ClosePlayerInfo();  // nothing open: nothing happens
    OpenPlayerInfo();
    OpenPlayerInfo();
    EXPECT_EQ(OnStack<T_PlayerInfo>().size(), 1u);
    infotest::ExpectMarkerAt(722, 522);

    // The click lands far from the marker at 722, 522, as the place does not matter.
    infotest::ClickAt(13, 587);
    EXPECT_EQ(PlayerInfo, nullptr);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(GData.LeftUp, 0) << "the click is used up";
}

}  // namespace
