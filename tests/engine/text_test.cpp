/*
 * Draws short strings with two tiny fonts built in memory and compares the resulting pixels. The
 * fixture serialises the fonts once per test, Draw passes them to the engine with fixed cell
 * sizes, and Picture turns the buffer into text so that a failure can be read by eye. Between them
 * the tests settle how Big5 pairs and single bytes are told apart, how far each character moves
 * the pen, and how coverage becomes colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/formats.h"
#include "engine/vx.h"

namespace {

// Full white and zero keep the same value pattern at both ends of a blend, so any other value in
// the buffer must come from partial coverage.
constexpr uint16_t kInk = 0xFFFF;
constexpr uint16_t kPaper = 0x0000;
// The two widths differ so that a character drawn in the wrong kind of cell shifts everything
// after it.
constexpr int32_t kHalf = 2;  // half-width cells are 2 x 2
constexpr int32_t kFull = 3;  // full-width cells are 3 x 2
constexpr int32_t kCellHeight = 2;

// 'A' is a solid block; 'B' has one pixel of each coverage class.
std::vector<uint8_t> HalfFont() {
    vxfmt::Font font;
    font.cellWidth = kHalf;
    font.cellHeight = kCellHeight;
    // One slot per byte value. Slots left empty have no glyph, yet such a character still takes up
    // a half cell.
    font.glyphs.resize(256);
    font.glyphs['A'] = {255, 255, 255, 255};
    // Row by row: 255 and 128 on top, 127 and 0 below. The middle two lie on either side of the
    // threshold for solid text.
    font.glyphs['B'] = {255, 128, 127, 0};
    // The drawing calls take the font as the bytes of a font file, so the test goes through the
    // same writer and parser.
    return vxfmt::WriteFont(font);
}

// Two Big5 characters: A4 40 (solid) and B3 5C (its trail byte is a backslash).
std::vector<uint8_t> FullFont() {
    vxfmt::Font font;
    font.cellWidth = kFull;
    font.cellHeight = kCellHeight;
    font.encoding = vxfmt::FontEncoding::Big5;
    // The table is indexed by Big5Slot of the lead and trail byte, not by the raw character code.
    font.glyphs.resize(vxfmt::kBig5Slots);
    font.glyphs[vxfmt::Big5Slot(0xA4, 0x40)] = std::vector<uint8_t>(kFull * kCellHeight, 255);
    font.glyphs[vxfmt::Big5Slot(0xB3, 0x5C)] = std::vector<uint8_t>(kFull * kCellHeight, 255);
    return vxfmt::WriteFont(font);
}

class Text : public testing::Test {
protected:
    static constexpr int32_t kWidth = 16, kHeight = 8;
    std::vector<uint8_t> full_ = FullFont();
    std::vector<uint8_t> half_ = HalfFont();
    std::vector<uint16_t> buffer_ = std::vector<uint16_t>(kWidth * kHeight, kPaper);

    void SetUp() override { zo_CheckMMX_Bit16(1); }

    void Draw(const char* text, int32_t x, int32_t y, uint8_t lineGap = 0, uint8_t charGap = 0,
              int32_t colour = 0xFFFFFF, bool alpha = false) {
        // The solid and the blended routine share one signature, so the same arguments serve both.
        const auto draw = alpha ? zo_Show_AlphaText : zo_Show_Text;
        draw(kWidth, kHeight, buffer_.data(), text, x, y, colour, kCellHeight, kHalf, kFull, full_.data(),
             half_.data(), 0, 0, lineGap, charGap);
    }

    // The buffer as rows of '#' (ink), '.' (paper) and '+' (anything else).
    std::string Picture() const {
        std::string out;
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                const uint16_t p = buffer_[y * kWidth + x];
                out += p == kInk ? '#' : p == kPaper ? '.' : '+';
            }
            out += '\n';
        }
        return out;
    }
};

TEST_F(Text, Big5CharactersTakeFullCellsAndBytesHalfCells) {
    // The literal is split because a hex escape takes in all hex digits that follow, and \x40A
    // would be read as a single number. Widths 2, 3 and 2 give seven inked columns from x = 1.
    Draw("A\xA4\x40" "A", 1, 1);
    EXPECT_EQ(Picture(),
              "................\n"
              ".#######........\n"
              ".#######........\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n");
}

TEST_F(Text, CharacterGapSpacesEveryCharacter) {
    // The gap follows both kinds of cell: the characters start at 0, then 2 + 2 = 4, then 4 + 3 +
    // 2 = 9.
    Draw("A\xA4\x40" "A", 0, 0, 0, 2);
    EXPECT_EQ(Picture().substr(0, 17), "##..###..##.....\n");
}

TEST_F(Text, BackslashNBreaksTheLineToTheStartingX) {
    // The text holds a backslash and an 'n' as two characters, not a newline. The next line starts
    // at cell height 2 plus gap 1, so at y = 3, and at x = 3 again rather than 0.
    Draw("AA\\nA", 3, 0, 1);
    EXPECT_EQ(Picture(),
              "...####.........\n"
              "...####.........\n"
              "................\n"  // line gap 1
              "...##...........\n"
              "...##...........\n"
              "................\n"
              "................\n"
              "................\n");
}

TEST_F(Text, TrailByte5CIsNoLineBreak) {
    // B3 5C then 'n' (no glyph, still a half cell) then 'A'.
    Draw("\xB3\x5C" "nA", 0, 0);
    EXPECT_EQ(Picture().substr(0, 34),
              "###..##.........\n"
              "###..##.........\n");
}

TEST_F(Text, LoneLeadByteAtTheEndStopsTheText) {
    // The byte after A4 is the terminator. Taking it as a trail byte would carry the reading on
    // past the end of the string.
    Draw("A\xA4", 0, 0);
    EXPECT_EQ(Picture().substr(0, 17), "##..............\n");
}

TEST_F(Text, SolidTextDrawsStrongCoverageAlphaTextBlends) {
    Draw("B", 0, 0);
    // Solid text paints full colour from coverage 128 upward and leaves 127 and below untouched.
    EXPECT_EQ(buffer_[0], kInk);
    EXPECT_EQ(buffer_[1], kInk);
    EXPECT_EQ(buffer_[kWidth], kPaper);
    EXPECT_EQ(buffer_[kWidth + 1], kPaper);

    std::fill(buffer_.begin(), buffer_.end(), kPaper);
    Draw("B", 0, 0, 0, 0, 0xFFFFFF, true);
    EXPECT_EQ(buffer_[0], kInk);
    EXPECT_EQ(buffer_[1], 0x8410);            // 128 of 255
    EXPECT_EQ(buffer_[kWidth], 0x7BEF);       // 127 of 255
    EXPECT_EQ(buffer_[kWidth + 1], kPaper);
}

TEST_F(Text, ColourAlphaIsIgnored) {
    // The top byte is 0, 255 and 128 in turn. If it counted as opacity, the first colour would
    // draw nothing and the last a blend.
    for (const uint32_t colour : {0x00FF0000u, 0xFFFF0000u, 0x80FF0000u}) {
        for (const bool alpha : {false, true}) {
            std::fill(buffer_.begin(), buffer_.end(), kPaper);
            Draw("A", 0, 0, 0, 0, static_cast<int32_t>(colour), alpha);
            EXPECT_EQ(buffer_[0], 0xF800) << std::hex << colour;
        }
    }
}

TEST_F(Text, NothingToDraw) {
    const std::vector<uint16_t> blank = buffer_;
    Draw("", 0, 0);
    Draw(nullptr, 0, 0);
    std::vector<uint8_t> broken = half_;
    // Spoils the first byte of the font data, so the font cannot be read and the text that needs
    // it is skipped.
    broken[0] = 'X';
    zo_Show_Text(kWidth, kHeight, buffer_.data(), "A", 0, 0, 0xFFFFFF, kCellHeight, kHalf, kFull, full_.data(),
                 broken.data(), 0, 0, 0, 0);
    zo_Show_Text(kWidth, kHeight, buffer_.data(), "A\xA4\x40", 0, 0, 0xFFFFFF, kCellHeight, kHalf, kFull, nullptr,
                 nullptr, 0, 0, 0, 0);
    EXPECT_EQ(buffer_, blank);
}

TEST_F(Text, ClippedOnEverySide) {
    // Drawing at (x, y) into the small buffer must show exactly the window of
    // the same text drawn whole into a larger buffer.
    const char* text = "AB\xA4\x40\\nB\xB3\x5C" "A";
    // The margin of 10 exceeds the largest negative offset, -9, and leaves room on the right and
    // below, so the text lies wholly inside the 36 x 28 buffer and serves as an unclipped
    // reference.
    constexpr int32_t kMargin = 10, kBigW = kWidth + 2 * kMargin, kBigH = kHeight + 2 * kMargin;
    const int32_t positions[][2] = {{-3, -1}, {-7, 2}, {12, 6}, {14, -1}, {5, 7}, {-9, -4}, {0, 0}};
    for (const auto& at : positions) {
        std::vector<uint16_t> big(kBigW * kBigH, kPaper);
        zo_Show_AlphaText(kBigW, kBigH, big.data(), text, at[0] + kMargin, at[1] + kMargin, 0xFFFFFF, kCellHeight,
                          kHalf, kFull, full_.data(), half_.data(), 0, 0, 1, 1);
        std::fill(buffer_.begin(), buffer_.end(), kPaper);
        Draw(text, at[0], at[1], 1, 1, 0xFFFFFF, true);
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                ASSERT_EQ(buffer_[y * kWidth + x], big[(y + kMargin) * kBigW + x + kMargin])
                    << "text at " << at[0] << "," << at[1] << " pixel " << x << "," << y;
            }
        }
    }
    Draw(text, INT32_MAX - 2, INT32_MIN + 1);  // far away: nothing, and no overflow
}

}  // namespace
