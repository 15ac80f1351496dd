// The casinos' help page and round banner over a frozen screen.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "boxes_fixture.h"
#include "game/screens/help.h"
#include "game/screens/round.h"

namespace boxes_test {
namespace {

class CasinoOverlayTest : public ScreenTest {
protected:
    void TearDown() override {
        // Takes down a banner or page a failed test left open, before the base class puts its own
        // things away.
        UI_Manage->Clear();
        ScreenTest::TearDown();
    }

    // Runs the banner with the fade and hold ticks raised in every run and
    // returns each opacity it shows, once per change.
    static std::vector<int> FadeSteps() {
        std::vector<int> alphas;
        // The limit of 200 keeps a banner that never ends from hanging the test; the slower fade
        // here needs fewer than 100 runs.
        for (int run = 0; run < 200 && Round != nullptr; ++run) {
            const T_Round* round = Round;
            RunWithTicks({6, 8});
            // The run may have removed the banner, so Alpha is read only if the same one still
            // stands. The hold repeats 255 and is entered once.
            if (Round == round && (alphas.empty() || alphas.back() != Round->Alpha)) {
                alphas.push_back(Round->Alpha);
            }
        }
        return alphas;
    }

    static void RunWithTicks(std::initializer_list<int> flags) {
        for (const int flag : flags) zo_Get_Tick_Data()[flag] = 1;
        UI_Manage->Run();
        zo_Tick_Data_Clear();
    }

    // The sign of step sets the direction and both ends are included if hit: 220 down to 10 by 35
    // gives seven values. A step of 0 could loop forever.
    static std::vector<int> Ramp(int from, int to, int step) {
        std::vector<int> values;
        for (int v = from; step > 0 ? v <= to : v >= to; v += step) values.push_back(v);
        return values;
    }
};

TEST_F(CasinoOverlayTest, TheBannerFadesInHoldsAndFadesOutByItsStep) {
    const struct {
        uint8_t step;
        std::vector<int> up, down;
    } cases[] = {{10, Ramp(10, 250, 10), Ramp(245, 5, -10)}, {35, Ramp(35, 245, 35), Ramp(220, 10, -35)}};
    // With step 35 the opacity climbs to 245, is capped at 255 instead of 280, then falls from 220
    // to 10. The next step would go below zero, so the banner is gone and shows no further value.
    for (const auto& c : cases) {
        OpenRound(3, c.step);
        ASSERT_NE(Round, nullptr);
        std::vector<int> expected = c.up;
        expected.push_back(255);
        expected.insert(expected.end(), c.down.begin(), c.down.end());
        EXPECT_EQ(FadeSteps(), expected) << "step " << int{c.step};
        EXPECT_EQ(Round, nullptr) << "the banner removes itself";
        EXPECT_EQ(Top(), floor_);
    }
}

TEST_F(CasinoOverlayTest, TheBannerHoldsForSixPeriodsOfTickEight) {
    OpenRound(1, 35);
    // Seven steps of 35 reach 245 and the eighth the cap; without tick 8 the hold has not begun to
    // count.
    for (int run = 0; run < 8; ++run) {
        RunWithTicks({6});
    }
    ASSERT_EQ(Round->Alpha, 255);
    EXPECT_EQ(Round->Hold, 6);
    for (int period = 0; period < 5; ++period) {
        RunWithTicks({6, 8});
    }
    RunWithTicks({6});
    EXPECT_EQ(Round->Alpha, 255) << "the hold is counted by tick 8 only";
    EXPECT_EQ(Round->Hold, 1);
    RunWithTicks({6, 8});
    EXPECT_EQ(Round->Alpha, 220) << "the fade-out starts in the period the hold ends";
}

TEST_F(CasinoOverlayTest, BannersExistForRoundsOneToTenOnly) {
    for (uint8_t round = 1; round <= 10; ++round) {
        OpenRound(round, 35);
        ASSERT_NE(Round, nullptr);
        EXPECT_NE(Round->Banners[round - 1], nullptr) << "round " << int{round};
        // A standing banner blocks the next OpenRound, so each one is closed before the following
        // round.
        CloseRound();
    }
    OpenRound(11, 35);
    EXPECT_EQ(Round, nullptr);
    OpenRound(0, 10);
    ASSERT_NE(Round, nullptr) << "round 0 darkens and fades without a banner";
    EXPECT_EQ(Round->RoundNo, 0);
    OpenRound(4, 10);
    EXPECT_EQ(Round->RoundNo, 0) << "a second banner is not opened";
}

TEST_F(CasinoOverlayTest, TheScreenBeneathIsFrozenWhileAnOverlayIsUp) {
    // One colour everywhere, so two pixels can differ later only through the write after OpenHelp.
    std::fill(GData.BackBuffer, GData.BackBuffer + GData.ScreenW * GData.ScreenH, uint16_t{0x07E0});
    OpenHelp(1);
    GData.BackBuffer[0] = 0;  // what someone paints later is not what was frozen
    Frames(3);
    EXPECT_EQ(floor_->Frames, 0);
    EXPECT_EQ(GData.BackBuffer[0], GData.BackBuffer[1]) << "each frame starts from the frozen picture";
    EXPECT_NE(GData.BackBuffer[1], 0x07E0) << "veiled";
}

TEST_F(CasinoOverlayTest, HelpShowsOnePageAndAClickClosesItUnseenBeneath) {
    OpenHelp(2);
    ASSERT_NE(Help, nullptr);
    EXPECT_EQ(Help->Page, 2);
    for (const PictureRecord* page : Help->Pages) {
        EXPECT_NE(page, nullptr);
    }
    OpenHelp(3);
    EXPECT_EQ(Help->Page, 2) << "a second page is not opened";

    Headless().QueueClick(400, 300);
    Frame();
    EXPECT_EQ(Help, nullptr);
    EXPECT_EQ(LeftUpAfterRun, 0) << "the click is used up";
    // This is the first frame the screen beneath gets, so it did not run in the frame that closed
    // the page.
    Frame();
    EXPECT_EQ(floor_->ClicksSeen, 0);
    EXPECT_EQ(floor_->Frames, 1);
}

}  // namespace
}  // namespace boxes_test
