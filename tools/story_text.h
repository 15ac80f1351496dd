#pragma once
// Small text helpers shared by the story generators.

#include <filesystem>
#include <string>
#include <vector>

namespace vornbuild {

// Reads a whole source file. Throws std::runtime_error when it cannot.
std::string ReadSourceText(const std::filesystem::path& path);

// Splits into lines at LF, dropping a CR before it.
std::vector<std::string> SplitLines(const std::string& text);

// Characters of a Big5 string: a byte above 0x7F starts a two-byte character.
struct Big5Width {
    int fullWidth = 0;  // two-byte characters
    int halfWidth = 0;  // single-byte characters
};
Big5Width MeasureBig5(const std::string& big5);

}  // namespace vornbuild
