/*
 * Exercises the 16-bit pixel routines: alpha fill, plain and colour-keyed copies, and the copy to
 * a screen surface. The clipping tests draw a box into a small padded buffer, then compare each
 * pixel with what Inside predicts and finally check the padding. The pixel layout, 565 or 555, is
 * a global switch set by zo_CheckMMX_Bit16, so the fixture puts it back to 565 around each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "engine/vx.h"

namespace {

// A small buffer whose rows are wider than its width, so that a write past
// the right edge shows up in the padding.
struct TestBuffer {
    // The three spare pixels at the end of each row are memory the test owns, so an overrun there
    // shows up as a changed value instead of a crash.
    static constexpr int32_t kWidth = 8, kHeight = 6, kStride = 11;  // stride in pixels
    static constexpr uint16_t kBackground = 0x1234, kPadding = 0xBEEF;
    std::vector<uint16_t> pixels = std::vector<uint16_t>(kStride * kHeight, kPadding);

    // Paints the visible 8 x 6 area only; the padding keeps the value the vector was built with.
    TestBuffer() {
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) At(x, y) = kBackground;
        }
    }
    uint16_t& At(int32_t x, int32_t y) { return pixels[y * kStride + x]; }
    uint16_t* Data() { return pixels.data(); }
    // The drawing calls take the pitch in bytes, so 11 pixels of 2 bytes give 22.
    static constexpr int32_t Pitch() { return kStride * 2; }
    bool PaddingIntact() const {
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = kWidth; x < kStride; ++x) {
                if (pixels[y * kStride + x] != kPadding) return false;
            }
        }
        return true;
    }
};

// Position and size, not two corners. The width and height may be zero or negative, and such a box
// covers nothing.
struct Box {
    int32_t x, y, w, h;
};

// The boxes cross single edges and corners, cover the whole 8 x 6 buffer, or just touch it from
// outside: {-5, 0, 5, 6} ends exactly at x = 0 and must draw nothing. The last two make x + w or
// the distance to the buffer extreme for 32-bit arithmetic. The copy tests take just x and y from
// here and use their own size.
const Box kClipBoxes[] = {
    {-2, -3, 5, 5},  {6, 4, 5, 5},  {-3, 2, 4, 1},  {5, -4, 2, 6},     {0, 0, 8, 6},
    {-1, -1, 10, 8}, {7, 5, 1, 1},  {8, 0, 3, 3},   {0, 6, 3, 3},      {-5, 0, 5, 6},
    {0, 0, 0, 4},    {2, 2, -3, 2}, {INT_MAX - 1, 0, 5, 5}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
};

// The reference answer for clipping, with the right and bottom edges exclusive. It adds in 64 bits
// because INT_MAX - 1 + 5 does not fit in 32, and an overflow here would spoil the expected values
// themselves.
bool Inside(const Box& b, int32_t x, int32_t y) {
    return int64_t{x} >= b.x && int64_t{x} < int64_t{b.x} + b.w && int64_t{y} >= b.y &&
           int64_t{y} < int64_t{b.y} + b.h;
}

class PixelOps : public testing::Test {
protected:
    void SetUp() override { zo_CheckMMX_Bit16(1); }
    // One test ends in 555 mode, so the switch is also put back for tests outside this fixture
    // that run in the same process.
    void TearDown() override { zo_CheckMMX_Bit16(1); }
};

TEST_F(PixelOps, ArgbPacksAlphaOnTop) {
    EXPECT_EQ(zo_ARGB(0x12, 0x34, 0x56, 0x78), 0x12345678u);
    EXPECT_EQ(zo_ARGB(0, 255, 255, 255), 0xFFFFFFu);
    EXPECT_EQ(zo_ARGB(255, 0, 0, 0), 0xFF000000u);
}

TEST_F(PixelOps, FillBlendsTowardTheColourByItsAlpha) {
    struct Case {
        bool is565;
        uint16_t before;
        uint32_t colour;
        uint16_t after;
    };
    // The results fit rounding to the nearest step in each channel. White at alpha 128 over black
    // gives 31 * 128 / 255 = 15.6, so 16, and 63 * 128 / 255 = 31.6, so 32, which packs to 0x8410.
    // Black at alpha 1 over white leaves 31 * 254 / 255 = 30.9, which rounds back to 31.
    const Case cases[] = {
        {true, 0x1234, zo_ARGB(0, 255, 255, 255), 0x1234},    // alpha 0 leaves the buffer
        {true, 0x1234, zo_ARGB(255, 255, 0, 0), 0xF800},      // alpha 255 paints solid
        {true, 0x0000, zo_ARGB(255, 255, 255, 255), 0xFFFF},
        {true, 0x0000, zo_ARGB(128, 255, 255, 255), 0x8410},  // 16, 32, 16 of 31, 63, 31
        {true, 0xFFFF, zo_ARGB(128, 0, 0, 0), 0x7BEF},        // 15, 31, 15
        {true, 0xFFFF, zo_ARGB(1, 0, 0, 0), 0xFFFF},          // too little to move a channel
        {false, 0x0000, zo_ARGB(255, 255, 255, 255), 0x7FFF},
        {false, 0x0000, zo_ARGB(128, 255, 255, 255), 0x4210},  // 16, 16, 16 of 31
    };
    for (const Case& c : cases) {
        zo_CheckMMX_Bit16(c.is565 ? 1 : 0);
        uint16_t pixel = c.before;
        zo_Clipper_Alpha_Fill(1, 1, &pixel, 2, 0, 0, 1, 1, c.colour, 0);
        EXPECT_EQ(pixel, c.after) << std::hex << "colour " << c.colour << " over " << c.before;
    }
}

TEST_F(PixelOps, FillIsClippedAtEveryEdge) {
    // Opaque black turns a covered pixel into 0, so a pixel is either 0 or still background, and
    // one misplaced row or column is enough to fail.
    for (const Box& b : kClipBoxes) {
        TestBuffer buffer;
        zo_Clipper_Alpha_Fill(TestBuffer::kWidth, TestBuffer::kHeight, buffer.Data(), TestBuffer::Pitch(), b.x,
                              b.y, b.w, b.h, zo_ARGB(255, 0, 0, 0), 0);
        for (int32_t y = 0; y < TestBuffer::kHeight; ++y) {
            for (int32_t x = 0; x < TestBuffer::kWidth; ++x) {
                EXPECT_EQ(buffer.At(x, y), Inside(b, x, y) ? 0 : TestBuffer::kBackground)
                    << "box " << b.x << "," << b.y << " " << b.w << "x" << b.h << " at " << x << "," << y;
            }
        }
        EXPECT_TRUE(buffer.PaddingIntact());
    }
}

// A 12 x 9 source whose every pixel holds its own position.
std::vector<uint16_t> NumberedSource() {
    std::vector<uint16_t> source(12 * 9);
    for (int32_t y = 0; y < 9; ++y) {
        // The row sits in the high byte and the column in the low one, so pixel (2, 1) holds
        // 0x0102 and a wrong value tells where it was read from.
        for (int32_t x = 0; x < 12; ++x) source[y * 12 + x] = static_cast<uint16_t>(0x100 * y + x);
    }
    return source;
}

TEST_F(PixelOps, BlitCopiesTheRectangleWithoutItsRightAndBottomEdges) {
    const std::vector<uint16_t> source = NumberedSource();
    // Left, top, right and bottom, the last two exclusive: columns 2 to 4 and rows 1 to 3 are
    // copied.
    const int32_t rect[4] = {2, 1, 5, 4};  // 3 x 3
    for (const Box& at : kClipBoxes) {
        TestBuffer buffer;
        zo_Clipper_Blt(TestBuffer::kWidth, TestBuffer::kHeight, buffer.Data(), source.data(), TestBuffer::Pitch(),
                       12 * 2, at.x, at.y, rect);
        const Box copied{at.x, at.y, 3, 3};
        for (int32_t y = 0; y < TestBuffer::kHeight; ++y) {
            for (int32_t x = 0; x < TestBuffer::kWidth; ++x) {
                // When the left or top is cut off, the source start has to move by the same
                // amount. With the origin at (-1, -1), target pixel (0, 0) must show source column
                // 3 of row 2, which is 0x0203. The subtraction is reached just for pixels inside
                // the box, so the extreme origins cannot overflow it.
                const uint16_t expected =
                    Inside(copied, x, y) ? static_cast<uint16_t>(0x100 * (y - at.y + 1) + (x - at.x + 2))
                                         : TestBuffer::kBackground;
                EXPECT_EQ(buffer.At(x, y), expected) << "at " << at.x << "," << at.y << " pixel " << x << "," << y;
            }
        }
        EXPECT_TRUE(buffer.PaddingIntact());
    }
}

TEST_F(PixelOps, BlitWithEmptyOrMissingRectangleDrawsNothing) {
    const std::vector<uint16_t> source = NumberedSource();
    const int32_t empty[4] = {3, 3, 3, 5};
    const int32_t inverted[4] = {5, 1, 2, 4};
    // The first has equal left and right edges, the second has right before left. The cast gives
    // the null the same pointer type as the others, which the braced list needs to find its
    // element type.
    for (const int32_t* rect : {empty, inverted, static_cast<const int32_t*>(nullptr)}) {
        TestBuffer buffer;
        // A fresh buffer holds both background and padding, so this one comparison covers the
        // whole memory block.
        const TestBuffer untouched;
        zo_Clipper_Blt(TestBuffer::kWidth, TestBuffer::kHeight, buffer.Data(), source.data(), TestBuffer::Pitch(),
                       24, 0, 0, rect);
        EXPECT_EQ(buffer.pixels, untouched.pixels);
    }
}

TEST_F(PixelOps, KeyedBlendSkipsKeyPixelsAndHonoursItsAlpha) {
    // The first pixel, 0xF81F, is the colour key: red and blue full, no green in 565.
    const uint16_t source[3] = {0xF81F, 0xFFFF, 0x0000};
    const int32_t rect[4] = {0, 0, 3, 1};
    struct Case {
        uint8_t alpha;
        uint16_t expected[3];
    };
    // The target starts black, black, white. At alpha 128 white over black gives 0x8410 and black
    // over white gives 0x7BEF, the same values as the fill produces.
    const Case cases[] = {
        {0, {0x0000, 0x0000, 0xFFFF}},    // alpha 0 draws nothing
        {255, {0x0000, 0xFFFF, 0x0000}},  // opaque copy, key skipped
        {128, {0x0000, 0x8410, 0x7BEF}},
    };
    for (const Case& c : cases) {
        uint16_t dst[3] = {0x0000, 0x0000, 0xFFFF};
        zo_Clipper_Alpha_ColorKey_Blt(3, 1, dst, source, 6, 6, 0, 0, rect, c.alpha);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dst[i], c.expected[i]) << "alpha " << int(c.alpha) << " pixel " << i;
    }
}

TEST_F(PixelOps, KeyedBlendIsClippedAtEveryEdge) {
    // Black is not the key colour, so at alpha 255 every source pixel inside the clip area is
    // written as 0.
    const std::vector<uint16_t> source(4 * 4, 0x0000);
    const int32_t rect[4] = {0, 0, 4, 4};
    for (const Box& at : kClipBoxes) {
        TestBuffer buffer;
        zo_Clipper_Alpha_ColorKey_Blt(TestBuffer::kWidth, TestBuffer::kHeight, buffer.Data(), source.data(),
                                      TestBuffer::Pitch(), 8, at.x, at.y, rect, 255);
        for (int32_t y = 0; y < TestBuffer::kHeight; ++y) {
            for (int32_t x = 0; x < TestBuffer::kWidth; ++x) {
                EXPECT_EQ(buffer.At(x, y), Inside(Box{at.x, at.y, 4, 4}, x, y) ? 0 : TestBuffer::kBackground);
            }
        }
        EXPECT_TRUE(buffer.PaddingIntact());
    }
}

TEST_F(PixelOps, SurfaceCopyKeepsThePitchAndConvertsWiderFormats) {
    const uint16_t frame[4] = {0xFFFF, 0xF800, 0x07E0, 0x001F};  // 2 x 2
    // Three rows of 12 bytes for a frame of two rows, so there are spare bytes both after each row
    // and below the picture.
    std::vector<uint8_t> surface(3 * 12, 0xAA);

    zo_Copy_Memory_to_SurfaceMemory(surface.data(), frame, 12, 2, 2, 16);
    EXPECT_EQ(std::memcmp(surface.data(), frame, 4), 0);
    EXPECT_EQ(std::memcmp(surface.data() + 12, frame + 2, 4), 0);
    // At 16 bits two pixels take 4 bytes. Byte 4 is the first spare one of row 0, and byte 24
    // begins the row below the frame.
    EXPECT_EQ(surface[4], 0xAA);
    EXPECT_EQ(surface[24], 0xAA);

    std::fill(surface.begin(), surface.end(), 0xAA);
    zo_Copy_Memory_to_SurfaceMemory(surface.data(), frame, 12, 2, 2, 32);
    // The surface is a byte array, so the 32-bit pixels are copied out rather than read through a
    // cast pointer, which could break alignment and aliasing rules.
    uint32_t pixels[4];
    std::memcpy(pixels, surface.data(), 8);
    std::memcpy(pixels + 2, surface.data() + 12, 8);
    EXPECT_EQ(pixels[0], 0xFFFFFFFFu);
    EXPECT_EQ(pixels[1], 0xFFFF0000u);
    EXPECT_EQ(pixels[2], 0xFF00FF00u);
    EXPECT_EQ(pixels[3], 0xFF0000FFu);
    EXPECT_EQ(surface[8], 0xAA);

    std::fill(surface.begin(), surface.end(), 0xAA);
    zo_Copy_Memory_to_SurfaceMemory(surface.data(), frame, 12, 2, 2, 24);
    // Two pixels of 3 bytes, plus the seventh byte to show that the write stops there.
    const std::vector<uint8_t> firstRow(surface.begin(), surface.begin() + 7);
    EXPECT_EQ(firstRow, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xAA}));  // blue, green, red

    zo_CheckMMX_Bit16(0);
    // Full white in 555. Read as 565 it would have a red of 15 out of 31, so the white result
    // proves that the conversion follows the switch.
    const uint16_t white555 = 0x7FFF;
    uint32_t converted = 0;
    zo_Copy_Memory_to_SurfaceMemory(&converted, &white555, 4, 1, 1, 32);
    EXPECT_EQ(converted, 0xFFFFFFFFu);
}

}  // namespace
