/*
 * Checks how vx::DrawPicture mixes a picture into a 16-bit buffer and which points
 * vx::PictureHitsPixel counts as part of a picture. In the table tests MakePicture builds a
 * one-row picture, DrawOnBlue draws it onto a blue row of the same width, and the returned pixels
 * are compared with exact values. The pixel format is state that outlives a test, so the fixture
 * selects RGB565 before and after each drawing test. The hit tests draw nothing and do without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw.h"
#include "engine/vx.h"

namespace {

using vxfmt::Picture;
using vxfmt::PixelKind;

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kBlue = 0x001F;  // the background every case draws onto
// Channels round to the nearest step: red 31·128/255 gives 16, green 63·128/255 gives 32, and blue
// stays 31 because both colours have it full.
constexpr uint16_t kWhiteOverBlueHalf = 0x841F;  // white at 128/255 over blue

// The picture is a single row, so its width is the pixel count. That count is read before the
// vector is moved away.
Picture MakePicture(PixelKind kind, std::vector<uint16_t> pixels, std::vector<uint8_t> alpha = {}) {
    Picture picture;
    picture.name = "p";
    picture.width = static_cast<uint16_t>(pixels.size());
    picture.height = 1;
    picture.kind = kind;
    picture.pixels = std::move(pixels);
    picture.alpha = std::move(alpha);
    return picture;
}

std::vector<uint16_t> DrawOnBlue(const Picture& picture, uint32_t colour, int32_t mode, uint8_t alpha,
                                 int32_t x = 0) {
    std::vector<uint16_t> buffer(picture.width, kBlue);
    // The last value is the length of a row in bytes, two for each pixel.
    const vx::BufferView view{buffer.data(), picture.width, 1, picture.width * 2};
    vx::DrawPicture(view, picture, x, 0, colour, mode, alpha);
    return buffer;
}

// An argument of 1 selects RGB565 and 0 selects RGB555. TearDown sets 1 again because a test may
// switch the format, and the setting would otherwise leak into whatever runs next.
class PictureModes : public testing::Test {
protected:
    void SetUp() override { zo_CheckMMX_Bit16(1); }
    void TearDown() override { zo_CheckMMX_Bit16(1); }
};

TEST_F(PictureModes, ModesOnAKeyedPicture) {
    const Picture keyed = MakePicture(PixelKind::ColourKeyed, {vxfmt::kColourKey, kWhite, 0x0000});
    struct Case {
        const char* what;
        uint32_t colour;
        int32_t mode;
        uint8_t alpha;
        std::vector<uint16_t> expected;
    };
    // Alpha 0 depends on where it comes from: as the argument in mode 0 it means opaque, as the
    // colour's alpha in mode 3 it leaves the buffer untouched. In mode 7, alpha 128 shrinks to
    // about 77, so white going toward black keeps 178/255: 31 becomes 22 and 63 becomes 44, which
    // is 0xB596. The faded case tints before it blends: black first becomes 19, 38, 19, then at
    // half over blue 10, 19, 25, which is 0x5279.
    const Case cases[] = {
        {"mode 0, alpha 0 is opaque", 0, 0, 0, {kBlue, kWhite, 0x0000}},
        {"mode 0, alpha 255 is opaque", 0, 0, 255, {kBlue, kWhite, 0x0000}},
        {"mode 0, alpha 128 blends", 0, 0, 128, {kBlue, kWhiteOverBlueHalf, 0x000F}},
        {"mode 1 ignores the key", 0, 1, 0, {vxfmt::kColourKey, kWhite, 0x0000}},
        {"mode 3 at the colour's alpha", zo_ARGB(128, 0, 0, 0), 3, 0, {kBlue, kWhiteOverBlueHalf, 0x000F}},
        {"mode 3 with alpha 0 draws nothing", zo_ARGB(0, 0, 0, 0), 3, 0, {kBlue, kBlue, kBlue}},
        {"mode 3 with alpha 255 is opaque", zo_ARGB(255, 0, 0, 0), 3, 0, {kBlue, kWhite, 0x0000}},
        // Mode 7 moves a picture toward the colour by three fifths of its alpha.
        {"mode 7 darkens toward black", zo_ARGB(128, 0, 0, 0), 7, 0, {kBlue, 0xB596, 0x0000}},
        {"mode 7 whitens toward white", zo_ARGB(128, 255, 255, 255), 7, 0, {kBlue, kWhite, 0x4A69}},
        {"mode 7 with alpha 0 is plain", zo_ARGB(0, 255, 0, 0), 7, 0, {kBlue, kWhite, 0x0000}},
        {"mode 7 with alpha 255 goes 60% of the way", zo_ARGB(255, 255, 0, 0), 7, 0, {kBlue, 0xFB2C, 0x9800}},
        {"mode 7 then faded", zo_ARGB(255, 255, 255, 255), 7, 128, {kBlue, kWhiteOverBlueHalf, 0x5279}},
        {"unknown mode acts as 0", zo_ARGB(128, 255, 0, 0), 5, 0, {kBlue, kWhite, 0x0000}},
        {"negative mode acts as 0", 0, -1, 0, {kBlue, kWhite, 0x0000}},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawOnBlue(keyed, c.colour, c.mode, c.alpha), c.expected) << c.what;
}

// Brightness 0..1 of an RGB565 pixel.
double Brightness(uint16_t p) {
    // The floating weight comes first in each product, so the divisions keep their fractions. The
    // weights add up to 1: white gives 1 and pure green 0.59.
    return (0.30 * ((p >> 11) & 31) / 31) + (0.59 * ((p >> 5) & 63) / 63) + (0.11 * (p & 31) / 31);
}

// The hover looks of the buttons, slots and cards: a lit picture must still
// show its dark marks on its light field (at the full alpha the yellow hover
// left 39% of the contrast, one flat yellow block).
TEST_F(PictureModes, AHoverTintKeepsAPictureReadable) {
    struct Case {
        const char* what;
        uint32_t colour;
        uint16_t dark, light;
    };
    const Case cases[] = {
        {"yellow hover, black ink on white", zo_ARGB(155, 255, 255, 0), 0x0000, kWhite},
        {"yellow hover, white text on dark plum", zo_ARGB(155, 255, 255, 0), 0x2126, 0xFFFF},
        {"yellow hover, brown ink on parchment", zo_ARGB(155, 255, 255, 0), 0x4984, 0xF738},
        {"white glow, black on light grey", zo_ARGB(125, 255, 255, 255), 0x0000, 0xC618},
    };
    // Alpha 155 shrinks to 93, so about 1 - 93/255 = 0.64 of the contrast survives; the limit of
    // 0.6 leaves room for rounding to 5 and 6 bits. The second check is needed because a picture
    // drawn with no tint would pass the first with a ratio of 1.
    for (const Case& c : cases) {
        const Picture picture = MakePicture(PixelKind::ColourKeyed, {c.dark, c.light});
        const std::vector<uint16_t> lit = DrawOnBlue(picture, c.colour, 7, 0);
        const double before = Brightness(c.light) - Brightness(c.dark);
        const double after = Brightness(lit[1]) - Brightness(lit[0]);
        EXPECT_GE(after / before, 0.6) << c.what;
        EXPECT_NE(lit, (std::vector<uint16_t>{c.dark, c.light})) << c.what << ": the tint shows";
    }
}

TEST_F(PictureModes, OpaqueAndAlphaPictures) {
    const Picture opaque = MakePicture(PixelKind::Opaque, {vxfmt::kColourKey, kWhite});
    EXPECT_EQ(DrawOnBlue(opaque, 0, 0, 0), (std::vector<uint16_t>{vxfmt::kColourKey, kWhite}))
        << "an opaque picture has no key";

    // In the plane 0 means invisible, while an alpha argument of 0 leaves the plane's values at
    // full strength.
    const Picture withAlpha = MakePicture(PixelKind::Alpha, {kWhite, kWhite, kWhite}, {0, 128, 255});
    EXPECT_EQ(DrawOnBlue(withAlpha, 0, 0, 0), (std::vector<uint16_t>{kBlue, kWhiteOverBlueHalf, kWhite}));
    // The plane's opacity times the drawing opacity: 255·128/255 and 128·128/255 (64).
    EXPECT_EQ(DrawOnBlue(withAlpha, 0, 0, 128), (std::vector<uint16_t>{kBlue, 0x421F, kWhiteOverBlueHalf}));
    EXPECT_EQ(DrawOnBlue(withAlpha, 0, 1, 0), (std::vector<uint16_t>{kWhite, kWhite, kWhite}))
        << "mode 1 copies without the plane";
}

TEST_F(PictureModes, ClippedOnEverySide) {
    const Picture picture = MakePicture(PixelKind::Opaque, {1, 2, 3, 4});
    struct Case {
        int32_t x;
        std::vector<uint16_t> expected;
    };
    // At x -2 the first two pixels fall off the left, so 3 and 4 land at the start. INT32_MIN has
    // no positive counterpart, so clipping that negates x would overflow there.
    const Case cases[] = {
        {-2, {3, 4, kBlue, kBlue}}, {2, {kBlue, kBlue, 1, 2}}, {-4, {kBlue, kBlue, kBlue, kBlue}},
        {4, {kBlue, kBlue, kBlue, kBlue}}, {INT32_MIN, {kBlue, kBlue, kBlue, kBlue}},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawOnBlue(picture, 0, 0, 0, c.x), c.expected) << "x " << c.x;

    Picture tall = picture;
    tall.width = 2;
    tall.height = 2;
    std::vector<uint16_t> buffer(4, kBlue);
    // Row 0 lies above the buffer, so row 1 (3, 4) lands on the top line from x 1; 3 fits and 4
    // falls off the right.
    vx::DrawPicture(vx::BufferView{buffer.data(), 2, 2, 4}, tall, 1, -1, 0, 0, 0);
    EXPECT_EQ(buffer, (std::vector<uint16_t>{kBlue, 3, kBlue, kBlue}));
}

TEST_F(PictureModes, Rgb555BuffersGetConvertedPixels) {
    // The background 0x001F is the same blue in both formats, so only the picture's pixels change.
    // The green tint keeps two fifths of red, 31 to 12, and lifts green from 0 to 19 of 31, so
    // pure red ends as 0x3260.
    zo_CheckMMX_Bit16(0);
    const Picture keyed = MakePicture(PixelKind::ColourKeyed, {vxfmt::kColourKey, kWhite, 0xF800});
    EXPECT_EQ(DrawOnBlue(keyed, 0, 0, 0), (std::vector<uint16_t>{kBlue, 0x7FFF, 0x7C00}));
    EXPECT_EQ(DrawOnBlue(keyed, zo_ARGB(255, 0, 255, 0), 7, 0), (std::vector<uint16_t>{kBlue, 0x33EC, 0x3260}));
}

TEST(PictureHit, KeyAndTransparentPixelsAreNotHit) {
    const Picture keyed = MakePicture(PixelKind::ColourKeyed, {vxfmt::kColourKey, kWhite});
    // The picture's corner is at (10, 20), so point x 11 is its pixel 1 and x 12 is already past
    // its right edge.
    EXPECT_FALSE(vx::PictureHitsPixel(keyed, 10, 20, 10, 20));
    EXPECT_TRUE(vx::PictureHitsPixel(keyed, 10, 20, 11, 20));
    EXPECT_FALSE(vx::PictureHitsPixel(keyed, 10, 20, 12, 20));
    EXPECT_FALSE(vx::PictureHitsPixel(keyed, 10, 20, 11, 21));
    EXPECT_FALSE(vx::PictureHitsPixel(keyed, 10, 20, 11, 19));

    // An opacity of 1 is enough for a hit, however faint the pixel looks.
    const Picture withAlpha = MakePicture(PixelKind::Alpha, {kWhite, kWhite}, {0, 1});
    EXPECT_FALSE(vx::PictureHitsPixel(withAlpha, 0, 0, 0, 0));
    EXPECT_TRUE(vx::PictureHitsPixel(withAlpha, 0, 0, 1, 0));
    const Picture opaque = MakePicture(PixelKind::Opaque, {vxfmt::kColourKey});
    EXPECT_TRUE(vx::PictureHitsPixel(opaque, -5, -5, -5, -5));
}

}  // namespace
