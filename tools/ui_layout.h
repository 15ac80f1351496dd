#pragma once
// The layout files under content/ui: one per picture package, one line per
// picture: its name, own position, size, pixel kind and the look that paints
// it, with the look's arguments.
//
//   package More.Ani
//   # name            own_x own_y width height kind  look        arguments
//   Quit2_001.TGA     0     0     104   52     alpha quit_sign   frame=0
//
// Names and quoted values may hold blanks ("a b.TGA"); everything is UTF-8.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/formats.h"

namespace ui {

struct LayoutEntry {
    std::string name;  // UTF-8
    int32_t ownX = 0;
    int32_t ownY = 0;
    int width = 0;
    int height = 0;
    vxfmt::PixelKind kind = vxfmt::PixelKind::Alpha;
    std::string look;
    std::map<std::string, std::string> args;
    int line = 0;

    // An argument, or `fallback` when the line does not give it.
    std::string Text(const std::string& key, const std::string& fallback = "") const;
    int Number(const std::string& key, int fallback = 0) const;
    // The blank-separated numbers of an argument ("x y", a list of columns).
    std::vector<float> Numbers(const std::string& key) const;
};

struct Layout {
    std::string package;  // file name under data/Ani
    std::vector<LayoutEntry> entries;
};

// Throws std::runtime_error naming `source` and the line for malformed lines.
Layout ParseLayout(const std::string& text, const std::string& source);

}  // namespace ui
