/*
 * Runs every chance and destiny card, 1 to 20, against a prepared game record and checks that
 * nothing but the card's own effect has changed. The fixture sets up the record. For each card the
 * test restores that record, applies the card, turns a second copy into the expected result by a
 * small edit, and compares the two byte by byte. The later tests cover the hand limit, the choice
 * of building to lose, and the agreement between the amounts in the card texts and the amounts
 * charged. Cards and RandSeed are global state, so the seed is read just before each card is
 * applied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <functional>

#include "frame/random.h"
#include "game/record/game_tables.h"
#include "game/screens/chance_destiny.h"
#include "rules_fixture.h"

namespace {

// Seat 1 (index 0) is hit: 10000 cash, 30000 deposit, seven cards, one built
// plot of three floors (land 1), an empty golden plot (land 2); seat 2 owns
// two floors on land 3; seats 2 and 3 are in the game, seat 4 is bankrupt.
class ChanceCards : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        T_PlayerData& hit = GameData.Players[0];
        hit.Cash = 10000;
        hit.Deposit = 30000;
        for (int k = 0; k < 7; ++k) {
            // Slots 0 to 6 hold kinds 1 to 7, so slot 7 is the first free one and is where a newly
            // given card must appear.
            hit.Cards[k] = k + 1;
        }
        hit.CardCount = 7;
        Own(1, ltLot, 1, 3);
        Own(2, ltGoldLot, 1, 0);
        Own(3, ltLot, 2, 2);
        GameData.Status[3].Bankrupt = 1;
        // Both counts start above zero so that a market card is seen to change the two of them:
        // one becomes 5 and the other is cleared.
        GameData.StockBoomDays = 2;
        GameData.StockCrashDays = 3;
    }

    // Owner is a seat number counted from 1, while the index into Players and Status counts from
    // 0. Only the land is written; the player's own count of lands stays as it was.
    static void Own(int land, int32_t type, int32_t owner, int32_t level) {
        GameData.Lands[land].LandType = type;
        GameData.Lands[land].Owner = owner;
        GameData.Lands[land].Level = level;
    }

    // The first byte where the record differs from `expected`, or -1.
    static long FirstDifference(const T_GameData& expected) {
        // The comparison covers the whole object, floats by their bits and any padding included,
        // so the expected record has to begin as a copy of the starting one and not be built field
        // by field.
        const auto* a = reinterpret_cast<const unsigned char*>(&expected);
        const auto* b = reinterpret_cast<const unsigned char*>(&GameData);
        for (size_t k = 0; k < sizeof(T_GameData); ++k) {
            if (a[k] != b[k]) {
                return static_cast<long>(k);
            }
        }
        return -1;
    }

    // Advances the random generator's state without drawing, wrapping at 32 bits. From state 0,
    // one draw gives 1 and two give 134775814. Comparing the result with RandSeed shows how many
    // numbers were drawn.
    static uint32_t StateAfterDraws(uint32_t state, int draws) {
        for (int k = 0; k < draws; ++k) {
            state = state * 134775813u + 1u;
        }
        return state;
    }
};

TEST_F(ChanceCards, EachCardChangesExactlyWhatItShould) {
    using Edit = std::function<void(T_GameData& expected, const T_GameData& actual)>;
    // An edit gets the expected record to change and the actual one to read, for values that are
    // drawn at random and can't be written down beforehand.
    struct Case {
        uint8_t card;
        Edit edit;
        const char* box;  // the notice the card opens, UTF-8; null for none
    };
    // The amounts are the final balances, not differences. The returned function takes only the
    // expected record, so the edits below call it at once with g.
    const auto money = [](int seat, int32_t cash, int32_t deposit) {
        return [=](T_GameData& g) {
            g.Players[seat].Cash = cash;
            g.Players[seat].Deposit = deposit;
        };
    };
    // The day step the market cards run draws 60 numbers; its prices are
    // taken as they came out.
    const auto marketDay = [](T_GameData& g, const T_GameData& actual, uint8_t boom, uint8_t crash) {
        g.StockBoomDays = boom;
        g.StockCrashDays = crash;
        // Copying the actual states takes the prices out of the comparison; a change anywhere else
        // in the record still shows.
        std::memcpy(g.StockStates, actual.StockStates, sizeof g.StockStates);
    };
    const Case cases[] = {
        {1, [](T_GameData& g, const T_GameData&) {
             g.Status[0].SleepTurns = 4;
             g.Status[0].OwnerAsleepDays = 4;
             g.Status[0].Asleep = 1;
         }, nullptr},
        {2, [](T_GameData& g, const T_GameData&) { g.Status[0].HalfPriceDays = 4; }, nullptr},
        {3, [](T_GameData& g, const T_GameData&) { g.Status[0].ExtraFloorDays = 4; }, nullptr},
        {4, [](T_GameData& g, const T_GameData& a) {
             // The kind of the new card is random, so it is taken from the result here and its
             // range, 1 to 12, is checked after the comparison.
             g.Players[0].Cards[7] = a.Players[0].Cards[7];
             g.Players[0].CardCount = 8;
         }, nullptr},
        // The second card is refused: the first filled the hand to eight.
        {5, [](T_GameData& g, const T_GameData& a) {
             g.Players[0].Cards[7] = a.Players[0].Cards[7];
             g.Players[0].CardCount = 8;
         }, nullptr},
        {6, [](T_GameData& g, const T_GameData&) {
             std::fill(std::begin(g.Players[0].Cards), std::end(g.Players[0].Cards), 0);
             g.Players[0].CardCount = 0;
         }, nullptr},
        // Two seats in the game pay; the bankrupt seat neither pays nor gets.
        {7, [&](T_GameData& g, const T_GameData&) {
             // Seat 1 gains 2000, 1000 from each of the two paying seats, so 10000 becomes 12000.
             // Seat 4 has no edit, which makes any change to it a failure.
             money(0, 12000, 30000)(g);
             money(1, 9000, 10000)(g);
             money(2, 9000, 10000)(g);
         }, nullptr},
        {8, [&](T_GameData& g, const T_GameData&) { money(0, 6500, 30000)(g); }, nullptr},
        {9, [&](T_GameData& g, const T_GameData&) { money(0, 8000, 30000)(g); }, nullptr},
        {10, [](T_GameData& g, const T_GameData&) { g.Lands[1].Level = 2; }, "『 Lot1 』房屋減少一層!\\n"},
        {11, [](T_GameData& g, const T_GameData&) { g.Lands[1].Level = 0; }, "『 Lot1 』房屋全毀!\\n"},
        {12, [&](T_GameData& g, const T_GameData& a) { marketDay(g, a, 0, 5); }, nullptr},
        {13, [&](T_GameData& g, const T_GameData& a) { marketDay(g, a, 5, 0); }, nullptr},
        {14, [](T_GameData& g, const T_GameData&) {
             // This card reaches all seats, the bankrupt one included, unlike card 15, which
             // touches only the seat that drew it.
             for (T_PlayerStatus& status : g.Status) status.DoubleTollDays = 5;
         }, nullptr},
        {15, [](T_GameData& g, const T_GameData&) { g.Status[0].TollFreeDays = 6; }, nullptr},
        {16, [&](T_GameData& g, const T_GameData&) { money(0, 12000, 30000)(g); }, nullptr},
        {17, [&](T_GameData& g, const T_GameData&) { money(0, 6000, 30000)(g); }, nullptr},
        {18, [](T_GameData& g, const T_GameData&) { g.PriceIndex = 0.97f; }, nullptr},
        {19, [](T_GameData& g, const T_GameData&) { g.PriceIndex = 1.05f; }, nullptr},
        {20, [&](T_GameData& g, const T_GameData&) { money(0, 15000, 30000)(g); }, nullptr},
    };
    const T_GameData start = GameData;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << int(c.card));
        GameData = start;
        UI_Manage->Clear();
        // RandSeed is not part of GameData, so restoring the record does not rewind it; each card
        // goes on from where the last one left the generator.
        const uint32_t before = RandSeed;
        ApplyChanceDestinyCard(c.card, 0);
        T_GameData expected = start;
        c.edit(expected, GameData);
        // On a failure the value reported is the byte offset of the first difference within
        // T_GameData, not a field name.
        EXPECT_EQ(FirstDifference(expected), -1);
        if (c.box != nullptr) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        } else {
            EXPECT_TRUE(Stack().empty());
        }
        if (c.card == 4 || c.card == 5) {
            EXPECT_GE(GameData.Players[0].Cards[7], 1);
            EXPECT_LE(GameData.Players[0].Cards[7], 12);
        }
        if (c.card == 12 || c.card == 13) {
            EXPECT_EQ(RandSeed, StateAfterDraws(before, 60)) << "one day step of the market";
        }
    }
}

TEST_F(ChanceCards, CardsAreGivenOnlyWhileTheHandHoldsFewerThanEight) {
    struct Case {
        uint8_t card;
        uint8_t held, after;
    };
    // A hand of 9 is already over the limit and must be neither filled nor cut. With 6 cards, card
    // 5 gives both of its cards; with 8 it gives none.
    const Case cases[] = {{4, 8, 8}, {4, 9, 9}, {5, 6, 8}, {5, 8, 8}, {4, 0, 1}};
    for (const Case& c : cases) {
        T_PlayerData& player = GameData.Players[0];
        std::fill(std::begin(player.Cards), std::end(player.Cards), 0);
        std::fill(player.Cards, player.Cards + c.held, ckStay);
        player.CardCount = c.held;
        ApplyChanceDestinyCard(c.card, 0);
        EXPECT_EQ(player.CardCount, c.after) << "card " << int(c.card) << " with " << int(c.held);
        // Counting the empty slots checks the cards themselves and not only CardCount: an after
        // value of 8 must leave exactly kCardSlots - 8 zeros.
        EXPECT_EQ(std::count(std::begin(player.Cards), std::end(player.Cards), 0), kCardSlots - c.after);
    }
}

TEST_F(ChanceCards, LosingAFloorTakesAGoldenPlotsWholeBuildingAndNothingFromAnEmptyHand) {
    Own(1, ltLot, 2, 3);            // now seat 2's
    // An ordinary lot loses one level to card 10, but a golden plot drops straight from bkHotel to
    // 0. Seat 2's three floors on land 1 must not be chosen.
    Own(2, ltGoldLot, 1, bkHotel);  // seat 1's only built land
    ApplyChanceDestinyCard(10, 0);
    EXPECT_EQ(GameData.Lands[2].Level, 0);
    EXPECT_EQ(GameData.Lands[1].Level, 3);
    EXPECT_EQ(BoxTexts().size(), 1u);

    UI_Manage->Clear();
    // With no building to take, both cards must change no land and open no notice.
    ApplyChanceDestinyCard(11, 0);  // nothing built is left
    ApplyChanceDestinyCard(10, 0);
    EXPECT_EQ(GameData.Lands[1].Level, 3);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(ChanceCards, TheFinesShownAreTheFinesCharged) {
    GameData.Players[0].Cash = 10000;
    GameData.Players[0].Deposit = 30000;
    // These match the balances in the card table: 10000 - 3500 = 6500 for card 8 and 10000 - 4000
    // = 6000 for card 17.
    EXPECT_NE(platform::Big5ToUtf8(ChanceDestinyCardText(8, 0)).find("罰款 3500"), std::string::npos);
    EXPECT_NE(platform::Big5ToUtf8(ChanceDestinyCardText(17, 0)).find("保護費 4000"), std::string::npos);
    // A rich player's cash plus deposit passes the 32-bit range.
    GameData.Players[0].Cash = 2000000000;
    GameData.Players[0].Deposit = 2000000000;
    // The charge is a twentieth of cash plus deposit, plus 2000: 4000000000 / 20 + 2000 =
    // 200002000. With 10000 and 30000 it is 2000 + 2000 = 4000, as the text above shows.
    EXPECT_EQ(ChanceDestinyCharge(17, 0), 200000000 + 2000);
    // The other texts keep their % signs as they are.
    EXPECT_EQ(ChanceDestinyCardText(18, 0), ChanceDestinyText()[18]);
    EXPECT_EQ(ChanceDestinyCardText(0, 0), "");
    // kSeatCount is one past the last seat index, and such a seat is charged nothing.
    EXPECT_EQ(ChanceDestinyCharge(8, kSeatCount), 0);
}

}  // namespace
