#pragma once
// The readable art sources under content/art/: small INI-like text files.
//
//   # a comment
//   [section]
//   key = value
//
// Colours are written as six hex digits (RRGGBB).

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/raster.h"

namespace vornbuild {

class ArtSection {
public:
    explicit ArtSection(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    bool Has(const std::string& key) const;
    // These throw std::runtime_error naming the section and key when the key
    // is missing or its value does not read as asked.
    const std::string& Text(const std::string& key) const;
    raster::Colour Colour(const std::string& key) const;
    float Number(const std::string& key) const;

    void Set(std::string key, std::string value);

private:
    std::string name_;
    std::vector<std::pair<std::string, std::string>> values_;
};

class ArtSources {
public:
    // Reads content/art/<file>. Throws when it is missing or malformed.
    static ArtSources Read(const std::filesystem::path& path);
    static ArtSources Parse(const std::string& text, const std::string& origin);

    // Throws when there is no such section.
    const ArtSection& Section(const std::string& name) const;
    const std::vector<ArtSection>& Sections() const { return sections_; }

private:
    std::string origin_;
    std::vector<ArtSection> sections_;
};

}  // namespace vornbuild
