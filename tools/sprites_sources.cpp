/*
 * Turns small INI-like text into sections of string pairs and converts a value only when it is
 * asked for. Read loads the file whole and hands it to Parse, which appends sections and pairs in
 * the order they appear. Lookups scan from the front, so the first of two equal names wins. Syntax
 * errors name the origin and line, while a bad value surfaces only when Colour or Number reads it.
 */
#include "tools/sprites_sources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vornbuild {

namespace {

// Stripping \r as well lets files with Windows line ends parse the same way. Text that is blank
// throughout becomes an empty string.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool ArtSection::Has(const std::string& key) const {
    for (const auto& [k, v] : values_) {
        if (k == key) {
            return true;
        }
    }
    return false;
}

// The reference points into values_, so a later Set on this section may invalidate it.
const std::string& ArtSection::Text(const std::string& key) const {
    for (const auto& [k, v] : values_) {
        if (k == key) {
            return v;
        }
    }
    throw std::runtime_error("[" + name_ + "] has no " + key);
}

raster::Colour ArtSection::Colour(const std::string& key) const {
    const std::string& value = Text(key);
    size_t used = 0;
    unsigned long rgb = 0;
    try {
        rgb = std::stoul(value, &used, 16);
    } catch (const std::exception&) {
        used = 0;
    }
    // used counts the characters stoul consumed: "12G456" stops after 2 and is refused, though
    // stoul itself reports no error.
    if (value.size() != 6 || used != 6) {
        throw std::runtime_error("[" + name_ + "] " + key + " is no RRGGBB colour: " + value);
    }
    return raster::FromRgb(static_cast<uint32_t>(rgb));
}

float ArtSection::Number(const std::string& key) const {
    const std::string& value = Text(key);
    try {
        size_t used = 0;
        const float number = std::stof(value, &used);
        // Insists that the whole value was read, so "1.5px" fails although stof would return 1.5.
        if (used == value.size()) {
            return number;
        }
    } catch (const std::exception&) {
    }
    throw std::runtime_error("[" + name_ + "] " + key + " is no number: " + value);
}

void ArtSection::Set(std::string key, std::string value) { values_.emplace_back(std::move(key), std::move(value)); }

ArtSources ArtSources::Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

ArtSources ArtSources::Parse(const std::string& text, const std::string& origin) {
    ArtSources sources;
    sources.origin_ = origin;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The cut is made at the first # anywhere in the line, so a value cannot contain one.
        line = Trimmed(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        const std::string where = origin + ":" + std::to_string(number);
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) {
                throw std::runtime_error(where + ": bad section line");
            }
            sources.sections_.emplace_back(Trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos || sources.sections_.empty()) {
            throw std::runtime_error(where + ": expected key = value inside a section");
        }
        // Only the first equals sign splits the line: "a = b=c" stores "b=c" under "a".
        sources.sections_.back().Set(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }
    return sources;
}

const ArtSection& ArtSources::Section(const std::string& name) const {
    for (const ArtSection& section : sections_) {
        if (section.Name() == name) {
            return section;
        }
    }
    throw std::runtime_error(origin_ + " has no section [" + name + "]");
}

}  // namespace vornbuild
