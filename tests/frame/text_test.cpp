/*
 * Checks TText on a 48 by 24 pixel buffer: it loads six fonts into GData, its ShowText methods
 * fill the global TextParam for the engine, and the engine draws into GData.BackBuffer. So the
 * tests look at the parameters of the last draw, at the pixels, or at the font pointers. A TText
 * must exist before the pointers are read or text is drawn, and its destruction or failed
 * construction takes them away again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "frame/global_data.h"
#include "frame/text.h"
#include "engine/vx.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

constexpr int32_t kW = 48;
constexpr int32_t kH = 24;
constexpr uint16_t kWhitePixel = 0xFFFF;

class TextTest : public testing::Test {
protected:
    void SetUp() override {
        GData.ScreenW = kW;
        GData.ScreenH = kH;
        GData.BackBuffer = pixels.data();
        GData.Is565 = 1;
        zo_CheckMMX_Bit16(1);
    }
    void TearDown() override { GData = GLOBAL_DATA{}; }

    std::vector<uint16_t> pixels = std::vector<uint16_t>(kW * kH, 0);
};

TEST_F(TextTest, FontsAreHandedToGlobalDataAndTakenBackOnDestruction) {
    auto text = std::make_unique<TText>();
    for (const uint8_t* font : {GData.FontCQ2424, GData.FontEQ1224, GData.FontUI1818, GData.FontEQ1018,
                                GData.FontUI1212, GData.FontEM0612}) {
        EXPECT_NE(font, nullptr);
    }
    text.reset();
    EXPECT_EQ(GData.FontUI1212, nullptr);
}

TEST_F(TextTest, StylesHandTheirCellsFontsAndStyleBytesToTheEngine) {
    // Must come before the table, which copies the font pointers out of GData.
    TText text;
    const std::string sample = "a\\nb";
    const struct {
        const char* name;
        // Lambdas without captures convert to this pointer type, which gives ShowText18P, taking a
        // C string, the same shape as the others.
        void (*show)(TText&, const std::string&);
        uint16_t cell, half, full;
        const uint8_t* fullFont;
        const uint8_t* halfFont;
        uint8_t styles[4];
    } cases[] = {
        {"12", [](TText& t, const std::string& s) { t.ShowText12(s, -5, 700, 0xFFFFFF); }, 12, 6,
         12, GData.FontUI1212, GData.FontEM0612, {2, 1, 1, 1}},
        {"12 border", [](TText& t, const std::string& s) { t.ShowText12Border(s, -5, 700, 0xFFFFFF, 0); },
         12, 6, 12, GData.FontUI1212, GData.FontEM0612, {2, 1, 2, 1}},
        {"24", [](TText& t, const std::string& s) { t.ShowText24(s, -5, 700, 0xFFFFFF); }, 24, 12,
         24, GData.FontCQ2424, GData.FontEQ1224, {0, 0, 1, 0}},
        {"18", [](TText& t, const std::string& s) { t.ShowText18(s, -5, 700, 0xFFFFFF); }, 18, 10,
         18, GData.FontUI1818, GData.FontEQ1018, {0, 0, 4, 1}},
        {"18P", [](TText& t, const std::string& s) { t.ShowText18P(s.c_str(), -5, 700, 0xFFFFFF); },
         18, 10, 18, GData.FontUI1818, GData.FontEQ1018, {0, 0, 4, 1}},
    };
    for (const auto& c : cases) {
        // Cleared so that values left by the case before cannot pass for this one's.
        TextParam = TTextParam{};
        c.show(text, sample);
        EXPECT_EQ(TextParam.Dst, GData.BackBuffer) << c.name;
        EXPECT_EQ(TextParam.DstWidth, kW) << c.name;
        EXPECT_EQ(TextParam.DstHeight, kH) << c.name;
        EXPECT_STREQ(TextParam.Text, "a\\nb") << c.name << ": the line break pair goes through as is";
        EXPECT_EQ(TextParam.X, -5) << c.name << ": positions are not clipped here";
        EXPECT_EQ(TextParam.Y, 700) << c.name;
        EXPECT_EQ(TextParam.Colour, 0xFFFFFF) << c.name << ": the text colour is drawn last";
        EXPECT_EQ(TextParam.CellHeight, c.cell) << c.name;
        EXPECT_EQ(TextParam.HalfWidth, c.half) << c.name;
        EXPECT_EQ(TextParam.FullWidth, c.full) << c.name;
        EXPECT_EQ(TextParam.FullFont, c.fullFont) << c.name;
        EXPECT_EQ(TextParam.HalfFont, c.halfFont) << c.name;
        const uint8_t styles[4] = {TextParam.Style1, TextParam.Style2, TextParam.Style3, TextParam.Style4};
        EXPECT_EQ(std::vector<uint8_t>(styles, styles + 4), std::vector<uint8_t>(c.styles, c.styles + 4))
            << c.name;
    }
}

// The outline is the text drawn at its eight neighbours in the outline colour,
// with the text itself on top: around every text pixel lies a one-pixel ring.
TEST_F(TextTest, BorderIsTheTextDilatedByOnePixelInTheOutlineColour) {
    TText text;
    text.ShowText12("Ag", 10, 6, 0xFFFFFF);
    const std::vector<uint16_t> plain = pixels;
    // A blank drawing would have no ring to check, and the loops below would pass on an empty
    // picture.
    ASSERT_NE(plain, std::vector<uint16_t>(kW * kH, 0)) << "the text draws something";

    // Cleared in place, because BackBuffer holds the address of this storage.
    std::fill(pixels.begin(), pixels.end(), 0);
    // Pure red in 5-6-5 pixels: 255 keeps its top five bits, 31, and 31 << 11 is 0xF800.
    const uint16_t outline = 0xF800;
    text.ShowText12Border("Ag", 10, 6, 0xFFFFFF, zo_ARGB(0, 255, 0, 0));
    // Reads 0 outside the canvas, so that the search around an edge pixel may step to -1 or past
    // the last column.
    const auto at = [&](const std::vector<uint16_t>& p, int x, int y) -> uint16_t {
        return (x < 0 || y < 0 || x >= kW || y >= kH) ? 0 : p[static_cast<size_t>(y * kW + x)];
    };
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            bool nearText = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    nearText = nearText || at(plain, x + dx, y + dy) != 0;
                }
            }
            // Text comes before ring: a lone text pixel at 12,8 stays white and the eight from
            // 11,7 to 13,9 around it take the outline colour.
            const uint16_t expected = at(plain, x, y) != 0 ? kWhitePixel : nearText ? outline : 0;
            ASSERT_EQ(at(pixels, x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST_F(TextTest, AMissingOrDamagedFontThrowsAndLeavesNoFontBehind) {
    // An absolute path, used to find the real fonts and to come back after each case, as TText
    // opens its fonts relative to the current folder.
    const std::filesystem::path built = std::filesystem::current_path();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorn_damaged_font" + std::to_string(getpid()));
    const std::vector<uint8_t> font = platform::ReadWholeFile("data\\font\\UI1818.Fnt");
    // Keeps the unsigned font.size() - 1000 below from wrapping round.
    ASSERT_GT(font.size(), 100'000U);
    const struct {
        const char* what;
        size_t keep;  // bytes of the real third font written in its place; SIZE_MAX: no file
    } cases[] = {
        {"missing", SIZE_MAX},
        // The header and slot table are intact, so the engine would follow
        // the slots into glyphs that are not there.
        {"glyphs cut off", font.size() - 1000},
        {"header only", 16},
        {"shorter than the magic", 3},
        {"empty", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // create_symlink fails on a name that exists, so the folder of the previous case has to go
        // first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data" / "font");
        // The other five are whole.
        for (const char* name : {"CQ2424.Fnt", "EQ1224.Fnt", "EQ1018.Fnt", "UI1212.fnt", "EM0612.Fnt"}) {
            std::filesystem::create_symlink(built / platform::ResolvePath(std::string("data\\font\\") + name),
                                            dir / "data" / "font" / name);
        }
        if (c.keep != SIZE_MAX) {
            // The temporary stream closes at the end of this statement, so the bytes are written
            // out before TText reads them. A keep of 0 still creates the file.
            std::ofstream(dir / "data" / "font" / "UI1818.Fnt", std::ios::binary)
                .write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(c.keep));
        }
        std::filesystem::current_path(dir);
        EXPECT_THROW(TText{}, platform::InOutError);
        std::filesystem::current_path(built);
        // CQ2424 is whole and still must be gone: no destructor runs for an object whose
        // constructor threw, so the constructor has to clear the pointers itself.
        EXPECT_EQ(GData.FontCQ2424, nullptr);
        EXPECT_EQ(GData.FontUI1818, nullptr);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
