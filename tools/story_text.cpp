/*
 * Loads text sources as raw bytes, cuts them into lines and counts wide and narrow characters in
 * Big5 strings, with no state kept between calls.
 */
#include "tools/story_text.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vornbuild {

std::string ReadSourceText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        // A final LF ends the loop here, so "a\n" gives one line, while "a\n\n" gives "a" and an
        // empty one.
        start = end + 1;
    }
    return lines;
}

Big5Width MeasureBig5(const std::string& big5) {
    Big5Width width;
    for (size_t i = 0; i < big5.size(); ++i) {
        if (static_cast<uint8_t>(big5[i]) > 0x7F) {
            ++width.fullWidth;
            // Skips the trail byte, which can lie below 0x80 and would then count as a half-width
            // character.
            ++i;
        } else {
            ++width.halfWidth;
        }
    }
    return width;
}

}  // namespace vornbuild
