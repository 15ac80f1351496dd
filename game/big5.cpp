#include "game/big5.h"

#include <iconv.h>

#include <stdexcept>

namespace {

// Whole-text conversion with one code page; false when any character has no
// code in it.
bool Convert(const char* codePage, std::string_view utf8, std::string& out) {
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
    if (Convert("BIG5", utf8, big5) || Convert("CP950", utf8, big5)) {
        return big5;
    }
    throw std::runtime_error("text has no Big5 form: " + std::string(utf8));
}
