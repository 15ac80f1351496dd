#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(Big5ToUtf8Test, ConvertsCharactersAndMarksWhatDoesNotDecode) {
    struct Case {
        std::string big5;
        std::string utf8;
    };
    const Case cases[] = {
        {"path=C:\\x", "path=C:\\x"},
        {"\xA4\xA4\xA4\xE5", "\xE4\xB8\xAD\xE6\x96\x87"},  // two characters
        {"\xBB\x5C" "a", "\xE8\x93\x8B" "a"},               // trail byte 0x5C is no backslash
        {"\xA4\x20x", "?x"},                                 // a lead byte with a bad trail
        {"ab\xA4", "ab?"},                                   // a lead byte cut off at the end
        {"\x80z", "?z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Big5ToUtf8(c.big5), c.utf8) << c.big5;
    }
}

}  // namespace
