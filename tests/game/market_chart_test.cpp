/*
 * Draws the index chart from known daily changes and reads single pixels back from the screen
 * buffer. An empty history comes first and must leave the cleared buffer untouched; six days are
 * then drawn on that same buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/global_data.h"
#include "market_fixture.h"

namespace {

class IndexChart : public markettest::FourSeatGame {
protected:
    // Level 0 is buffer row 492 and column 0 is x 496. Rows run downwards, so level 75 lies on row
    // 417.
    static uint16_t At(int column, int level) { return GData.BackBuffer[(492 - level) * GData.ScreenW + 496 + column]; }
    static int CountOf(int column, uint16_t colour) {
        int n = 0;
        // The range reaches five levels past the edge at 75, so a bar that overshot it would be
        // counted too.
        for (int level = -80; level <= 80; ++level) {
            n += At(column, level) == colour ? 1 : 0;
        }
        return n;
    }
};

TEST_F(IndexChart, RisingDaysAreRedFallingGreenFlatWhiteAndTheSumStopsAtTheEdge) {
    const uint16_t red = MakeColor16(255, 0, 0);
    const uint16_t green = MakeColor16(0, 255, 0);
    const uint16_t white = MakeColor16(255, 255, 255);
    std::fill_n(GData.BackBuffer, GData.ScreenW * GData.ScreenH, uint16_t{0});
    GameData.HistoryCount = 0;
    controller_->DrawStockChart();
    EXPECT_EQ(std::count(GData.BackBuffer, GData.BackBuffer + GData.ScreenW * GData.ScreenH, uint16_t{0}),
              GData.ScreenW * GData.ScreenH);

    // The sum runs 0, 3.5, -1.5 and then beyond 75. Fractions are cut towards zero: 3.5 ends at
    // level 3 and -1.5 at level -1.
    const float days[] = {0.0f, 3.5f, -5.0f, 100.0f, 1.0f};
    std::copy(std::begin(days), std::end(days), GameData.MarketHistory);
    GameData.MarketHistory[5] = 0;
    GameData.HistoryCount = 6;  // the last column is the day not yet written
    controller_->DrawStockChart();
    EXPECT_EQ(At(0, 0), white);
    EXPECT_EQ(CountOf(1, red), 4);  // 0 up to 3
    EXPECT_EQ(At(1, 3), red);
    EXPECT_EQ(CountOf(2, green), 5);  // 3 down to -1 (sum -1.5)
    EXPECT_EQ(At(2, -1), green);
    EXPECT_EQ(CountOf(3, red), 75 + 2);  // -1 up to the top edge at 75
    EXPECT_EQ(At(4, 75), red);  // beyond the edge: one pixel on it
    EXPECT_EQ(CountOf(4, red), 1);
    EXPECT_EQ(CountOf(5, white), 1);
    EXPECT_EQ(At(5, 75), white);
}

}  // namespace
