#include "tools/big5_table.h"

#include <iconv.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/formats.h"

namespace vornbuild {

namespace {

// One iconv conversion from a two-byte code page to UTF-32LE.
class PairDecoder {
public:
    explicit PairDecoder(const char* codePage) : cd_(iconv_open("UTF-32LE", codePage)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv has no ") + codePage + " to UTF-32 conversion");
        }
    }
    ~PairDecoder() { iconv_close(cd_); }
    PairDecoder(const PairDecoder&) = delete;
    PairDecoder& operator=(const PairDecoder&) = delete;

    // The code point of the pair, or 0 when the code page has none.
    char32_t Decode(uint8_t lead, uint8_t trail) {
        std::array<char, 2> in{static_cast<char>(lead), static_cast<char>(trail)};
        std::array<unsigned char, 8> out{};
        char* inPtr = in.data();
        size_t inLeft = in.size();
        char* outPtr = reinterpret_cast<char*>(out.data());
        size_t outLeft = out.size();
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // forget any earlier failure
        const size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
        // Exactly one code point out of both bytes, or the pair is no character.
        if (result == static_cast<size_t>(-1) || inLeft != 0 || out.size() - outLeft != 4) {
            return 0;
        }
        return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
    }

private:
    iconv_t cd_;
};

}  // namespace

std::vector<Big5Character> Big5Characters() {
    PairDecoder big5("BIG5");
    PairDecoder cp950("CP950");
    std::vector<Big5Character> characters;
    characters.reserve(14000);
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const int slot = vxfmt::Big5Slot(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
            if (slot < 0) {
                continue;
            }
            char32_t codePoint = big5.Decode(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
            if (codePoint == 0) {
                codePoint = cp950.Decode(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
            }
            if (codePoint != 0) {
                characters.push_back({slot, codePoint});
            }
        }
    }
    return characters;
}

}  // namespace vornbuild
