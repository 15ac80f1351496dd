/*
 * Checks the bitmap fonts in data/font, the Big5 character table and the error for an absent
 * source font. The tests that read built files go through kFontSpecs, wrap each file in a
 * BuiltFont and assert valid() before asking for glyphs. A font's encoding decides how it is
 * sampled: Big5 fonts by slots worked out from text, single-byte fonts by character code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "tools/builder.h"
#include "tools/fonts.h"

namespace {

// The build writes data/ before the tests run, and they run in the build folder.
std::vector<uint8_t> ReadFontFile(const char* name) {
    std::ifstream in(std::string("data/font/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BuiltFont {
public:
    explicit BuiltFont(const vornbuild::FontSpec& fontSpec) : bytes_(ReadFontFile(fontSpec.fileName)) {
        std::string error;
        // The order matters: ViewFont is given no length, so it runs only on bytes that
        // ValidateFont has accepted. An absent file reads as empty and leaves the font invalid.
        valid_ = !bytes_.empty() && vxfmt::ValidateFont(bytes_.data(), bytes_.size(), &error) &&
                 vxfmt::ViewFont(bytes_.data(), view_);
    }
    bool valid() const { return valid_; }
    const vxfmt::FontView& view() const { return view_; }

    // The glyph's coverage, or empty when the font has none in that slot.
    std::vector<uint8_t> Glyph(int slot) const {
        const uint8_t* glyph = view_.Glyph(slot);
        if (glyph == nullptr) {
            return {};
        }
        // Coverage is one byte per pixel, so a 12 by 24 cell gives 288 bytes.
        return {glyph, glyph + view_.cellWidth * view_.cellHeight};
    }

private:
    std::vector<uint8_t> bytes_;
    vxfmt::FontView view_;
    bool valid_ = false;
};

// One pixel of at least half coverage is enough. Fainter pixels alone count as blank, and so does
// an empty glyph.
bool HasInk(const std::vector<uint8_t>& glyph) {
    return std::any_of(glyph.begin(), glyph.end(), [](uint8_t coverage) { return coverage >= 128; });
}

std::vector<int> Big5Slots(const std::string& utf8) {
    const std::string big5 = vornbuild::Utf8ToBig5(utf8);
    std::vector<int> slots;
    // Takes the bytes in pairs, so the text may hold only double-byte characters. A single ASCII
    // letter would shift every pair after it, and a lone last byte is dropped.
    for (size_t i = 0; i + 1 < big5.size(); i += 2) {
        slots.push_back(vxfmt::Big5Slot(static_cast<uint8_t>(big5[i]), static_cast<uint8_t>(big5[i + 1])));
    }
    return slots;
}

TEST(BitmapFonts, EveryFileIsBuiltUnderItsExactNameWithItsCell) {
    for (const vornbuild::FontSpec& fontSpec : vornbuild::kFontSpecs) {
        SCOPED_TRACE(fontSpec.fileName);
        const BuiltFont font(fontSpec);
        ASSERT_TRUE(font.valid());
        EXPECT_EQ(font.view().cellWidth, fontSpec.cellWidth);
        EXPECT_EQ(font.view().cellHeight, fontSpec.cellHeight);
        EXPECT_EQ(font.view().encoding, fontSpec.encoding);
    }
    const std::set<std::string> expected = {"CQ2424.Fnt", "EQ1224.Fnt", "UI1818.Fnt",
                                            "EQ1018.Fnt", "UI1212.fnt", "EM0612.Fnt"};
    std::set<std::string> names;
    for (const vornbuild::FontSpec& fontSpec : vornbuild::kFontSpecs) {
        names.insert(fontSpec.fileName);
    }
    // Comparing whole sets catches missing and surplus names alike. Case counts too: UI1212 ends
    // in ".fnt" and the others in ".Fnt".
    EXPECT_EQ(names, expected);
}

TEST(BitmapFonts, FullWidthFontsDrawTheGamesCharacters) {
    // 許 and 功 have the trail byte 0x5C; the punctuation and full-width
    // digits appear in the game's messages.
    const std::vector<int> sample = Big5Slots("魔幻森林荒蕪大陸許功蓋『』＜＞，。（）：１２３");
    for (const vornbuild::FontSpec& fontSpec : vornbuild::kFontSpecs) {
        if (fontSpec.encoding != vxfmt::FontEncoding::Big5) {
            continue;
        }
        SCOPED_TRACE(fontSpec.fileName);
        const BuiltFont font(fontSpec);
        ASSERT_TRUE(font.valid());
        for (const int slot : sample) {
            EXPECT_TRUE(HasInk(font.Glyph(slot))) << "slot " << slot;
        }
        // The sample above covers only a few characters, so this counts every filled slot to
        // notice a font that lacks large parts of the set.
        int withGlyph = 0;
        for (int slot = 0; slot < vxfmt::kBig5Slots; ++slot) {
            withGlyph += font.view().Glyph(slot) != nullptr ? 1 : 0;
        }
        EXPECT_GT(withGlyph, 13000);
    }
}

TEST(BitmapFonts, HalfWidthFontsDrawDistinctReadableAscii) {
    for (const vornbuild::FontSpec& fontSpec : vornbuild::kFontSpecs) {
        if (fontSpec.encoding != vxfmt::FontEncoding::SingleByte) {
            continue;
        }
        SCOPED_TRACE(fontSpec.fileName);
        const BuiltFont font(fontSpec);
        ASSERT_TRUE(font.valid());
        // Runs over printable ASCII without the space, which is the one character that must be
        // present yet blank.
        for (int code = 0x21; code <= 0x7E; ++code) {
            EXPECT_TRUE(HasInk(font.Glyph(code))) << "character " << static_cast<char>(code);
        }
        EXPECT_FALSE(font.Glyph(' ').empty());
        EXPECT_FALSE(HasInk(font.Glyph(' ')));
        // Squeezed into a narrow cell, digits must still tell apart.
        std::set<std::vector<uint8_t>> digits;
        for (char digit = '0'; digit <= '9'; ++digit) {
            digits.insert(font.Glyph(digit));
        }
        // Identical bitmaps merge in the set, so ten entries mean that no two digits look the
        // same.
        EXPECT_EQ(digits.size(), 10u);
        // Codes outside printable ASCII must have no glyph at all, which differs from the blank
        // one for space.
        EXPECT_TRUE(font.Glyph(0x7F).empty());
        EXPECT_TRUE(font.Glyph(0xA4).empty());
    }
}

TEST(BitmapFonts, TrailByteBackslashCharactersDecode) {
    const std::vector<vornbuild::Big5Character> characters = vornbuild::Big5Characters();
    // Finds a character by its slot. An absent slot gives code point 0, which matches none of the
    // expected characters and so fails the comparison.
    const auto decoded = [&](int slot) {
        const auto found = std::find_if(characters.begin(), characters.end(),
                                        [slot](const vornbuild::Big5Character& c) { return c.slot == slot; });
        return found == characters.end() ? char32_t{0} : found->codePoint;
    };
    // 0x5C is also the ASCII backslash, so a reader that treats bytes singly would split these two
    // characters.
    EXPECT_EQ(decoded(vxfmt::Big5Slot(0xB3, 0x5C)), U'許');
    EXPECT_EQ(decoded(vxfmt::Big5Slot(0xA5, 0x5C)), U'功');
    EXPECT_EQ(decoded(vxfmt::Big5Slot(0xA4, 0x40)), U'一');
    // Neighbours with equal slots would still pass, as is_sorted only rejects a step down.
    EXPECT_TRUE(std::is_sorted(characters.begin(), characters.end(),
                               [](const auto& a, const auto& b) { return a.slot < b.slot; }));
}

TEST(BitmapFonts, MissingTrueTypeFontIsReported) {
    // The spec is a real one and the character list is empty, which leaves the nonexistent path as
    // the reason to throw.
    EXPECT_THROW(vornbuild::RenderFont("/nonexistent/font.ttc", vornbuild::kFontSpecs[1], {}),
                 std::runtime_error);
}

}  // namespace
