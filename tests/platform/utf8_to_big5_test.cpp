/*
 * Checks UTF-8 to Big5 encoding by exact bytes, a round trip and a refusal.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text_encoding.h"

namespace {

TEST(Utf8ToBig5Test, EncodesTextsAndRefusesCharactersWithoutCode) {
    EXPECT_EQ(platform::Utf8ToBig5("a\\n1"), "a\\n1");
    // Each trail byte here is 0x5C, the ASCII backslash, and stays unescaped.
    EXPECT_EQ(platform::Utf8ToBig5("許功蓋"), "\xB3\x5C\xA5\x5C\xBB\x5C");
    EXPECT_EQ(platform::Utf8ToBig5("（×）"), "\xA1\x5D\xA1\xD1\xA1\x5E");
    EXPECT_EQ(platform::Big5ToUtf8(platform::Utf8ToBig5("長髮愛麗絲")), "長髮愛麗絲");
    // One character without a code fails the whole text, encodable start included.
    EXPECT_THROW(platform::Utf8ToBig5("ok 😀"), std::runtime_error);
}

}  // namespace
