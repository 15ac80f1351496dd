/*
 * Checks the binary package and font formats from both sides: what the writers produce must read
 * back unchanged, and damaged bytes must be refused with a reason. SmallPackage and SingleByteFont
 * supply small valid samples; the damage tests serialise one, change a copy at a known byte offset
 * and pass it to the reader or validator. Those offsets follow from the sample's contents, so a
 * change to a sample can move them. The writers are held to the same limits as the readers and
 * throw instead of producing a file that would be refused.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/formats.h"

namespace {

using vxfmt::Package;
using vxfmt::Picture;
using vxfmt::PixelKind;

// The two pictures cover different branches: a keyed one without a plane, and one with an alpha
// byte for each pixel. The y of 70000 does not fit in 16 bits and -3 needs the sign, so a field
// stored too narrow shows up in the round trip.
Package SmallPackage() {
    Picture keyed;
    // The name has 12 bytes: four from the escapes and eight from the rest. The offsets in
    // MalformedFieldsAreRejected depend on that length.
    keyed.name = "\xA4\x48\xAA\xAB_001.TGA";  // Big5 bytes in the name
    keyed.ownX = -3;
    keyed.ownY = 70000;
    keyed.width = 2;
    keyed.height = 2;
    keyed.delayMs = 40;
    keyed.kind = PixelKind::ColourKeyed;
    keyed.pixels = {0xF81F, 0x1234, 0xFFFF, 0x0000};

    Picture withAlpha;
    withAlpha.name = "a";
    withAlpha.ownX = vxfmt::kMaxOwnOffset;  // the bounds themselves are fine
    withAlpha.ownY = -vxfmt::kMaxOwnOffset;
    withAlpha.width = 1;
    withAlpha.height = 2;
    withAlpha.kind = PixelKind::Alpha;
    withAlpha.pixels = {0x07E0, 0x001F};
    withAlpha.alpha = {0, 200};

    Package package;
    package.pictures = {keyed, withAlpha};
    return package;
}

// Numbers are stored low byte first. The bytes are overwritten in place, so both positions must
// already exist and the file keeps its length.
void PutU16(std::vector<uint8_t>& bytes, size_t at, uint16_t v) {
    bytes[at] = static_cast<uint8_t>(v);
    bytes[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    PutU16(bytes, at, static_cast<uint16_t>(v));
    PutU16(bytes, at + 2, static_cast<uint16_t>(v >> 16));
}

uint16_t PeekU16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Tells only whether the bytes are accepted; the decoded package is dropped. The error text is
// optional, so null is passed on when the caller has no use for it.
bool Reads(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
    Package out;
    return vxfmt::ReadPackage(bytes.data(), bytes.size(), out, error);
}

TEST(PackageFormat, RoundTripKeepsEveryField) {
    const Package original = SmallPackage();
    const std::vector<uint8_t> bytes = vxfmt::WritePackage(original);
    Package read;
    std::string error;
    ASSERT_TRUE(vxfmt::ReadPackage(bytes.data(), bytes.size(), read, &error)) << error;
    ASSERT_EQ(read.pictures.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Picture& a = original.pictures[i];
        const Picture& b = read.pictures[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.ownX, b.ownX);
        EXPECT_EQ(a.ownY, b.ownY);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_EQ(a.delayMs, b.delayMs);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.pixels, b.pixels);
        EXPECT_EQ(a.alpha, b.alpha);
    }
}

TEST(PackageFormat, EmptyPackageIsValid) {
    const std::vector<uint8_t> bytes = vxfmt::WritePackage(Package{});
    // The header alone: 4 bytes of magic, 2 of version, 2 reserved and 4 for the count.
    EXPECT_EQ(bytes.size(), 12u);
    EXPECT_TRUE(Reads(bytes));
}

TEST(PackageFormat, EveryTruncationIsRejected) {
    const std::vector<uint8_t> bytes = vxfmt::WritePackage(SmallPackage());
    for (size_t size = 0; size < bytes.size(); ++size) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
        Package out;
        // The output starts with one picture in it, so the check below proves that a failed read
        // clears it and doesn't merely leave it alone.
        out.pictures.resize(1);
        std::string error;
        EXPECT_FALSE(vxfmt::ReadPackage(cut.data(), cut.size(), out, &error)) << "size " << size;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(out.pictures.empty()) << "a rejected package leaves nothing behind";
    }
}

TEST(PackageFormat, MalformedFieldsAreRejected) {
    const std::vector<uint8_t> good = vxfmt::WritePackage(SmallPackage());
    // Byte positions inside the first picture (its name has 12 bytes).
    constexpr size_t kNameLength = 12, kName = 14, kOwnX = 26, kOwnY = 30, kWidth = 34, kHeight = 36, kKind = 40;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> mutate;
    };
    // Several values are legal by themselves and fail only against the rest of the file. A count
    // of 1 leaves the second picture as trailing bytes, a name length of 13 shifts every later
    // field of that picture by one, and a height of 4096 asks for 2·4096 pixels that aren't there.
    // Width 4097, name length 156 and offset 131073 are instead out of range in themselves.
    const Case cases[] = {
        {"bad magic", [](auto& b) { b[0] = 'X'; }},
        {"unknown version", [](auto& b) { PutU16(b, 4, 2); }},
        {"reserved header", [](auto& b) { PutU16(b, 6, 1); }},
        {"count one too many", [](auto& b) { PutU32(b, 8, 3); }},
        {"count one too few", [](auto& b) { PutU32(b, 8, 1); }},
        {"count far too large", [](auto& b) { PutU32(b, 8, 0xFFFFFFFF); }},
        {"count at the limit, data absent", [](auto& b) { PutU32(b, 8, 65535); }},
        {"name length zero", [](auto& b) { PutU16(b, kNameLength, 0); }},
        {"name length 156", [](auto& b) { PutU16(b, kNameLength, 156); }},
        {"name length lying", [](auto& b) { PutU16(b, kNameLength, 13); }},
        {"NUL inside name", [](auto& b) { b[kName + 3] = 0; }},
        // Drawing adds own x/y to a board position; far values would overflow.
        {"own y near the 32-bit limit", [](auto& b) { PutU32(b, kOwnY, 0x7FFFFFF0); }},
        {"own y past the largest map", [](auto& b) { PutU32(b, kOwnY, 131073); }},
        {"own x at the negative limit", [](auto& b) { PutU32(b, kOwnX, 0x80000000); }},
        {"own x just below the bound", [](auto& b) { PutU32(b, kOwnX, static_cast<uint32_t>(-131073)); }},
        {"width zero", [](auto& b) { PutU16(b, kWidth, 0); }},
        {"width too large", [](auto& b) { PutU16(b, kWidth, 4097); }},
        {"width lying", [](auto& b) { PutU16(b, kWidth, 3); }},
        {"height at the limit", [](auto& b) { PutU16(b, kHeight, 4096); }},
        {"unknown kind", [](auto& b) { b[kKind] = 3; }},
        {"kind claims an alpha plane", [](auto& b) { b[kKind] = 2; }},
        {"reserved picture byte", [](auto& b) { b[kKind + 1] = 1; }},
        {"trailing byte", [](auto& b) { b.push_back(0); }},
    };
    ASSERT_TRUE(Reads(good));
    // Confirms that the offsets still hit their fields before anything is damaged; otherwise a
    // case could fail for another reason than the one it names. 70000 is stored as 1 in the high
    // half and 4464 in the low half.
    ASSERT_EQ(PeekU16(good, kOwnY + 2) << 16 | PeekU16(good, kOwnY), 70000);
    ASSERT_EQ(PeekU16(good, kWidth), 2);
    ASSERT_EQ(good[kKind], 1);
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so it carries exactly one fault.
        std::vector<uint8_t> bytes = good;
        c.mutate(bytes);
        std::string error;
        EXPECT_FALSE(Reads(bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(PackageFormat, WriterRefusesPicturesItCouldNotReadBack) {
    // Applies one change to the keyed picture of a new package. The parameter is a plain function
    // pointer, so the lambdas passed in can't capture anything.
    const auto refuses = [](void (*change)(Picture&)) {
        Package package = SmallPackage();
        change(package.pictures[0]);
        EXPECT_THROW(vxfmt::WritePackage(package), std::invalid_argument);
    };
    refuses([](Picture& p) { p.name.clear(); });
    refuses([](Picture& p) { p.name.assign(156, 'x'); });
    refuses([](Picture& p) { p.width = 0; });
    refuses([](Picture& p) { p.ownY = vxfmt::kMaxOwnOffset + 1; });
    refuses([](Picture& p) { p.ownX = -vxfmt::kMaxOwnOffset - 1; });
    // Three pixels remain for a 2 by 2 picture.
    refuses([](Picture& p) { p.pixels.pop_back(); });
    refuses([](Picture& p) { p.kind = PixelKind::Alpha; });  // no alpha plane given
}

// --- fonts

vxfmt::Font SingleByteFont() {
    vxfmt::Font font;
    font.cellWidth = 2;
    font.cellHeight = 3;
    font.encoding = vxfmt::FontEncoding::SingleByte;
    font.glyphs.resize(256);
    font.glyphs['A'] = {1, 2, 3, 4, 5, 6};
    font.glyphs[0xFF] = {9, 9, 9, 9, 9, 9};
    return font;
}

TEST(FontFormat, Big5SlotsCoverBothTrailRanges) {
    struct Case {
        uint8_t lead, trail;
        int slot;
    };
    // A lead byte from 0x81 to 0xFE owns 157 slots: 63 for trails 0x40 to 0x7E, then 94 for 0xA1
    // to 0xFE. So 0x82 0x40 is 1·157 + 0 = 157, and trail 0xA1 continues at 63 directly after 0x7E
    // at 62. Bytes in the gap or outside the ranges give -1.
    const Case cases[] = {
        {0x81, 0x40, 0},       {0x81, 0x7E, 62},       {0x81, 0xA1, 63},   {0x81, 0xFE, 156},
        {0x82, 0x40, 157},     {0xFE, 0xFE, 126 * 157 - 1}, {0xB3, 0x5C, (0xB3 - 0x81) * 157 + 0x1C},
        {0x80, 0x40, -1},      {0xFF, 0x40, -1},       {0x81, 0x3F, -1},   {0x81, 0x7F, -1},
        {0x81, 0xA0, -1},      {0x81, 0xFF, -1},       {0x41, 0x41, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vxfmt::Big5Slot(c.lead, c.trail), c.slot) << std::hex << int(c.lead) << " " << int(c.trail);
    }
}

TEST(FontFormat, RoundTripThroughView) {
    const std::vector<uint8_t> bytes = vxfmt::WriteFont(SingleByteFont());
    std::string error;
    ASSERT_TRUE(vxfmt::ValidateFont(bytes.data(), bytes.size(), &error)) << error;
    // A 16-byte header, 256 slot entries of 4 bytes and two glyphs of 6 bytes make 1052; empty
    // slots cost only their entry.
    EXPECT_EQ(bytes.size(), 16u + 256 * 4 + 2 * 6);
    vxfmt::FontView view;
    // ViewFont is given no size and so can't tell where the buffer ends, which is why the length
    // is validated first.
    ASSERT_TRUE(vxfmt::ViewFont(bytes.data(), view));
    EXPECT_EQ(view.cellWidth, 2);
    EXPECT_EQ(view.cellHeight, 3);
    EXPECT_EQ(view.encoding, vxfmt::FontEncoding::SingleByte);
    ASSERT_NE(view.Glyph('A'), nullptr);
    EXPECT_EQ(std::vector<uint8_t>(view.Glyph('A'), view.Glyph('A') + 6), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(view.Glyph(0xFF)[0], 9);
    // An empty slot and a slot outside the table both give null, so a caller needs one test before
    // it uses the pixels.
    EXPECT_EQ(view.Glyph('B'), nullptr);
    EXPECT_EQ(view.Glyph(-1), nullptr);
    EXPECT_EQ(view.Glyph(256), nullptr);
}

TEST(FontFormat, Big5FontFindsGlyphBySlot) {
    vxfmt::Font font;
    font.cellWidth = 1;
    font.cellHeight = 1;
    font.encoding = vxfmt::FontEncoding::Big5;
    font.glyphs.resize(vxfmt::kBig5Slots);
    // Lead 0xA4 is 35 after 0x81 and 0x40 is the first trail, so the slot is 35·157 = 5495.
    const int slot = vxfmt::Big5Slot(0xA4, 0x40);
    font.glyphs[slot] = {77};
    const std::vector<uint8_t> bytes = vxfmt::WriteFont(font);
    ASSERT_TRUE(vxfmt::ValidateFont(bytes.data(), bytes.size()));
    vxfmt::FontView view;
    ASSERT_TRUE(vxfmt::ViewFont(bytes.data(), view));
    ASSERT_NE(view.Glyph(slot), nullptr);
    EXPECT_EQ(*view.Glyph(slot), 77);
    EXPECT_EQ(view.Glyph(slot + 1), nullptr);
    EXPECT_EQ(view.Glyph(vxfmt::kBig5Slots), nullptr);
}

TEST(FontFormat, EveryTruncationIsRejected) {
    const std::vector<uint8_t> bytes = vxfmt::WriteFont(SingleByteFont());
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(vxfmt::ValidateFont(bytes.data(), size)) << "size " << size;
    }
}

TEST(FontFormat, MalformedFontsAreRejected) {
    const std::vector<uint8_t> good = vxfmt::WriteFont(SingleByteFont());
    struct Case {
        const char* what;
        void (*mutate)(std::vector<uint8_t>&);
    };
    // The sample holds two glyphs. A count of 3 promises six bytes that don't exist, while a count
    // of 1 leaves six bytes unclaimed. The slot entries start at byte 16 with 4 bytes each, so the
    // one for 'C' (67) is at 284.
    const Case cases[] = {
        {"bad magic", [](auto& b) { b[3] = 'X'; }},
        {"unknown version", [](auto& b) { PutU16(b, 4, 9); }},
        {"cell width zero", [](auto& b) { PutU16(b, 6, 0); }},
        {"cell height 65", [](auto& b) { PutU16(b, 8, 65); }},
        {"unknown encoding", [](auto& b) { b[10] = 2; }},
        {"claims Big5 slots", [](auto& b) { b[10] = 1; }},
        {"one bit per pixel", [](auto& b) { b[11] = 1; }},
        {"glyph count lying high", [](auto& b) { PutU32(b, 12, 3); }},
        {"glyph count huge", [](auto& b) { PutU32(b, 12, 0xFFFFFFFF); }},
        {"glyph count lying low", [](auto& b) { PutU32(b, 12, 1); }},
        {"slot names a missing glyph", [](auto& b) { PutU32(b, 16 + 4 * 'C', 3); }},
        {"trailing byte", [](auto& b) { b.push_back(0); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.mutate(bytes);
        std::string error;
        EXPECT_FALSE(vxfmt::ValidateFont(bytes.data(), bytes.size(), &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(FontFormat, ViewNeverLeavesTheGlyphsItsHeaderCounts) {
    // The game can hand the engine a font it never validated; a slot entry
    // past the header's glyph count must not lead anywhere.
    std::vector<uint8_t> bytes = vxfmt::WriteFont(SingleByteFont());
    // ValidateFont would refuse this entry, but ViewFont still succeeds: the bad slot reads as
    // having no glyph and the good ones stay usable.
    PutU32(bytes, 16 + 4 * 'C', 1000);
    vxfmt::FontView view;
    ASSERT_TRUE(vxfmt::ViewFont(bytes.data(), view));
    EXPECT_EQ(view.Glyph('C'), nullptr);
    EXPECT_NE(view.Glyph('A'), nullptr);
}

TEST(FontFormat, WriterRefusesBadFonts) {
    vxfmt::Font font = SingleByteFont();
    // Five bytes remain for a cell that needs six. The font is rebuilt before each further change
    // so that the faults don't add up.
    font.glyphs['A'].pop_back();
    EXPECT_THROW(vxfmt::WriteFont(font), std::invalid_argument);
    font = SingleByteFont();
    font.cellWidth = 65;
    EXPECT_THROW(vxfmt::WriteFont(font), std::invalid_argument);
    font = SingleByteFont();
    font.glyphs.resize(257);
    EXPECT_THROW(vxfmt::WriteFont(font), std::invalid_argument);
}

}  // namespace
