#include <gtest/gtest.h>

#include <vector>

#include "frame/global_data.h"
#include "frame/ui_manage.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/screens/select_role_for_card.h"
#include "game/support/game_fixture.h"

namespace {

// The mini board's figures are 16 x 24 blocks standing on their foot point.
constexpr int32_t kFigureMiddleDy = -12;

class SelectRole : public gametest::MiniBoardTest {
protected:
    void SetUp() override {
        MiniBoardTest::SetUp();
        MakeController().StartGame(0);
        SelectedRole = 0;
        chosen_.clear();
        OpenSelectRoleForCard(T_UI_Event([this] { chosen_.push_back(SelectedRole); }), {});
        ASSERT_NE(SelectRoleForCard, nullptr);
    }
    void TearDown() override {
        SelectedRole = 0;
        MiniBoardTest::TearDown();
    }

    // A click with the mouse on the place of seat 1..4.
    static void ClickAtPlace(int32_t seat, int32_t dx = 0) {
        GData.MouseX = SelectRoleFigureX(seat) + dx;
        GData.MouseY = kSelectRoleFigureY + kFigureMiddleDy;
        GData.LeftUp = 1;
        UI_Manage->Run();
    }

    static std::vector<int32_t> EndPauses() { return gametest::WaitTimeTicks(); }

    std::vector<uint8_t> chosen_;
};

// The card was used as seat 1's turn starts: the roll is still to come.
TEST_F(SelectRole, AClickOnAFigurePicksThatSeatAndTheTurnGoesOn) {
    ClickAtPlace(2);
    EXPECT_EQ(chosen_, std::vector<uint8_t>{2});
    EXPECT_EQ(GData.LeftUp, 0) << "the click is used up";
    EXPECT_EQ(SelectRoleForCard, nullptr);
    EXPECT_TRUE(EndPauses().empty());
    EXPECT_EQ(GameData.TurnCount, 0u);
}

TEST_F(SelectRole, TheUserMayPickThemselves) {
    ASSERT_EQ(GameData.CurPlayerNo, 1);
    ClickAtPlace(1);
    EXPECT_EQ(chosen_, std::vector<uint8_t>{1});
}

TEST_F(SelectRole, ClicksWhereNoSeatOfTheGameStandsAreIgnored) {
    GameData.Status[0].Bankrupt = 1;
    struct Case {
        const char* what;
        int32_t seat, dx;
    } cases[] = {
        {"beside the figures", 1, -40},
        {"the bankrupt seat's gap", 1, 0},
        {"seat 3 of a two-seat game", 3, 0},
        {"seat 4 of a two-seat game", 4, 0},
    };
    for (const Case& c : cases) {
        ClickAtPlace(c.seat, c.dx);
        EXPECT_TRUE(chosen_.empty()) << c.what;
        EXPECT_NE(SelectRoleForCard, nullptr) << c.what;
        EXPECT_EQ(GData.LeftUp, 1) << c.what << ": the click is left for others";
    }
    // The seats still in the game keep their places.
    ClickAtPlace(2);
    EXPECT_EQ(chosen_, std::vector<uint8_t>{2});
}

}  // namespace
