/*
 * Checks three helpers: a rectangle test that gives -1 inside and 0 outside, a button test that
 * turns a record's mouse state into a code from 0 to 3 and tints the box under the mouse, and the
 * packing of a colour into 16 bits. The button tests draw into the fixture's own pixels, which
 * begin all zero, so any non-zero pixel is proof of drawing. GData is global and outlives a test,
 * so the tests that change it put it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/vx.h"
#include "frame/global_data.h"

namespace {

TEST(PointInRect, IsHalfOpen) {
    const struct {
        int32_t px, py;
        int32_t expected;
    } cases[] = {{10, 20, -1}, {29, 39, -1}, {30, 25, 0}, {15, 40, 0}, {9, 25, 0}, {15, 19, 0}};
    for (const auto& c : cases) {
        // The bounds go in as left, right, top, bottom: x 10..29 and y 20..39 are inside, while x
        // 30 or y 40 is already outside.
        EXPECT_EQ(PointInRect(10, 30, 20, 40, c.px, c.py), c.expected) << c.px << "," << c.py;
    }
}

class ButtonTestFixture : public testing::Test {
protected:
    static constexpr int32_t kW = 64;
    static constexpr int32_t kH = 48;

    void SetUp() override {
        rec.Kind = 0;
        rec.Buffer = pixels.data();
        rec.BufWidth = kW;
        rec.BufHeight = kH;
        rec.X = 10;
        rec.Y = 10;
        rec.MouseX = 15;
        rec.MouseY = 15;
        // Alpha 85 keeps the sign bit clear, so the colour is positive as a signed value and gets
        // drawn; 200 would make it negative.
        rec.Highlight = static_cast<int32_t>(zo_ARGB(85, 255, 255, 255));
    }

    bool Untouched() const { return pixels == std::vector<uint16_t>(kW * kH, 0); }
    uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y * kW + x)]; }

    std::vector<uint16_t> pixels = std::vector<uint16_t>(kW * kH, 0);
    TButtonData rec;
};

TEST_F(ButtonTestFixture, HoverHighlightsTheBoxOneLargerThanTheButton) {
    EXPECT_EQ(ButtonTest(rec, 20, 10, 1), 3);
    EXPECT_NE(At(10, 10), 0);
    EXPECT_NE(At(30, 20), 0) << "width + 1 and height + 1";
    EXPECT_EQ(At(31, 20), 0);
    EXPECT_EQ(At(30, 21), 0);
    EXPECT_EQ(At(9, 10), 0);
}

TEST_F(ButtonTestFixture, HoverWithoutHiliteOrWithNonPositiveColourDrawsNothing) {
    EXPECT_EQ(ButtonTest(rec, 20, 10, 0), 3);
    rec.Highlight = static_cast<int32_t>(zo_ARGB(200, 255, 255, 255));  // negative as a signed value
    EXPECT_EQ(ButtonTest(rec, 20, 10, 1), 3);
    EXPECT_TRUE(Untouched());
}

TEST_F(ButtonTestFixture, HeldGivesTwoWithoutHighlight) {
    rec.LeftHeld = 1;
    EXPECT_EQ(ButtonTest(rec, 20, 10, 1), 2);
    EXPECT_TRUE(Untouched());
}

TEST_F(ButtonTestFixture, ReleaseIsAClickUsedUpInTheRecordOnly) {
    // Set in both places to tell them apart: the click must vanish from the record and stay in
    // GData.
    GData.LeftUp = 1;
    rec.LeftUp = 1;
    EXPECT_EQ(ButtonTest(rec, 20, 10, 1), 1);
    EXPECT_EQ(rec.LeftUp, 0);
    EXPECT_EQ(GData.LeftUp, 1);
    EXPECT_NE(At(10, 10), 0) << "the hover highlight is drawn on the click frame too";
    EXPECT_EQ(ButtonTest(rec, 20, 10, 0), 3) << "the click was used up";
    GData.LeftUp = 0;
}

TEST_F(ButtonTestFixture, OutsideOrOtherKindGivesZeroAndDrawsNothing) {
    rec.LeftUp = 1;
    rec.MouseX = 30;  // x + w is outside
    EXPECT_EQ(ButtonTest(rec, 20, 10, 1), 0);
    EXPECT_EQ(rec.LeftUp, 1);
    rec.MouseX = 15;
    rec.Kind = 2;
    EXPECT_EQ(ButtonTest(rec, 20, 10, 1), 0);
    rec.Kind = 1;
    // LeftUp is still set from above, since the refused calls did not use it up, so kind 1 reports
    // the click just as kind 0 does.
    EXPECT_EQ(ButtonTest(rec, 20, 10, 0), 1);
    EXPECT_TRUE(Untouched());
}

TEST(MakeColor16, PacksUnreducedComponentsInBothFormats) {
    const struct {
        uint16_t is565;
        uint8_t r, g, b;
        uint16_t expected;
    } cases[] = {
        {1, 255, 0, 0, 0xF800}, {1, 0, 255, 0, 0x1FE0}, {1, 255, 255, 255, 0xFFFF},
        {0, 255, 0, 0, 0xFC00}, {0, 0, 255, 0, 0x1FE0}, {0, 255, 255, 255, 0xFFFF},
        {1, 0, 0, 31, 0x001F},  {0, 1, 1, 1, 0x0421},
    };
    const uint16_t saved = GData.Is565;
    for (const auto& c : cases) {
        GData.Is565 = c.is565;
        // Components are shifted, not scaled to 5 or 6 bits, and what passes bit 15 is lost: red
        // 255 << 10 is 0x3FC00, which leaves 0xFC00.
        EXPECT_EQ(MakeColor16(c.r, c.g, c.b), c.expected)
            << int{c.is565} << ": " << int{c.r} << "," << int{c.g} << "," << int{c.b};
    }
    GData.Is565 = saved;
}

}  // namespace
