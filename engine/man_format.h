#pragma once
// The figure file (.Man): the frames of one figure, grouped by the way it
// faces and by its pose. Facings are keypad digits: 2 down, 8 up, 4 left,
// 6 right, 1/3/7/9 the diagonals, 5 turned to the viewer. Each frame's own
// x/y leads from the figure's foot point to the frame's top-left.
// docs/formats.md describes the bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/formats.h"

namespace vxfmt {

enum class ManPose : uint8_t { Stand = 0, Walk = 1 };
constexpr int kManFacings = 9;  // keypad digits 1..9
constexpr int kManPoses = 2;

// A run of consecutive pictures of the man's package; count 0 = none.
struct ManSequence {
    uint16_t first = 0;
    uint16_t count = 0;
};

struct ManFile {
    ManSequence sequences[kManFacings][kManPoses];  // [facing - 1][pose]
    Package frames;

    ManSequence& At(int facing, ManPose pose) { return sequences[facing - 1][static_cast<int>(pose)]; }
    // The sequence to show for a facing and pose. When the man has none for
    // them it falls back to standing, then to facing the viewer (5) or down
    // (2), then to the first sequence it has; null only for an empty man.
    const ManSequence* Find(int facing, ManPose pose) const;
};

std::vector<uint8_t> WriteMan(const ManFile& man);
// False (with a reason in *error when given) for anything malformed: a
// sequence beyond the package or a man without any sequence.
bool ReadMan(const uint8_t* data, size_t size, ManFile& out, std::string* error = nullptr);

}  // namespace vxfmt
