#include <gtest/gtest.h>

#include "frame/global_data.h"
#include "game/boxes/msg_box_base.h"
#include "game/pauses/select_steps.h"
#include "game/screens/game_play.h"
#include "game/screens/my_card.h"
#include "rules_fixture.h"

namespace {

// The card album of seat 2 (Bob), who has the turn.
class CardAlbum : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        GameData.CurPlayerNo = 2;
    }
    void TearDown() override {
        GData.MouseX = GData.MouseY = 0;
        GData.LeftUp = GData.LeftDown = 0;
        RulesTest::TearDown();
    }

    static T_PlayerData& Bob() { return GameData.Players[1]; }

    // A click on the face of card slot s (1..12).
    static void ClickSlot(int s) {
        GData.MouseX = 128 + 96 * ((s - 1) % 6) + 48;
        GData.MouseY = 192 + 128 * ((s - 1) / 6) + 48;
        GData.LeftDown = 1;
        GData.LeftUp = 1;
        UI_Manage->Run();
        GData.LeftDown = GData.LeftUp = 0;
    }
};

TEST_F(CardAlbum, OpensForPeopleAndHandedOverSeatsButNotForComputerSeats) {
    struct Case {
        const char* what;
        uint8_t computer;
        int16_t computerSeat;
        bool opens;
    };
    const Case cases[] = {
        {"a person", 0, 0, true},
        {"a person's seat handed to the computer", 1, 0, true},
        {"a computer seat", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        GameData.CurPlayerNo = 2;
        GameData.Status[0].ComputerSeat = 1;  // only the current seat counts
        Bob().Computer = c.computer;
        GameData.Status[1].ComputerSeat = c.computerSeat;
        OpenMyCard();
        EXPECT_EQ(MyCard != nullptr, c.opens);
        OpenMyCard();
        EXPECT_EQ(Stack().size(), c.opens ? 1u : 0u);
    }
    Reset();
    GameData.CurPlayerNo = 0;  // no seat has the turn
    OpenMyCard();
    EXPECT_EQ(MyCard, nullptr);
}

TEST_F(CardAlbum, AClickUsesTheCardClosesTheAlbumAndSortsTheHand) {
    Bob().Cards[0] = ckDice;
    Bob().Cards[1] = ckHibernate;
    Bob().Cards[2] = ckCasinoRed;
    Bob().CardCount = 3;
    OpenMyCard();
    ClickSlot(4);  // empty
    EXPECT_NE(MyCard, nullptr);

    ClickSlot(2);
    EXPECT_EQ(MyCard, nullptr);
    EXPECT_EQ(GameData.Status[0].Asleep, 1);
    EXPECT_EQ(Bob().CardCount, 2);
    EXPECT_EQ(Bob().Cards[0], ckDice);
    EXPECT_EQ(Bob().Cards[1], ckCasinoRed);
    EXPECT_EQ(OnStack<T_MsgBoxBase>().size(), 1u);
}

TEST_F(CardAlbum, CardsThatDoNothingStillCloseTheAlbumAndStay) {
    struct Case {
        const char* what;
        int32_t kind;
        uint8_t computer;
    };
    const Case cases[] = {
        {"red casino", ckCasinoRed, 0},
        {"dice card on a handed-over seat", ckDice, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        GameData.CurPlayerNo = 2;
        Bob().Computer = c.computer;
        Bob().Cards[0] = c.kind;
        Bob().CardCount = 1;
        OpenMyCard();
        ClickSlot(1);
        EXPECT_EQ(MyCard, nullptr);
        EXPECT_EQ(Bob().Cards[0], c.kind);
        EXPECT_TRUE(Stack().empty());
    }
}

TEST_F(CardAlbum, TheScreenACardOpensStaysWhenTheAlbumCloses) {
    Bob().Cards[0] = ckDice;
    Bob().CardCount = 1;
    OpenMyCard();
    ClickSlot(1);
    EXPECT_EQ(MyCard, nullptr);
    EXPECT_NE(SelectSteps, nullptr);
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_EQ(Bob().CardCount, 0);
}

}  // namespace
