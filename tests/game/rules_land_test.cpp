/*
 * Checks what happens when a seat arrives on a land: toll, offer to buy, offer to build, or a
 * plain end of turn. Most tests lay out land 3 with Plot, bring seat 1 there with ArriveOn, and
 * read the result from the record and from the boxes and pauses on the object stack. Answers to a
 * question are played by calling the rule directly, after clearing the stack so that only its own
 * boxes and pauses remain. PendingBuyer carries the asking seat from the question to the answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/boxes/msg_box2.h"
#include "game/boxes/msg_box3.h"
#include "game/rules/land_rules.h"
#include "rules_fixture.h"

namespace {

class LandRules : public rulestest::RulesTest {
protected:
    // Land k as a plot of `owner` in `area` with `level`.
    static T_LandData& Plot(int k, int32_t type, int32_t owner, int32_t area, int32_t level) {
        // Returns the land itself, so that a caller can set a toll column in the same statement.
        // The column that counts is the one numbered like the level.
        T_LandData& land = GameData.Lands[k];
        land.LandType = type;
        land.Owner = owner;
        land.Area = area;
        land.Level = level;
        return land;
    }

    // Seat 1 stands on land k and it is its arrival.
    static void ArriveOn(int k) {
        GameData.Moves[0].Tile = static_cast<int16_t>(k);
        // Seat 2 is already named as next while seat 1 is still current, the state in which an
        // arrival is handled.
        GameData.NextPlayerNo = 2;
        ArriveAtLand(1);
    }
};

TEST_F(LandRules, TollsAddTheAreaChainAndEachBuildingsEffect) {
    struct Case {
        const char* what;
        float priceIndex;
        void (*board)();
        int32_t toll;
        const char* notes;
    };
    // Tolls of one owner's lands in the same area add up and are multiplied by the price index:
    // (200 + 50) * 1.5 = 375. A department store adds a fifth to the sum: (100 + 105) * 1.2 = 246.
    // Malls multiply by their number on the whole board, 1000 * 3, without adding the other malls'
    // 7. An office rises faster than the index: 150 at 1.0 but 400 at 2.0, not 300.
    const Case cases[] = {
        {"two lands of one area: chain 2", 1.5f,
         [] {
             Plot(3, ltLot, 2, 5, 2).Toll[2] = 200;
             Plot(4, ltLot, 2, 5, 0).Toll[0] = 50;
         },
         375, "區域連鎖 x 2\\n"},
        {"area 0 collects nothing, not even its own column", 1.0f,
         [] { Plot(3, ltLot, 2, 0, 1).Toll[1] = 300; }, 0, ""},
        {"an area counts only its low 16 bits", 1.0f,
         [] {
             Plot(3, ltLot, 2, 0x10005, 0).Toll[0] = 100;
             Plot(4, ltLot, 2, 5, 0).Toll[0] = 100;
         },
         200, "區域連鎖 x 2\\n"},
        {"an office at index 1.0", 1.0f, [] { Plot(3, ltGoldLot, 2, 7, bkOffice).Toll[1] = 100; }, 150,
         "< 辦公大樓 >\\n"},
        {"an office at index 2.0", 2.0f, [] { Plot(3, ltGoldLot, 2, 7, bkOffice).Toll[1] = 100; }, 400,
         "< 辦公大樓 >\\n"},
        {"a hotel takes its column twice", 1.0f, [] { Plot(3, ltGoldLot, 2, 7, bkHotel).Toll[2] = 300; },
         600, "< 大飯店 >\\n"},
        {"a department store raises the whole chain by a fifth", 1.0f,
         [] {
             Plot(3, ltGoldLot, 2, 7, bkDeptStore).Toll[3] = 100;
             Plot(5, ltLot, 2, 7, 1).Toll[1] = 105;
         },
         246, "區域連鎖 x 2\\n< 百貨公司 > 帶動周邊商圈\\n"},
        {"three malls anywhere on the board", 1.0f,
         [] {
             Plot(3, ltGoldLot, 2, 9, bkMall).Toll[4] = 1000;
             Plot(5, ltGoldLot, 2, 1, bkMall).Toll[4] = 7;
             Plot(6, ltGoldLot, 2, 0, bkMall).Toll[4] = 7;
         },
         3000, "< 購物中心 > 連鎖 x 3\\n"},
        {"one mall alone", 1.0f, [] { Plot(3, ltGoldLot, 2, 9, bkMall).Toll[4] = 1000; }, 1000,
         "< 購物中心 >\\n"},
        {"the owner's double-toll days", 1.0f,
         [] {
             Plot(3, ltLot, 2, 5, 1).Toll[1] = 250;
             GameData.Status[1].DoubleTollDays = 2;
         },
         500, "地價高漲 , 付雙倍過路費\\n"},
        {"a toll above 32767 stays whole", 1.0f, [] { Plot(3, ltLot, 2, 5, 3).Toll[3] = 40000; }, 40000,
         ""},
    };
    for (const Case& c : cases) {
        Reset();
        // Has to follow Reset, which puts the index back to 1.0.
        GameData.PriceIndex = c.priceIndex;
        c.board();
        const TollBill bill = ComputeToll(3);
        EXPECT_EQ(bill.Toll, c.toll) << c.what;
        EXPECT_EQ(platform::Big5ToUtf8(bill.Notes), c.notes) << c.what;
    }
}

TEST_F(LandRules, AVisitorPaysFromCashThenDepositAndTheOwnerIsPaidIntoTheBank) {
    // 15000 is more than the visitor's cash of 10000, so the other 5000 come from the deposit. The
    // owner's deposit grows by the full 15000 while the owner's cash stays as it was.
    Plot(3, ltLot, 2, 5, 3).Toll[3] = 15000;
    ArriveOn(3);
    EXPECT_EQ(GameData.Players[0].Cash, 0);
    EXPECT_EQ(GameData.Players[0].Deposit, 5000);
    EXPECT_EQ(GameData.Players[1].Cash, 10000);
    EXPECT_EQ(GameData.Players[1].Deposit, 25000);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Lot3\\n付過路費『 15000 』\\n給『 Bob 』\\n"});
    EXPECT_NE(dynamic_cast<T_MsgBox3*>(TopBox()), nullptr);
    EXPECT_EQ(TopBox()->Countdown, 0) << "a person closes the toll notice";
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{6}) << "the pause lies under the notice";

    // Blockers hold back a seat's own actions, not another owner's toll.
    Reset();
    Plot(3, ltLot, 2, 5, 3).Toll[3] = 15000;
    GameData.Status[0].Blocked1 = 1;
    GameData.Status[0].Blocked2 = 1;
    ArriveOn(3);
    EXPECT_EQ(GameData.Players[1].Deposit, 25000) << "a blocked visitor pays as well";
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{6});
}

TEST_F(LandRules, NoTollWhileTheVisitorIsTollFreeOrTheOwnerAsleep) {
    Plot(3, ltLot, 2, 5, 0).Toll[0] = 100;
    // Both reasons to waive the toll hold at once. The visitor's own comes first, so the owner's
    // sleep days are not used up by this arrival.
    GameData.Status[0].TollFreeDays = 2;
    GameData.Status[1].OwnerAsleepDays = 3;
    ArriveOn(3);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"免付過路費"});
    EXPECT_EQ(GameData.Status[0].TollFreeDays, 2) << "only the days count it down";
    EXPECT_EQ(GameData.Status[1].OwnerAsleepDays, 3);

    // Removes the first notice and its pause, so that the text read next belongs to the second
    // arrival only.
    UI_Manage->Clear();
    GameData.Status[0].TollFreeDays = 0;
    ArriveOn(3);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"地主沉睡中 , 免付過路費"});
    EXPECT_EQ(GameData.Status[1].OwnerAsleepDays, 2) << "each waived toll uses a day";
    EXPECT_EQ(GameData.Players[0].Cash, 10000);
    EXPECT_EQ(GameData.Players[1].Deposit, 10000);
}

TEST_F(LandRules, BuyingNeedsThePriceInCashAlone) {
    struct Case {
        int32_t cash;
        bool bought;
    };
    // Cash equal to the price of 1000 is enough, 999 is not, and the large deposit must not help.
    for (const Case c : {Case{1000, true}, Case{999, false}}) {
        Reset();
        GameData.Players[0].Cash = c.cash;
        GameData.Players[0].Deposit = 1000000;
        ArriveOn(3);
        EXPECT_NE(dynamic_cast<T_MsgBox2*>(TopBox()), nullptr) << "the tall box offers the plot";
        EXPECT_EQ(PendingBuyer, 1);
        UI_Manage->Clear();

        BuyLandCallback();
        // The question is over either way, bought or not. A floor that can't be paid differs:
        // there PendingBuyer keeps the seat.
        EXPECT_EQ(PendingBuyer, 0);
        EXPECT_EQ(GameData.Lands[3].Owner, c.bought ? 1 : 0) << c.cash;
        EXPECT_EQ(GameData.Players[0].LandsOwned, c.bought ? 1 : 0) << c.cash;
        EXPECT_EQ(GameData.Players[0].Cash, c.bought ? 0 : c.cash) << c.cash;
        EXPECT_EQ(EndPauses(), std::vector<int32_t>{c.bought ? 12 : 6}) << c.cash;
        EXPECT_EQ(BoxTexts(), c.bought ? std::vector<std::string>{} : std::vector<std::string>{"現金不足!"});
    }
}

TEST_F(LandRules, TheBuyQuestionListsTheTollsOfWhatCouldBeBuilt) {
    T_LandData& gold = Plot(3, ltGoldLot, 0, 5, 0);
    for (int32_t k = 0; k < 5; ++k) {
        // The columns hold 10 to 50, so each number in the text shows which column it came from.
        // The text names the department store (column 3, 40) before the hotel (column 2, 30).
        gold.Toll[k] = 10 * (k + 1);
    }
    AskBuyOrBuild(3, ltGoldLot);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "黃金地段\\n地名 : Lot3\\n價格 : 1000\\n蓋屋價錢　 : 500\\n空地過路費 : 10\\n"
                              "辦公大樓　 : 20 x 1.5倍物價 \\n百貨公司　 : 40 (提昇周圍地價)\\n"
                              "五星級飯店 : 30 x 2\\n購物中心　 : 50 x 連鎖數量\\n\\n你確定要購買嗎?"});
}

TEST_F(LandRules, FloorsNeedMoreCashThanTheirCostAndExtraFloorDaysStopAtThree) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t cash;
        bool halfPrice;
        bool extraFloor;
        int32_t expectedLevel;
        int32_t paid;
    };
    // A floor costs 500 and the cash must be above that, unlike buying a plot, where the exact
    // price will do. Half price takes 250. An extra floor is free, from 0 to 2 for 500, but from 2
    // it only reaches 3.
    const Case cases[] = {
        {"one floor more", 0, 10000, false, false, 1, 500},
        {"exactly the cost is not enough", 1, 500, false, false, 1, 0},
        {"half price", 1, 10000, true, false, 2, 250},
        {"extra floor from 0", 0, 10000, false, true, 2, 500},
        {"extra floor stops at three", 2, 10000, false, true, 3, 500},
    };
    for (const Case& c : cases) {
        Reset();
        Plot(3, ltLot, 1, 5, c.level);
        GameData.Players[0].Cash = c.cash;
        GameData.Status[0].HalfPriceDays = c.halfPrice ? 1 : 0;
        GameData.Status[0].ExtraFloorDays = c.extraFloor ? 1 : 0;
        ArriveOn(3);
        ASSERT_NE(TopBox(), nullptr) << c.what;
        EXPECT_EQ(PendingBuyer, 1);
        UI_Manage->Clear();

        EXPECT_EQ(AddFloor(), c.paid) << c.what;
        EXPECT_EQ(GameData.Lands[3].Level, c.expectedLevel) << c.what;
        EXPECT_EQ(GameData.Players[0].Cash, c.cash - c.paid) << c.what;
        // A refused floor leaves the seat pending and shows one box, but the turn still ends with
        // the same pause of 12.
        EXPECT_EQ(PendingBuyer, c.paid > 0 ? 0 : 1) << c.what;
        EXPECT_EQ(EndPauses(), std::vector<int32_t>{12}) << c.what;
        EXPECT_EQ(BoxTexts().size(), c.paid > 0 ? 0u : 1u) << c.what;
    }
}

TEST_F(LandRules, TheBuildQuestionNamesTheEffectsButTheFullCost) {
    Plot(3, ltGoldLot, 1, 5, 0);
    // Half price appears as a line of its own while the cost stays at 500; the halving is applied
    // only when the floor is paid for.
    GameData.Status[0].HalfPriceDays = 1;
    GameData.Status[0].ExtraFloorDays = 1;
    ArriveOn(3);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "地名 : Lot3\\n蓋屋半價\\n加蓋一層\\n加蓋費用 : 500\\n\\n你確定要加蓋嗎?"});
    EXPECT_NE(dynamic_cast<T_MsgBox3*>(TopBox()), nullptr);
}

TEST_F(LandRules, EveryCommercialBuildingSetsItsKindAndEndsTheTurnPaidOrNot) {
    // Relies on the building kinds being consecutive numbers from bkOffice to bkMall.
    for (int32_t kind = bkOffice; kind <= bkMall; ++kind) {
        Reset();
        Plot(3, ltGoldLot, 1, 5, 0);
        // No arrival runs here, so the tile and the pending seat that it would leave behind are
        // set by hand.
        GameData.Moves[0].Tile = 3;
        PendingBuyer = 1;
        // Only the mall round is at half price, which covers the 250 without a loop of its own.
        GameData.Status[0].HalfPriceDays = kind == bkMall ? 1 : 0;
        const int32_t cost = kind == bkMall ? 250 : 500;
        EXPECT_EQ(BuildCommercial(kind), cost);
        EXPECT_EQ(GameData.Lands[3].Level, kind);
        EXPECT_EQ(GameData.Players[0].Cash, 10000 - cost);
        EXPECT_EQ(EndPauses(), std::vector<int32_t>{12});
    }
    Reset();
    Plot(3, ltGoldLot, 1, 5, 0);
    GameData.Moves[0].Tile = 3;
    PendingBuyer = 1;
    // Exactly the cost is too little here as well: nothing is built or paid, and the seat stays
    // pending.
    GameData.Players[0].Cash = 500;
    EXPECT_EQ(BuildCommercial(bkHotel), 0);
    EXPECT_EQ(GameData.Lands[3].Level, 0);
    EXPECT_EQ(PendingBuyer, 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"現金不足!"});
    EXPECT_EQ(EndPauses(), std::vector<int32_t>{12});
}

TEST_F(LandRules, ArrivalsWithoutAQuestionEndTheTurnAtOnce) {
    struct Case {
        const char* what;
        void (*board)();
        int32_t pause;
    };
    // Land that can't be owned ends the turn with a pause of 12, and the other cases with 6. The
    // last two rows use an unowned plot, which would otherwise bring up the question to buy, so
    // the empty box list shows that it was held back.
    const Case cases[] = {
        {"a bank", [] { Plot(3, ltBank, 0, 0, 0); }, 12},
        {"an unknown land type", [] { Plot(3, 42, 0, 0, 0); }, 12},
        {"an own plot of three floors", [] { Plot(3, ltLot, 1, 5, 3); }, 6},
        {"an own golden plot with a building", [] { Plot(3, ltGoldLot, 1, 5, bkHotel); }, 6},
        {"a skipped arrival from a loaded record",
         [] {
             Plot(3, ltLot, 0, 5, 0);
             GameData.Status[0].SkipArrival = 1;
         },
         6},
        {"both blockers set in a loaded record",
         [] {
             Plot(3, ltLot, 0, 5, 0);
             GameData.Status[0].Blocked1 = 1;
             GameData.Status[0].Blocked2 = 1;
         },
         6},
    };
    for (const Case& c : cases) {
        Reset();
        c.board();
        ArriveOn(3);
        EXPECT_EQ(EndPauses(), std::vector<int32_t>{c.pause}) << c.what;
        EXPECT_TRUE(BoxTexts().empty()) << c.what;
        // A skip is used up by the arrival it cancels, so it can't cancel the next one too.
        EXPECT_EQ(GameData.Status[0].SkipArrival, 0) << c.what;
    }
}

}  // namespace
