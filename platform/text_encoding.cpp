#include "platform/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace platform {

namespace {

// iconv descriptor for Big5 to UTF-8, closed when the program ends. CP950 is
// tried first because it also knows the vendor characters some texts use.
class Big5Decoder {
public:
    Big5Decoder() {
        descriptor_ = iconv_open("UTF-8", "CP950");
        if (descriptor_ == kInvalid) {
            descriptor_ = iconv_open("UTF-8", "BIG5");
        }
    }
    ~Big5Decoder() {
        if (descriptor_ != kInvalid) {
            iconv_close(descriptor_);
        }
    }
    Big5Decoder(const Big5Decoder&) = delete;
    Big5Decoder& operator=(const Big5Decoder&) = delete;

    std::string Decode(std::string_view input) {
        std::string output;
        output.reserve(input.size() * 3 / 2);
        size_t pos = 0;
        while (pos < input.size()) {
            const unsigned char byte = static_cast<unsigned char>(input[pos]);
            if (byte < 0x80) {
                output.push_back(static_cast<char>(byte));
                ++pos;
                continue;
            }
            // A high byte that starts no pair (0x80, 0xFF, a lead cut off at
            // the end) is no character at all.
            if (!IsBig5LeadByte(byte) || pos + 1 == input.size()) {
                output.push_back('?');
                ++pos;
                continue;
            }
            if (!DecodeOne(input.substr(pos, 2), output)) {
                output.push_back('?');
            }
            pos += 2;
        }
        return output;
    }

private:
    static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);

    // Decodes one character; false when iconv cannot.
    bool DecodeOne(std::string_view character, std::string& output) {
        if (descriptor_ == kInvalid) {
            return false;
        }
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
        char in[2] = {};
        character.copy(in, character.size());
        char out[16];
        char* inPtr = in;
        size_t inLeft = character.size();
        char* outPtr = out;
        size_t outLeft = sizeof out;
        if (iconv(descriptor_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) {
            return false;
        }
        output.append(out, static_cast<size_t>(outPtr - out));
        return true;
    }

    iconv_t descriptor_;
};

// Whole-text conversion from UTF-8 with one code page; false when any
// character has no code in it.
bool EncodeUtf8(const char* codePage, std::string_view utf8, std::string& out) {
    const iconv_t cd = iconv_open(codePage, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    std::string in(utf8);
    out.assign(in.size() * 2 + 4, '\0');  // Big5 never takes more bytes than UTF-8
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<size_t>(-1) || inLeft != 0) {
        return false;
    }
    out.resize(out.size() - outLeft);
    return true;
}

}  // namespace

std::string Utf8ToBig5(std::string_view utf8) {
    std::string big5;
    if (EncodeUtf8("BIG5", utf8, big5) || EncodeUtf8("CP950", utf8, big5)) {
        return big5;
    }
    throw std::runtime_error("text has no Big5 form: " + std::string(utf8));
}

std::string Big5ToUtf8(std::string_view big5) {
    static Big5Decoder decoder;
    return decoder.Decode(big5);
}

}  // namespace platform
