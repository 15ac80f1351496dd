/*
 * Turns the text of a layout file into a Layout, one line at a time. ParseLayout strips the
 * comment, has Split cut the line into words, converts the fixed columns and stores the rest as
 * key=value text. That text is converted only when a look asks for it through Number or Numbers,
 * so a bad argument value shows up at painting, not at parsing.
 */
#include "tools/ui_layout.h"

#include <sstream>
#include <stdexcept>

namespace ui {

namespace {

// Splits a line at blanks, keeping "quoted parts" (quotes removed) together.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // any records that a word has begun, even an empty one, so "" yields an empty word while a run
    // of blanks yields none.
    bool quoted = false, any = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) {
                words.push_back(word);
            }
            word.clear();
            any = false;
        } else {
            word.push_back(c);
            any = true;
        }
    }
    if (quoted) {
        throw std::runtime_error("unclosed quote");
    }
    // The last word has no blank after it to close it.
    if (any) {
        words.push_back(word);
    }
    return words;
}

int ToInt(const std::string& word) {
    size_t used = 0;
    const int value = std::stoi(word, &used);
    // stoi stops at the first odd character, so 12px would pass as 12 without this check.
    if (used != word.size()) {
        throw std::runtime_error("not a whole number: " + word);
    }
    return value;
}

vxfmt::PixelKind ToKind(const std::string& word) {
    if (word == "opaque") return vxfmt::PixelKind::Opaque;
    if (word == "keyed") return vxfmt::PixelKind::ColourKeyed;
    if (word == "alpha") return vxfmt::PixelKind::Alpha;
    throw std::runtime_error("kind must be opaque, keyed or alpha, not " + word);
}

}  // namespace

std::string LayoutEntry::Text(const std::string& key, const std::string& fallback) const {
    const auto found = args.find(key);
    return found == args.end() ? fallback : found->second;
}

int LayoutEntry::Number(const std::string& key, int fallback) const {
    const auto found = args.find(key);
    // The fallback covers a missing key only; a value that is present but not a whole number
    // throws.
    return found == args.end() ? fallback : ToInt(found->second);
}

std::vector<float> LayoutEntry::Numbers(const std::string& key) const {
    std::vector<float> numbers;
    std::istringstream in(Text(key));
    // Stops at the first piece that is not a number: "10 20 x 30" gives 10 and 20.
    for (float n = 0; in >> n;) {
        numbers.push_back(n);
    }
    return numbers;
}

Layout ParseLayout(const std::string& text, const std::string& source) {
    Layout layout;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        try {
            // The cut comes before the quotes are read, so a # starts a comment even between
            // quotes.
            const std::vector<std::string> words = Split(line.substr(0, line.find('#')));
            if (words.empty()) {
                continue;
            }
            if (words[0] == "package") {
                if (words.size() != 2 || !layout.package.empty()) {
                    throw std::runtime_error("one package line with one file name");
                }
                layout.package = words[1];
                continue;
            }
            if (words.size() < 7) {
                throw std::runtime_error("need name, own x, own y, width, height, kind and look");
            }
            LayoutEntry entry;
            entry.name = words[0];
            entry.ownX = ToInt(words[1]);
            entry.ownY = ToInt(words[2]);
            entry.width = ToInt(words[3]);
            entry.height = ToInt(words[4]);
            entry.kind = ToKind(words[5]);
            entry.look = words[6];
            // Kept for painters too: HudTopMoney uses it as its wood salt.
            entry.line = number;
            if (entry.width < 1 || entry.height < 1 || entry.width > 4096 || entry.height > 4096) {
                throw std::runtime_error("size must be 1..4096");
            }
            for (size_t i = 7; i < words.size(); ++i) {
                // Splits at the first equals sign, so a value may hold more of them or be empty,
                // but a key may not be empty.
                const size_t equals = words[i].find('=');
                if (equals == std::string::npos || equals == 0) {
                    throw std::runtime_error("arguments are key=value, not " + words[i]);
                }
                // A repeated key keeps its last value.
                entry.args[words[i].substr(0, equals)] = words[i].substr(equals + 1);
            }
            layout.entries.push_back(std::move(entry));
        } catch (const std::exception& error) {
            // Puts the place in front of the message, as in source:12: size must be 1..4096.
            throw std::runtime_error(source + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    if (layout.package.empty()) {
        throw std::runtime_error(source + ": no package line");
    }
    return layout;
}

}  // namespace ui
