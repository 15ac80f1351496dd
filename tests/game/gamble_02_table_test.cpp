/*
 * Drives the casino's dice table through whole rounds without a window: bets, reels, payout, pause
 * and exit. The fixture opens the table in SetUp; a test then writes mouse and tick flags into the
 * global GData and tick array, runs one frame and reads the outcome from the table and GameData.
 * Control moves from betting to spinning, result, paying, pause and back to betting, and the open
 * table is reached through the global Gamble_02, which turns null once it closes. Scoring and
 * payout are also called directly, with fixed reels, so those tests need no random draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/random.h"
#include "game/screens/gamble_02.h"
#include "game/screens/round.h"
#include "platform/headless.h"
#include "rules_fixture.h"

namespace {

class DiceTable : public rulestest::RulesTest {
protected:
    // The order matters: the base class prepares the game record, the arrival puts the seat's turn
    // under way, and the table opens on top of that state.
    void SetUp() override {
        RulesTest::SetUp();
        ArriveCurrentSeat();  // the table is entered on arrival
        Open();
    }
    // The tick flags are global, so one left set would reach the next test.
    void TearDown() override {
        ClearTicks();
        RulesTest::TearDown();
    }

    // A failed ASSERT leaves only this function. Called from SetUp, it also keeps the test body
    // from running.
    static void Open() {
        OpenGamble_02();
        ASSERT_NE(Gamble_02, nullptr);
        CloseRound();  // the banner would run instead of the table
    }

    static T_Gamble_02& Table() { return *Gamble_02; }
    // Seats count from 1 and Players from 0, so Cash(3) reads Players[2].
    static int32_t Cash(int seat) { return GameData.Players[seat - 1].Cash; }

    static void ClearTicks() {
        for (int flag : {6, 8, 9, 12}) {
            zo_Get_Tick_Data()[flag] = 0;
        }
    }
    // One frame of the table with tick flag `flag` set (0: none).
    static void Frame(int flag = 0) {
        // Cleared first as well, so that the frame sees the one flag asked for and no leftover.
        ClearTicks();
        if (flag != 0) {
            zo_Get_Tick_Data()[flag] = 1;
        }
        // Run may close the table and leave Gamble_02 null, so nothing after it touches the table.
        Gamble_02->Run();
        ClearTicks();
    }
    // A click is a release seen by exactly one frame. LeftUp is lowered afterwards, or the next
    // frame would take the same click again; the pointer stays where it was.
    static void ClickAt(int32_t x, int32_t y) {
        GData.MouseX = x;
        GData.MouseY = y;
        GData.LeftUp = 1;
        Frame();
        GData.LeftUp = 0;
    }
    // Bets directly for the given seat, whoever the bettor is and whatever the table's state. The
    // point, 40 right of and 30 below the field's corner, stands for a click well inside it.
    static void Place(int16_t seat, int field) {
        const T_GambleField& f = TableFields[static_cast<size_t>(field)];
        Table().PlaceChip(seat, static_cast<int16_t>(field), static_cast<int16_t>(f.X + 40),
                          static_cast<int16_t>(f.Y + 30), f.X, f.Y, f.W, f.H);
    }
};

TEST_F(DiceTable, ReelsHitOneSumAtMostOneTripleAndOneSide) {
    struct Case {
        uint8_t r1, r2, r3, sum, triple, side;
    };
    // The sum is the three reels added up, and Triple is 0 or 12 plus the face: 4, 4, 4 gives 12
    // and 16. Sums up to 6 are small and from 7 on big, so 2, 2, 2 and 2, 2, 3 sit on both sides
    // of the border. 0, 0, 4 shows that a pair is no triple.
    const Case cases[] = {
        {0, 0, 1, 1, 0, kSmallField},  {4, 4, 4, 12, 16, kBigField}, {1, 1, 1, 3, 13, kSmallField},
        {2, 2, 2, 6, 14, kSmallField}, {3, 3, 3, 9, 15, kBigField},  {0, 0, 4, 4, 0, kSmallField},
        {2, 2, 3, 7, 0, kBigField},
    };
    for (const Case& c : cases) {
        const T_GambleResult r = EvaluateReels(c.r1, c.r2, c.r3);
        // Cast to int because a uint8_t would be streamed as a character.
        EXPECT_EQ(r.Sum, c.sum) << int(c.r1) << int(c.r2) << int(c.r3);
        EXPECT_EQ(r.Triple, c.triple) << int(c.r1) << int(c.r2) << int(c.r3);
        EXPECT_EQ(r.Side, c.side) << int(c.r1) << int(c.r2) << int(c.r3);
    }
}

TEST_F(DiceTable, HitChipsPayTheirOddsToTheirOwnersAndTheRestAreLost) {
    struct Case {
        const char* what;
        uint8_t r1, r2, r3;
        std::vector<std::pair<int16_t, int>> chips;  // seat, field
        int32_t total;
        int32_t seat1Gain, seat3Gain;
    };
    // A chip costs 1000 and a payout includes that price, so even money brings 2000. In the first
    // case the sum 1 pays 20000 and small 2000, together 22000 for seat 1, while seat 3's chip on
    // big is lost. With three 4s, fields 12 and 16 pay 40000 each and big 2000, so seat 3 gets
    // 42000.
    const Case cases[] = {
        {"sum 1 pays twenty, small even money", 0, 0, 1, {{1, 1}, {1, 18}, {3, 17}}, 22000, 22000, 0},
        {"three 4s: sum 12, the triple and big", 4, 4, 4, {{1, 12}, {3, 16}, {3, 17}, {1, 15}}, 82000, 40000, 42000},
        {"three 1s hit sum 3 and small", 1, 1, 1, {{1, 3}, {3, 13}, {1, 18}, {3, 12}}, 50000, 10000, 40000},
        {"a spread of sums hits one", 2, 2, 3, {{1, 7}, {1, 8}, {3, 6}, {3, 7}}, 8000, 4000, 4000},
        {"nothing hit", 0, 1, 1, {{1, 5}, {3, 14}, {3, 17}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Table().FreeChips();
        GameData.Players[0].Cash = 100000;
        GameData.Players[2].Cash = 100000;
        for (const auto& [seat, field] : c.chips) {
            Place(seat, field);
        }
        // Read after the chips are bought, so the gains below leave out their price.
        const int32_t cash1 = Cash(1), cash3 = Cash(3);
        const T_GambleResult r = EvaluateReels(c.r1, c.r2, c.r3);
        // Asked before PayChips, which clears the table and would leave no chips to count.
        EXPECT_EQ(Table().WinTotal(r.Sum, r.Triple, r.Side), c.total) << c.what;
        Table().PayChips(r.Sum, r.Triple, r.Side);
        EXPECT_EQ(Cash(1) - cash1, c.seat1Gain) << c.what;
        EXPECT_EQ(Cash(3) - cash3, c.seat3Gain) << c.what;
        EXPECT_TRUE(Table().Chips.empty()) << c.what;
    }
}

TEST_F(DiceTable, AChipIsPaidAtOnceAndKeptInsideItsField) {
    ASSERT_NE(Table().ChipPic, nullptr) << "Gamble_02.Ani is not built";
    const int32_t w = Table().ChipPic->Width, h = Table().ChipPic->Height;
    const T_GambleField& f = TableFields[5];
    struct Case {
        const char* what;
        int16_t mouseX, mouseY;
        int32_t x, y;
    };
    // The chip hangs 24 left of and 16 above the pointer, so 45, 30 gives 21, 14. At the corner
    // that would be -24, -16 and is held at 0, 0; on the right the picture's width sets the limit.
    // The sums are ints, hence the int16_t casts inside the braces.
    const Case cases[] = {
        {"in the middle: hung from the pointer", int16_t(f.X + 45), int16_t(f.Y + 30), f.X + 21, f.Y + 14},
        {"at the top left corner", f.X, f.Y, f.X, f.Y},
        {"at the right edge", int16_t(f.X + f.W), int16_t(f.Y + 30), f.X + f.W - w, f.Y + 14},
        {"at the bottom: hangs ten pixels below", int16_t(f.X + 45), int16_t(f.Y + f.H), f.X + 21,
         f.Y + f.H - (h - 10)},
    };
    for (const Case& c : cases) {
        Table().FreeChips();
        // Enough for one chip of 1000; the 500 left over is what the refusal after the loop relies
        // on.
        GameData.Players[0].Cash = 1500;
        Table().PlaceChip(1, 5, c.mouseX, c.mouseY, f.X, f.Y, f.W, f.H);
        ASSERT_EQ(Table().Chips.size(), 1u) << c.what;
        EXPECT_EQ(Table().Chips[0].X, c.x) << c.what;
        EXPECT_EQ(Table().Chips[0].Y, c.y) << c.what;
        EXPECT_EQ(Table().Chips[0].Owner, 1) << c.what;
        EXPECT_EQ(Cash(1), 500) << c.what;
    }
    // Less than a chip's price, or no seat: nothing is placed.
    Table().FreeChips();
    Table().PlaceChip(1, 5, f.X, f.Y, f.X, f.Y, f.W, f.H);
    // With seats counted from 1, seat 0 would mean Players[-1], so it has to be refused before any
    // cash is touched.
    Table().PlaceChip(0, 5, f.X, f.Y, f.X, f.Y, f.W, f.H);
    Table().PlaceChip(7, 5, f.X, f.Y, f.X, f.Y, f.W, f.H);
    EXPECT_TRUE(Table().Chips.empty());
    EXPECT_EQ(Cash(1), 500);
}

// Brightness 0..1 of a back-buffer pixel.
double Brightness(uint16_t p) {
    // The pixel is 5-6-5: five bits of red on top, six of green, five of blue. Each is scaled to
    // 0..1 and weighted, and the weights add up to 1, so 0xFFFF gives 1.0 and pure green 0x07E0
    // gives 0.59.
    return (0.30 * ((p >> 11) & 31) / 31) + (0.59 * ((p >> 5) & 63) / 63) + (0.11 * (p & 31) / 31);
}

// Chips land wherever the player clicks, often right on a field's number or
// on the range of big and small. Wherever one lies, the light marks of the
// table under it (number, range, odds) must still stand out from the dark
// cloth around them: at least a third of their contrast is kept (an opaque
// chip left a tenth of it, or nothing).
TEST_F(DiceTable, AChipLeavesTheMarksUnderItReadable) {
    ASSERT_NE(Table().ChipPic, nullptr) << "Gamble_02.Ani is not built";
    const int32_t w = Table().ChipPic->Width, h = Table().ChipPic->Height;
    // Every position tried below buys a chip, and FreeChips gives no money back. The cash must
    // last for the whole scan, or Chips.at(0) would throw.
    GameData.Players[0].Cash = 100000000;
    GData.MouseX = 0;  // the chip cursor off the table
    GData.MouseY = 599;
    Frame();
    const std::vector<uint16_t> bare(GData.BackBuffer, GData.BackBuffer + GData.ScreenW * GData.ScreenH);
    double worst = 1.0;
    std::string where;
    for (int field = 1; field <= kGambleFields; ++field) {
        if (field >= 13 && field <= 16) {
            continue;  // the triples show dice, not a written mark
        }
        const T_GambleField& f = TableFields[static_cast<size_t>(field)];
        // Both edges are included, since there the chip is pushed back into its field and covers
        // other marks than the pointer suggests.
        for (int32_t dy = 0; dy <= f.H; dy += 4) {
            for (int32_t dx = 0; dx <= f.W; dx += 4) {
                // DrawChips paints onto whatever is there, so the bare table is put back or
                // earlier chips would pile up.
                std::copy(bare.begin(), bare.end(), GData.BackBuffer);
                Table().FreeChips();
                Table().PlaceChip(1, static_cast<int16_t>(field), static_cast<int16_t>(f.X + dx),
                                  static_cast<int16_t>(f.Y + dy), f.X, f.Y, f.W, f.H);
                Table().DrawChips();
                const T_GambleChip& chip = Table().Chips.at(0);
                double markBefore = 0, clothBefore = 0, markAfter = 0, clothAfter = 0;
                int marks = 0, cloth = 0;
                // A chip may hang ten pixels below its field, and those rows are left out.
                // Sideways it stays inside, so x needs no such limit.
                for (int32_t y = std::max<int32_t>(chip.Y, f.Y); y < std::min<int32_t>(chip.Y + h, f.Y + f.H); ++y) {
                    for (int32_t x = chip.X; x < chip.X + w; ++x) {
                        const size_t at = static_cast<size_t>(y) * GData.ScreenW + static_cast<size_t>(x);
                        const double before = Brightness(bare[at]), after = Brightness(GData.BackBuffer[at]);
                        // Pixels are sorted by their bare brightness, so the same ones are
                        // compared before and after. Those between 0.35 and 0.55 are blurred edges
                        // and count for neither side.
                        if (before >= 0.55) {
                            markBefore += before;
                            markAfter += after;
                            ++marks;
                        } else if (before <= 0.35) {
                            clothBefore += before;
                            clothAfter += after;
                            ++cloth;
                        }
                    }
                }
                // This also keeps the divisions below away from zero.
                if (marks < 40 || cloth < 40) {
                    continue;  // hardly a mark under this chip
                }
                // The share of contrast left: marks going from 0.80 to 0.50 on cloth going from
                // 0.20 to 0.26 keep 0.24 of 0.60, which is 0.40. The divisor is at least 0.2
                // because of the two limits above.
                const double kept = (markAfter / marks - clothAfter / cloth) / (markBefore / marks - clothBefore / cloth);
                if (kept < worst) {
                    worst = kept;
                    where = "field " + std::to_string(field) + " at +" + std::to_string(dx) + ",+" + std::to_string(dy);
                }
            }
        }
    }
    Table().FreeChips();
    EXPECT_GE(worst, 0.34) << "worst: " << where;
}

TEST_F(DiceTable, ClicksPlaceTheBettorsChipsAndCancelGivesEverySeatItsOwnBack) {
    Frame();  // between rounds: the first round begins
    ASSERT_EQ(Table().State, gsBetting);
    // Clicks bet for the Bettor, while Place names its own seat; that gives chips of two owners.
    Table().Bettor = 3;
    const T_GambleField& f = TableFields[kBigField];
    ClickAt(f.X + 50, f.Y + 30);
    ClickAt(f.X + 80, f.Y + 30);
    Place(1, 2);
    ASSERT_EQ(Table().Chips.size(), 3u);
    EXPECT_EQ(Table().Chips[0].Owner, 3);
    EXPECT_EQ(Table().Chips[0].Field, kBigField);
    EXPECT_EQ(Cash(3), 8000);
    EXPECT_EQ(Cash(1), 9000);

    ASSERT_NE(Table().CancelPic, nullptr);
    // The click lands 20 right and 10 down from 640, 460 plus the picture's own offset. Seat 3 is
    // betting, yet seat 1's chip is refunded too.
    ClickAt(640 + Table().CancelPic->OwnX + 20, 460 + Table().CancelPic->OwnY + 10);
    EXPECT_TRUE(Table().Chips.empty());
    EXPECT_EQ(Cash(3), 10000);
    EXPECT_EQ(Cash(1), 10000);
}

TEST_F(DiceTable, OnlyPersonsSeatsStillInTheGameBet) {
    // The bettor is chosen when the table opens, so the one from SetUp has to go first.
    UI_Manage->Clear();
    GameData.Status[0].Bankrupt = 1;
    GameData.Status[1].ComputerSeat = 1;
    GameData.Players[2].Computer = 1;  // handed to the computer during play: still bets
    Open();
    EXPECT_EQ(Table().Bettor, 3);

    UI_Manage->Clear();
    // With every seat set up as a computer's nobody can bet, which the table shows as bettor 0.
    for (T_PlayerStatus& status : GameData.Status) {
        status.ComputerSeat = 1;
    }
    Open();
    EXPECT_EQ(Table().Bettor, 0);
}

TEST_F(DiceTable, ARoundSpinsPaysPausesAndTenRoundsCloseTheTable) {
    Frame();
    // One chip on each side: whatever the reels show, one of them brings back 2000 for the 2000
    // spent, so the cash can be checked after a random spin.
    Place(1, kSmallField);
    Place(1, kBigField);
    ASSERT_NE(Table().StartPic, nullptr);
    ClickAt(640 + Table().StartPic->OwnX + 20, 410 + Table().StartPic->OwnY + 10);
    ASSERT_EQ(Table().State, gsSpinning);
    for (int event = 0; event < 23; ++event) {
        Frame(9);
    }
    EXPECT_EQ(Table().State, gsSpinning) << "the third reel stops on the 24th tick";
    Frame(9);
    ASSERT_EQ(Table().State, gsResult);
    EXPECT_LE(Table().Reels[1], 4);
    EXPECT_LE(Table().Reels[2], 4);
    // The third reel has no 0, so the sum is at least 1 and always belongs to a field.
    EXPECT_GE(Table().Reels[3], 1);
    EXPECT_LE(Table().Reels[3], 4);

    ClickAt(100, 100);  // a release anywhere
    EXPECT_EQ(Table().State, gsPaying);
    Frame();
    EXPECT_EQ(Table().State, gsPause);
    EXPECT_EQ(Cash(1), 10000) << "big or small always pays even money";
    for (int period = 0; period < 12; ++period) {
        Frame(8);
    }
    EXPECT_EQ(Table().State, gsBetting) << "the next round begins in the frame the pause ends";
    // Beginning a round moves RoundNo on, so it reads 3 while the second round takes bets, and 11
    // once the tenth has begun.
    EXPECT_EQ(Table().RoundNo, 3);

    // Rounds pass without a bet; after the tenth the table closes itself.
    Table().RoundNo = 11;
    Table().State = gsBetweenRounds;
    // The table outlives this frame and is gone after the next one.
    Frame();
    ASSERT_NE(Gamble_02, nullptr);
    Frame();
    EXPECT_EQ(Gamble_02, nullptr);
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{6});
}

TEST_F(DiceTable, TheExitShowsOnlyWithoutChipsAndEndsTheTurn) {
    Frame();
    Place(1, 1);
    ClickAt(20, 570);  // the quit sign is not there while a chip lies
    EXPECT_NE(Gamble_02, nullptr);
    // Unlike FreeChips this returns the price, taking seat 1 from 9000 back to 10000.
    Table().RefundChips();
    ClickAt(20, 570);
    EXPECT_EQ(Gamble_02, nullptr);
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{6});
    EXPECT_EQ(Cash(1), 10000);
}

// Entered by the green casino card before the roll: leaving the table hands
// the turn back to the roll still to come.
TEST_F(DiceTable, EnteredByACardAsTheTurnStartsTheTableEndsNoTurn) {
    // Equal numbers mark the roll as still to come. This is what sets the test apart from the one
    // above, where the same click ends the turn with a pause.
    GameData.NextPlayerNo = GameData.CurPlayerNo;
    Frame();
    ClickAt(20, 570);
    EXPECT_EQ(Gamble_02, nullptr);
    EXPECT_TRUE(EndPauses().empty());
    EXPECT_EQ(TurnBusy, 0);
}

}  // namespace
