#pragma once
// The board map file (.map): a grid of equal blocks of ground pixels plus the
// scenery pieces that stand on it (trees, rocks, houses of the landscape),
// which are drawn in depth order with the figures and board sprites.
// docs/formats.md describes the bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/formats.h"

namespace vxfmt {

constexpr uint16_t kMaxMapBlocks = 64;       // per direction
constexpr uint16_t kMaxMapBlockSide = 2048;  // pixels
// Scenery may stand anywhere on the largest map.
static_assert(kMaxMapBlocks * kMaxMapBlockSide <= kMaxOwnOffset);

struct MapFile {
    uint16_t blocksAcross = 0;
    uint16_t blocksDown = 0;
    uint16_t blockWidth = 640;
    uint16_t blockHeight = 480;
    std::vector<uint16_t> ground;  // Width() x Height() RGB565, rows top first
    // Each piece's own x/y is its top-left on the map; it sorts by its bottom edge.
    Package scenery;

    int32_t Width() const { return int32_t{blocksAcross} * blockWidth; }
    int32_t Height() const { return int32_t{blocksDown} * blockHeight; }
};

std::vector<uint8_t> WriteMap(const MapFile& map);
// False (with a reason in *error when given) for anything malformed.
bool ReadMap(const uint8_t* data, size_t size, MapFile& out, std::string* error = nullptr);

}  // namespace vxfmt
