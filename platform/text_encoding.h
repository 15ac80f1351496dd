#pragma once
// The game's texts are Big5 bytes; the desktop (message boxes, stderr) speaks
// UTF-8. Conversion happens only at that edge.

#include <string>
#include <string_view>

namespace platform {

// Converts Big5 (with the common vendor extensions) to UTF-8. A byte or pair
// that does not decode becomes '?'; plain ASCII passes unchanged.
std::string Big5ToUtf8(std::string_view big5);

// Converts UTF-8 to Big5, taking the code page 950 additions for characters
// plain Big5 lacks. Throws std::runtime_error naming the text when a character
// has no code at all.
std::string Utf8ToBig5(std::string_view utf8);

// True when the byte starts a two-byte Big5 character: its next byte belongs
// to it, even when that byte looks like '\' or an ASCII letter.
constexpr bool IsBig5LeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace platform
