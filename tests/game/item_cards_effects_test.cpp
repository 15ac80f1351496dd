/*
 * Plays cards through UseItemCard and compares the global game record, the message boxes and the
 * used slot with what each card is to do. Nearly every case begins with Hold, which resets the
 * game and deals seat 1 a new hand, so the cases in a loop do not build on each other. The seat
 * handed to UseItemCard counts from 0 and the card slot from 1, while land owners and SelectedRole
 * count seats from 1, with 0 for nobody. The last test leaves out the choosing screen: it sets
 * SelectedRole by hand and calls the routines that act on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/random.h"
#include "game/pauses/select_steps.h"
#include "game/pauses/wait_time.h"
#include "game/rules/item_cards.h"
#include "game/screens/chance_destiny.h"
#include "game/screens/select_role_for_card.h"
#include "rules_fixture.h"

namespace {

// Seat 1 (Ann) uses a card held in slot 1; she holds two cards.
class ItemCard : public rulestest::RulesTest {
protected:
    // The kind goes into the slot as it is, without a check, so that kinds no card has can be
    // dealt too. CardCount is kept apart from the slots and has to be set with them.
    static void Hold(int32_t kind) {
        Reset();
        Ann().Cards[0] = kind;
        Ann().Cards[1] = ckCasinoRed;
        Ann().CardCount = 2;
    }
    static T_PlayerData& Ann() { return GameData.Players[0]; }
    // A used card leaves a 0 in its slot. A hand dealt with kind 0 would look spent from the
    // start, so the test of unknown kinds compares the slot itself.
    static bool Spent() { return Ann().Cards[0] == 0; }
};

TEST_F(ItemCard, StockCardsLengthenTheirTrendEndTheOtherAndMoveThePricesADay) {
    // The card adds three days to its own trend and ends the other: with 2 boom and 4 crash days,
    // the rising card gives 2 + 3 = 5 and 0; from 0 and 0 it gives 3 and 0.
    struct Case {
        int32_t kind;
        uint8_t boom, crash;
        uint8_t boomAfter, crashAfter;
        const char* text;
    };
    const Case cases[] = {
        {ckLimitUp, 2, 4, 5, 0, "『 Ann 』使用『漲停卡』\\n股市大漲!\\n"},
        {ckLimitUp, 0, 0, 3, 0, "『 Ann 』使用『漲停卡』\\n股市大漲!\\n"},
        {ckLimitDown, 4, 2, 0, 5, "『 Ann 』使用『跌停卡』\\n股市大跌!\\n"},
        {ckLimitDown, 0, 0, 0, 3, "『 Ann 』使用『跌停卡』\\n股市大跌!\\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << int{c.boom} << " " << int{c.crash});
        Hold(c.kind);
        GameData.StockBoomDays = c.boom;
        GameData.StockCrashDays = c.crash;
        // A day step draws three numbers for each of the 20 stock slots.
        uint32_t afterOneDay = RandSeed;
        // Steps the random generator by hand, 3 * 20 = 60 times, relying on unsigned wrap-around.
        // The seed then shows that prices moved by exactly one day, as no step or a second one
        // would leave another seed. It starts from RandSeed as it stands after Hold and before the
        // card is used.
        for (int draw = 0; draw < 3 * kStockSlots; ++draw) {
            afterOneDay = afterOneDay * 134775813u + 1u;
        }
        UseItemCard(0, static_cast<uint8_t>(c.kind), 1);
        EXPECT_EQ(GameData.StockBoomDays, c.boomAfter);
        EXPECT_EQ(GameData.StockCrashDays, c.crashAfter);
        EXPECT_EQ(RandSeed, afterOneDay);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.text});
        EXPECT_TRUE(Spent());
        EXPECT_EQ(Ann().CardCount, 2) << "the count waits for the next sort";
    }
}

TEST_F(ItemCard, HibernateSendsEveryOtherSeatInTheGameToSleepBankruptOrNot) {
    Hold(ckHibernate);
    // With three players the fourth seat is not in the game and has to stay awake, unlike the
    // third, which is bankrupt but still in it.
    GameData.PlayerCount = 3;
    GameData.Status[2].Bankrupt = 1;
    UseItemCard(0, ckHibernate, 1);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SCOPED_TRACE(seat);
        const T_PlayerStatus& status = GameData.Status[seat];
        const bool sleeps = seat == 1 || seat == 2;
        // The record gets 6, while the box speaks of five turns; the two are expected separately.
        EXPECT_EQ(status.SleepTurns, sleeps ? 6 : 0);
        EXPECT_EQ(status.OwnerAsleepDays, sleeps ? 6 : 0);
        EXPECT_EQ(status.Asleep, sleeps ? 1 : 0);
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"『 Ann 』使用『冬眠卡』\\n所有人沉睡五回合!\\n"});
    EXPECT_TRUE(Spent());
}

TEST_F(ItemCard, EqualWealthSharesTheCashOfLiveSeatsAndLosesTheRemainder) {
    Hold(ckEqualWealth);
    // The three live seats hold 1000 + 2000 + 4000 = 7000, and 7000 / 3 is 2333 with 1 left over,
    // which nobody gets. The bankrupt seat's 777 is neither counted nor changed.
    const int32_t cash[] = {1000, 2000, 4000, 777};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        GameData.Players[seat].Cash = cash[seat];
    }
    GameData.Status[3].Bankrupt = 1;
    UseItemCard(0, ckEqualWealth, 1);
    EXPECT_EQ(GameData.Players[0].Cash, 2333);
    EXPECT_EQ(GameData.Players[1].Cash, 2333);
    EXPECT_EQ(GameData.Players[2].Cash, 2333);
    EXPECT_EQ(GameData.Players[3].Cash, 777);
    EXPECT_EQ(GameData.Players[1].Deposit, 10000);
    EXPECT_TRUE(Spent());
}

TEST_F(ItemCard, BuyLandTakesTheLandUnderTheUserAtLandPlusBuildingsForCashAlone) {
    // A plot costs its land plus each floor: 1000 + 2 * 500 = 2000. A golden plot costs 1000 + 500
    // = 1500, empty or with a mall. The cash of 1500 is just enough for the mall, and 1999 is one
    // short of 2000.
    struct Case {
        const char* what;
        int32_t type, owner, level;
        int32_t cash;
        int32_t price;  // 0: not bought
        const char* text;
    };
    // Price 1000, build cost 500 on every land of the fixture.
    const Case cases[] = {
        {"unowned plot", ltLot, 0, 0, 10000, 1000, nullptr},
        {"another's plot with two floors", ltLot, 2, 2, 10000, 2000, nullptr},
        {"golden plot without a building", ltGoldLot, 0, 0, 10000, 1500, nullptr},
        {"another's golden plot with a mall", ltGoldLot, 2, bkMall, 1500, 1500, nullptr},
        {"own plot", ltLot, 1, 1, 10000, 0, "   不能購買此地!"},
        {"chance square", ltChance, 0, 0, 10000, 0, "   不能購買此地!"},
        {"casino", ltCasinoDark, 0, 0, 10000, 0, "   不能購買此地!"},
        {"cash short, deposit plenty", ltLot, 2, 2, 1999, 0, "   現金不足!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(ckBuyLand);
        GameData.Moves[0].Tile = 3;
        T_LandData& land = GameData.Lands[3];
        land.LandType = c.type;
        land.Owner = c.owner;
        land.Level = c.level;
        // The former owner's count has to agree with the land's owner, so that the purchase can be
        // seen to take it from 1 to 0.
        GameData.Players[1].LandsOwned = c.owner == 2 ? 1 : 0;
        Ann().Cash = c.cash;
        UseItemCard(0, ckBuyLand, 1);

        const bool bought = c.price > 0;
        EXPECT_EQ(land.Owner, bought ? 1 : c.owner);
        EXPECT_EQ(land.Level, c.level) << "floors and buildings stay";
        // The 10000 is the deposit each seat starts with. For the plot with two floors the sum
        // goes from 20000 to 18000; after a refusal it is unchanged.
        EXPECT_EQ(int64_t{Ann().Cash} + Ann().Deposit, int64_t{c.cash} + 10000 - c.price);
        EXPECT_EQ(Ann().LandsOwned, bought ? 1 : 0);
        EXPECT_EQ(GameData.Players[1].LandsOwned, c.owner == 2 && !bought ? 1 : 0);
        EXPECT_EQ(GameData.Players[1].Cash, 10000) << "the former owner gets nothing";
        EXPECT_EQ(Spent(), bought);
        // The bought cases have a null text, which must not reach std::string, so their message is
        // put together here from the price.
        if (bought) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{"『 Ann 』使用『購地卡』\\n強制購買該土地及建築!\\n購買金額『" +
                                                           std::to_string(c.price) + "』\\n"});
        } else {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.text});
        }
    }
}

TEST_F(ItemCard, ChoiceCardsOpenTheirScreenForPeopleOnlyAndAreSpentWhenItOpens) {
    struct Case {
        int32_t kind;
        bool forComputers;
    };
    const Case cases[] = {
        {ckDice, false},        {ckStay, false},         {ckFrameUp, false},
        {ckCasinoWhite, false}, {ckCasinoGreen, false},  {ckCasinoBlack, true},
    };
    for (const Case& c : cases) {
        for (const bool computer : {false, true}) {
            SCOPED_TRACE(testing::Message() << "card " << c.kind << (computer ? " computer" : " person"));
            Hold(c.kind);
            Ann().Computer = computer ? 1 : 0;
            UseItemCard(0, static_cast<uint8_t>(c.kind), 1);
            // Of these cards a computer seat can use only the black casino; with the others it
            // keeps the card and no screen opens.
            const bool used = !computer || c.forComputers;
            EXPECT_EQ(Spent(), used);
            // The first frame of the slot machine and of the dice table, run
            // as they open, puts up the banner of round 1 over them.
            const size_t opened = c.kind == ckCasinoWhite || c.kind == ckCasinoGreen ? 2u : 1u;
            EXPECT_EQ(Stack().size(), used ? opened : 0u);
            EXPECT_TRUE(BoxTexts().empty());
            if (c.kind == ckDice) {
                // The person's round comes first, so the null expected in the computer's round
                // also needs the Reset in Hold to clear the pointer.
                EXPECT_EQ(SelectSteps != nullptr, used);
            }
            if (c.kind == ckStay || c.kind == ckFrameUp) {
                EXPECT_EQ(SelectRoleForCard != nullptr, used);
            }
        }
    }
}

TEST_F(ItemCard, RedCasinoUnknownKindsAndBadSeatsDoNothing) {
    for (const uint8_t kind : {uint8_t{ckCasinoRed}, uint8_t{0}, uint8_t{13}, uint8_t{255}}) {
        SCOPED_TRACE(int{kind});
        Hold(kind);
        UseItemCard(0, kind, 1);
        EXPECT_EQ(Ann().Cards[0], kind);
        EXPECT_TRUE(Stack().empty());
    }
    // The bad seats, one below and one above the valid indexes, come before the last call, which
    // does act and would leave the stack filled.
    Hold(ckHibernate);
    UseItemCard(-1, ckHibernate, 1);
    UseItemCard(kSeatCount, ckHibernate, 1);
    EXPECT_TRUE(Stack().empty());
    UseItemCard(0, ckHibernate, 13);  // no slot 13 to empty
    EXPECT_EQ(Ann().Cards[0], ckHibernate);
    // The bad slot does not stop the card: seat 2 falls asleep although no card is taken away.
    EXPECT_EQ(GameData.Status[1].Asleep, 1);
}

TEST_F(ItemCard, TargetRoutinesActOnTheChosenSeatAndForgetIt) {
    Reset();
    // Role 3 is the third seat, so its status is at index 2. The role goes back to 0 after use, so
    // that a later card cannot hit the same seat by accident.
    SelectedRole = 3;
    StayCardChosen();
    EXPECT_EQ(GameData.Status[2].StayCard, 1);
    EXPECT_EQ(SelectedRole, 0);

    SelectedRole = 2;
    TrapCardChosen();
    ASSERT_NE(ChanceDestiny, nullptr);
    // Target keeps the number counted from 1, not an index.
    EXPECT_EQ(ChanceDestiny->Target, 2);
    EXPECT_EQ(ChanceDestiny->ForCard, 255);
    EXPECT_EQ(ChanceDestiny->TimeOut, 80);
    EXPECT_EQ(SelectedRole, 0);

    // Clears the screen opened above, so the empty stack below shows that role 0, nobody chosen,
    // opens nothing.
    Reset();
    SelectedRole = 0;
    StayCardChosen();
    TrapCardChosen();
    EXPECT_TRUE(Stack().empty());
    for (const T_PlayerStatus& status : GameData.Status) {
        EXPECT_EQ(status.StayCard, 0);
    }
}

}  // namespace
