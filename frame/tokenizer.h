#pragma once
// The word scanner for the game's editable text files (scene scripts, the
// board's house and point tables) and the small string routines around it.
//
// A token is a non-empty run of bytes. Blanks and commas separate tokens; a
// quoted text is one token and keeps its quotation marks; a semicolon or two
// slashes start a comment that runs to the end of the line, inside quotes
// too. Texts are Big5: no trail byte equals any of these special bytes, so
// two-byte characters pass through whole.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Replaces the contents of `tokens` by the tokens of a file (a game path such
// as "data\dat\start01.txt"). Nothing happens when tokens is null. Throws
// platform::FileOpenError when the file cannot be read; the list has been
// cleared by then.
void LoadTextTokens(const std::string& fileName, std::vector<std::string>* tokens);

// Appends the tokens of a file's bytes to `tokens`. A line ends at a carriage
// return or a line feed; a last line without one counts.
void ScanTextTokens(std::string_view text, std::vector<std::string>& tokens);

// True when the text is not empty and every byte is a digit 0-9, except that
// the first may be a minus sign (so a lone "-" passes).
bool IsIntString(std::string_view text);

// The value of a text IsIntString accepts, else 0. Throws platform::ConvertError
// for accepted texts that are no signed 32-bit number ("-", too many digits).
int32_t StrToIntOrZero(std::string_view text);
