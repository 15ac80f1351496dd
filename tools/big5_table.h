#pragma once
// Every character the Big5 code page (with the code page 950 additions)
// gives a Unicode code point, listed by font slot.

#include <vector>

namespace vornbuild {

struct Big5Character {
    int slot;           // vxfmt::Big5Slot of the pair
    char32_t codePoint;
};

// In slot order. Pairs no decoder accepts are left out.
std::vector<Big5Character> Big5Characters();

}  // namespace vornbuild
