#pragma once
// Reading and writing our own content formats (docs/formats.md): picture
// packages and bitmap fonts. Shared by the engine (reading) and the content
// builder (writing), so the two can never disagree.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vxfmt {

constexpr uint16_t kColourKey = 0xF81F;  // transparent in colour-keyed pictures
// A picture's own x/y lies within this distance of 0 either way: far enough
// for a piece of scenery at the far corner of the largest map, near enough
// that a position on the board plus own x/y never leaves 32-bit range.
constexpr int32_t kMaxOwnOffset = 131072;

enum class PixelKind : uint8_t { Opaque = 0, ColourKeyed = 1, Alpha = 2 };

struct Picture {
    std::string name;  // Big5 bytes
    int32_t ownX = 0;
    int32_t ownY = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t delayMs = 0;
    PixelKind kind = PixelKind::ColourKeyed;
    std::vector<uint16_t> pixels;  // width*height RGB565
    std::vector<uint8_t> alpha;    // width*height, only for PixelKind::Alpha
};

struct Package {
    std::vector<Picture> pictures;
};

// Throws std::invalid_argument for a package the reader would refuse.
std::vector<uint8_t> WritePackage(const Package& package);
// False (with a reason in *error when given) for anything malformed.
bool ReadPackage(const uint8_t* data, size_t size, Package& out, std::string* error = nullptr);

enum class FontEncoding : uint8_t { SingleByte = 0, Big5 = 1 };
constexpr int kBig5Slots = 126 * 157;

struct Font {
    uint16_t cellWidth = 0;
    uint16_t cellHeight = 0;
    FontEncoding encoding = FontEncoding::SingleByte;
    // One entry per slot (256 or kBig5Slots); empty vector = no glyph there,
    // otherwise cellWidth*cellHeight coverage bytes.
    std::vector<std::vector<uint8_t>> glyphs;
};

// Throws std::invalid_argument for a font the validator would refuse.
std::vector<uint8_t> WriteFont(const Font& font);
bool ValidateFont(const uint8_t* data, size_t size, std::string* error = nullptr);

// The slot of a Big5 character, or -1 when the pair is no Big5 code.
int Big5Slot(uint8_t lead, uint8_t trail);

// Reads a validated font in place (the game keeps whole font files in memory
// and hands the engine only their address).
struct FontView {
    uint16_t cellWidth = 0;
    uint16_t cellHeight = 0;
    FontEncoding encoding = FontEncoding::SingleByte;
    const uint8_t* data = nullptr;
    // The coverage bytes of a slot's glyph, or null when it has none.
    const uint8_t* Glyph(int slot) const;
};
// False when the data does not start with a valid font header.
bool ViewFont(const uint8_t* data, FontView& out);

}  // namespace vxfmt
