/*
 * Encodes and decodes picture packages and bitmap fonts. Packages are unpacked into vectors:
 * ReadPackage takes the records in order from one ByteReader, and it and WritePackage share
 * ValidPictureShape, so both hold a picture to the same limits. Fonts are used in place: WriteFont
 * lays out a header, a table with one entry per slot and then the glyph cells, and FontView::Glyph
 * finds a cell by arithmetic alone. ViewFont is given no size, so checking the length is left to
 * ValidateFont, which has to run first. Writers throw on bad input, readers return false.
 */
#include "engine/formats.h"

#include <cstring>
#include <stdexcept>

#include "engine/byte_io.h"

namespace vxfmt {
namespace {

constexpr char kPackageMagic[4] = {'V', 'A', 'N', 'I'};
constexpr char kFontMagic[4] = {'V', 'F', 'N', 'T'};
constexpr uint16_t kVersion = 1;
constexpr size_t kMaxNameLength = 155;  // the record's name field keeps a NUL after it
constexpr uint16_t kMaxPictureSide = 4096;
constexpr uint32_t kMaxPictureCount = 65535;
constexpr uint16_t kMaxCellSide = 64;
// Magic 4, version 2, cell sides 2 + 2, encoding 1, bit depth 1 and glyph count 4 bytes; the count
// therefore sits at byte 12.
constexpr size_t kFontHeaderSize = 16;

// Low byte first, put together bytewise so that neither alignment nor the host's byte order
// matters. The casts come before the shifts because a top byte of 0x80 or more would not fit a
// signed int.
uint32_t ReadU32At(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t ReadU16At(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

int SlotCount(FontEncoding encoding) { return encoding == FontEncoding::Big5 ? kBig5Slots : 256; }

// Checks the fields but not the pixel data, whose length WritePackage compares itself. The first
// rule broken supplies the reason.
bool ValidPictureShape(const Picture& picture, std::string& reason) {
    if (picture.name.empty() || picture.name.size() > kMaxNameLength) {
        reason = "name must have 1.." + std::to_string(kMaxNameLength) + " bytes";
    } else if (picture.name.find('\0') != std::string::npos) {
        reason = "name holds a NUL byte";
    } else if (picture.width < 1 || picture.width > kMaxPictureSide || picture.height < 1 ||
               picture.height > kMaxPictureSide) {
        reason = "width and height must be 1.." + std::to_string(kMaxPictureSide);
    } else if (static_cast<uint8_t>(picture.kind) > static_cast<uint8_t>(PixelKind::Alpha)) {
        reason = "unknown pixel kind";
    } else if (picture.ownX < -kMaxOwnOffset || picture.ownX > kMaxOwnOffset || picture.ownY < -kMaxOwnOffset ||
               picture.ownY > kMaxOwnOffset) {
        reason = "own x/y must lie within " + std::to_string(kMaxOwnOffset) + " of 0";
    } else {
        return true;
    }
    return false;
}

// When the data simply runs out, this returns false with an empty reason, which ReadPackage turns
// into "cut short". A new check on content must therefore set a reason.
bool ReadPicture(ByteReader& in, Picture& out, std::string& reason) {
    uint16_t nameLength = 0;
    if (!in.U16(nameLength)) return false;
    if (nameLength < 1 || nameLength > kMaxNameLength) {
        reason = "name length " + std::to_string(nameLength) + " out of range";
        return false;
    }
    const uint8_t* name = in.Take(nameLength);
    if (!name) return false;
    out.name.assign(reinterpret_cast<const char*>(name), nameLength);

    uint8_t kind = 0;
    uint8_t pad = 0;
    if (!in.I32(out.ownX) || !in.I32(out.ownY) || !in.U16(out.width) || !in.U16(out.height) ||
        !in.U16(out.delayMs) || !in.U8(kind) || !in.U8(pad)) {
        return false;
    }
    // The byte may hold any value here; ValidPictureShape below refuses those beyond Alpha.
    out.kind = static_cast<PixelKind>(kind);
    if (pad != 0) {
        reason = "reserved byte is not 0";
        return false;
    }
    // Has to come before the sizes are used: with sides of at most 4096, count stays within
    // 16777216 and count * 2 cannot overflow.
    if (!ValidPictureShape(out, reason)) return false;

    const size_t count = size_t{out.width} * out.height;
    // Taken before the vector is resized, so a record claiming more pixels than the file holds
    // fails without a large allocation.
    const uint8_t* pixels = in.Take(count * 2);
    if (!pixels) return false;
    out.pixels.resize(count);
    for (size_t i = 0; i < count; ++i) out.pixels[i] = ReadU16At(pixels + 2 * i);

    // The alpha plane follows the colours, one byte per pixel. For the other kinds it stays empty.
    if (out.kind == PixelKind::Alpha) {
        const uint8_t* alpha = in.Take(count);
        if (!alpha) return false;
        out.alpha.assign(alpha, alpha + count);
    }
    return true;
}

}  // namespace

std::vector<uint8_t> WritePackage(const Package& package) {
    if (package.pictures.size() > kMaxPictureCount) {
        throw std::invalid_argument("picture package: too many pictures");
    }
    ByteWriter out;
    out.Bytes(kPackageMagic, 4);
    out.U16(kVersion);
    out.U16(0);
    out.U32(static_cast<uint32_t>(package.pictures.size()));
    for (const Picture& picture : package.pictures) {
        std::string reason;
        if (!ValidPictureShape(picture, reason)) {
            throw std::invalid_argument("picture \"" + picture.name + "\": " + reason);
        }
        const size_t count = size_t{picture.width} * picture.height;
        // The file stores no data length and the reader derives it from the sides, so a wrong
        // count here would shift everything that follows.
        if (picture.pixels.size() != count ||
            (picture.kind == PixelKind::Alpha && picture.alpha.size() != count)) {
            throw std::invalid_argument("picture \"" + picture.name +
                                        "\": pixel data does not match its size");
        }
        out.U16(static_cast<uint16_t>(picture.name.size()));
        out.Bytes(picture.name.data(), picture.name.size());
        out.I32(picture.ownX);
        out.I32(picture.ownY);
        out.U16(picture.width);
        out.U16(picture.height);
        out.U16(picture.delayMs);
        out.U8(static_cast<uint8_t>(picture.kind));
        out.U8(0);
        for (uint16_t pixel : picture.pixels) out.U16(pixel);
        // An alpha plane left in a picture of another kind is not written.
        if (picture.kind == PixelKind::Alpha) out.Bytes(picture.alpha.data(), count);
    }
    return std::move(out.Out());
}

// out is cleared first and filled only by the move at the end, so after a failure it is empty,
// never half read.
bool ReadPackage(const uint8_t* data, size_t size, Package& out, std::string* error) {
    out.pictures.clear();
    if (!data && size > 0) return Fail(error, "no data");
    ByteReader in(data, size);

    const uint8_t* magic = in.Take(4);
    if (!magic || std::memcmp(magic, kPackageMagic, 4) != 0) return Fail(error, "not a picture package");
    uint16_t version = 0;
    uint16_t reserved = 0;
    uint32_t count = 0;
    if (!in.U16(version) || !in.U16(reserved) || !in.U32(count)) return Fail(error, "header cut short");
    if (version != kVersion) return Fail(error, "unknown version " + std::to_string(version));
    if (reserved != 0) return Fail(error, "reserved header field is not 0");
    if (count > kMaxPictureCount) return Fail(error, "picture count " + std::to_string(count) + " too large");

    Package package;
    for (uint32_t i = 0; i < count; ++i) {
        Picture picture;
        std::string reason;
        if (!ReadPicture(in, picture, reason)) {
            if (reason.empty()) reason = "cut short";
            // The offset tells where the reader stood when it gave up, not where the picture's
            // record begins.
            return Fail(error, "picture " + std::to_string(i) + " at byte " +
                                   std::to_string(in.Offset()) + ": " + reason);
        }
        package.pictures.push_back(std::move(picture));
    }
    // The package must fill the data exactly. ReadMan hands over all the rest of its file, so
    // nothing can follow the frames there either.
    if (in.Left() != 0) {
        return Fail(error, std::to_string(in.Left()) + " bytes after the last picture");
    }
    out = std::move(package);
    return true;
}

// Each lead byte has 157 slots: 63 for trails 0x40..0x7E, then 94 for 0xA1..0xFE. The pair 0xA4
// 0x40 gives 35 * 157 + 0 = 5495, and the last pair, 0xFE 0xFE, gives 125 * 157 + 156 = 19781, one
// below kBig5Slots.
int Big5Slot(uint8_t lead, uint8_t trail) {
    if (lead < 0x81 || lead > 0xFE) return -1;
    int position = -1;
    if (trail >= 0x40 && trail <= 0x7E) {
        position = trail - 0x40;
    } else if (trail >= 0xA1 && trail <= 0xFE) {
        position = 63 + (trail - 0xA1);
    } else {
        return -1;
    }
    return (lead - 0x81) * 157 + position;
}

// A glyph list shorter than the slot count is accepted, and the slots it lacks are written as
// empty.
std::vector<uint8_t> WriteFont(const Font& font) {
    if (font.cellWidth < 1 || font.cellWidth > kMaxCellSide || font.cellHeight < 1 ||
        font.cellHeight > kMaxCellSide) {
        throw std::invalid_argument("font: cell sides must be 1.." + std::to_string(kMaxCellSide));
    }
    if (font.encoding != FontEncoding::SingleByte && font.encoding != FontEncoding::Big5) {
        throw std::invalid_argument("font: unknown encoding");
    }
    const int slots = SlotCount(font.encoding);
    if (font.glyphs.size() > static_cast<size_t>(slots)) {
        throw std::invalid_argument("font: more glyph entries than slots");
    }
    const size_t cellBytes = size_t{font.cellWidth} * font.cellHeight;

    // Table and glyphs grow side by side in writers of their own, because the header before them
    // needs the glyph count, known only after the loop.
    ByteWriter table;
    ByteWriter glyphs;
    uint32_t glyphCount = 0;
    for (int slot = 0; slot < slots; ++slot) {
        const bool present = static_cast<size_t>(slot) < font.glyphs.size() && !font.glyphs[slot].empty();
        if (!present) {
            table.U32(0);
            continue;
        }
        if (font.glyphs[slot].size() != cellBytes) {
            throw std::invalid_argument("font: glyph of slot " + std::to_string(slot) +
                                        " is not cell-sized");
        }
        // Counted before it is written, so entries start at 1 and 0 is left to mean "no glyph". If
        // only slots 65 and 66 are filled, they get 1 and 2.
        ++glyphCount;
        table.U32(glyphCount);
        glyphs.Bytes(font.glyphs[slot].data(), cellBytes);
    }

    ByteWriter out;
    out.Bytes(kFontMagic, 4);
    out.U16(kVersion);
    out.U16(font.cellWidth);
    out.U16(font.cellHeight);
    out.U8(static_cast<uint8_t>(font.encoding));
    out.U8(8);
    out.U32(glyphCount);
    std::vector<uint8_t> bytes = std::move(out.Out());
    const std::vector<uint8_t>& tableBytes = table.Out();
    const std::vector<uint8_t>& glyphBytes = glyphs.Out();
    bytes.insert(bytes.end(), tableBytes.begin(), tableBytes.end());
    bytes.insert(bytes.end(), glyphBytes.begin(), glyphBytes.end());
    return bytes;
}

bool ValidateFont(const uint8_t* data, size_t size, std::string* error) {
    // ViewFont reads the header without knowing the size, so this test must stay ahead of it.
    if (!data || size < kFontHeaderSize) return Fail(error, "shorter than a font header");
    FontView view;
    if (!ViewFont(data, view)) return Fail(error, "not a valid font header");

    const size_t slots = static_cast<size_t>(SlotCount(view.encoding));
    const uint32_t glyphCount = ReadU32At(data + 12);
    const size_t tableBytes = slots * 4;
    // The header length was checked above, so this subtraction cannot go below zero.
    if (size - kFontHeaderSize < tableBytes) return Fail(error, "slot table cut short");
    // 64-bit arithmetic: a lying glyph count cannot wrap around here.
    const uint64_t glyphBytes = uint64_t{glyphCount} * view.cellWidth * view.cellHeight;
    // The size must match exactly. A single-byte font of 8 x 16 cells with 95 glyphs takes 16 +
    // 1024 + 95 * 128 = 13200 bytes.
    const uint64_t expected = kFontHeaderSize + tableBytes + glyphBytes;
    if (size < expected) return Fail(error, "glyph data cut short");
    if (size > expected) return Fail(error, std::to_string(size - expected) + " bytes after the glyphs");

    const uint8_t* table = data + kFontHeaderSize;
    for (size_t slot = 0; slot < slots; ++slot) {
        // An entry equal to the count is valid since entries start at 1. Several slots may name
        // the same glyph.
        if (ReadU32At(table + 4 * slot) > glyphCount) {
            return Fail(error, "slot " + std::to_string(slot) + " names a glyph that is not there");
        }
    }
    return true;
}

// Keeps the pointer and copies no glyphs, so the font's memory must outlive the view. On failure
// out is left as an empty view, whose Glyph returns null.
bool ViewFont(const uint8_t* data, FontView& out) {
    out = FontView{};
    if (!data || std::memcmp(data, kFontMagic, 4) != 0) return false;
    const uint16_t version = ReadU16At(data + 4);
    const uint16_t cellWidth = ReadU16At(data + 6);
    const uint16_t cellHeight = ReadU16At(data + 8);
    const uint8_t encoding = data[10];
    const uint8_t bitsPerPixel = data[11];
    if (version != kVersion || cellWidth < 1 || cellWidth > kMaxCellSide || cellHeight < 1 ||
        cellHeight > kMaxCellSide || encoding > static_cast<uint8_t>(FontEncoding::Big5) ||
        bitsPerPixel != 8) {
        return false;
    }
    out.cellWidth = cellWidth;
    out.cellHeight = cellHeight;
    out.encoding = static_cast<FontEncoding>(encoding);
    out.data = data;
    return true;
}

const uint8_t* FontView::Glyph(int slot) const {
    if (!data || slot < 0 || slot >= SlotCount(encoding)) return nullptr;
    const size_t slots = static_cast<size_t>(SlotCount(encoding));
    const uint32_t glyphCount = ReadU32At(data + 12);
    const uint32_t entry = ReadU32At(data + kFontHeaderSize + 4 * static_cast<size_t>(slot));
    // A font the game loaded without validating still cannot send us to a
    // glyph index beyond the count its header claims.
    if (entry == 0 || entry > glyphCount) return nullptr;
    const size_t cellBytes = size_t{cellWidth} * cellHeight;
    // With 8 x 16 cells and 256 slots, entry 3 lies at 16 + 1024 + 2 * 128 = 1296.
    return data + kFontHeaderSize + slots * 4 + (entry - 1) * cellBytes;
}

}  // namespace vxfmt
