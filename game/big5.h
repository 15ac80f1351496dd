#pragma once
// The game's texts are written in UTF-8 in the sources and used as Big5 bytes
// at run time (the fonts, the record's names and the scripts are Big5).

#include <string>
#include <string_view>

// Converts UTF-8 to Big5, taking the code page 950 additions for characters
// plain Big5 lacks. Throws std::runtime_error naming the text when a character
// has no code at all.
std::string Utf8ToBig5(std::string_view utf8);
