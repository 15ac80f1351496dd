/*
 * Encodes and decodes man files: a header, a table of frame runs by facing and pose, then a
 * picture package with the frames. Table entries do not say which facing or pose they belong to,
 * so WriteMan and ReadMan must walk the table in the same order. ReadMan refuses runs beyond the
 * frames and files with no run at all, so Find has something to return for a man it loaded.
 */
#include "engine/man_format.h"

#include "engine/byte_io.h"

namespace vxfmt {

namespace {

constexpr char kMagic[5] = "VMAN";
constexpr uint16_t kVersion = 1;


}  // namespace

// Tries the wanted facing, then 5, then 2, each in the wanted pose and then standing, and at last
// takes the first run that has frames. The right facing outranks the pose: a walk towards 4 with
// only a standing 4 shows that, not a walking 5.
const ManSequence* ManFile::Find(int facing, ManPose pose) const {
    auto get = [this](int f, ManPose p) -> const ManSequence* {
        if (f < 1 || f > kManFacings) return nullptr;
        const ManSequence& sequence = sequences[f - 1][static_cast<int>(p)];
        return sequence.count > 0 ? &sequence : nullptr;
    };
    for (const int f : {facing, 5, 2}) {
        if (const ManSequence* found = get(f, pose)) return found;
        if (const ManSequence* found = get(f, ManPose::Stand)) return found;
    }
    for (const auto& byFacing : sequences) {
        for (const ManSequence& sequence : byFacing) {
            if (sequence.count > 0) return &sequence;
        }
    }
    return nullptr;
}

std::vector<uint8_t> WriteMan(const ManFile& man) {
    ByteWriter out;
    out.Bytes(kMagic, 4);
    out.U16(kVersion);
    out.U16(0);
    for (const auto& byFacing : man.sequences) {
        for (const ManSequence& sequence : byFacing) {
            out.U16(sequence.first);
            out.U16(sequence.count);
        }
    }
    const std::vector<uint8_t> frames = WritePackage(man.frames);
    out.Bytes(frames.data(), frames.size());
    return std::move(out.Out());
}

bool ReadMan(const uint8_t* data, size_t size, ManFile& out, std::string* error) {
    ByteReader in(data, size);
    uint16_t version = 0, zero = 0;
    ManFile man;
    if (!in.Magic(kMagic)) return Fail(error, "not a man file (magic)");
    if (!in.U16(version) || version != kVersion || !in.U16(zero)) return Fail(error, "unknown man version");
    for (auto& byFacing : man.sequences) {
        for (ManSequence& sequence : byFacing) {
            if (!in.U16(sequence.first) || !in.U16(sequence.count)) return Fail(error, "sequence table cut short");
        }
    }
    std::string reason;
    if (!ReadPackage(in.Here(), in.Left(), man.frames, &reason)) return Fail(error, "frames: " + reason);
    bool any = false;
    for (const auto& byFacing : man.sequences) {
        for (const ManSequence& sequence : byFacing) {
            // Can be checked only now that the frame count is known. The sum is made in size_t, so
            // two 16-bit values cannot wrap.
            if (size_t{sequence.first} + sequence.count > man.frames.pictures.size()) {
                return Fail(error, "a sequence lies beyond the frames");
            }
            any = any || sequence.count > 0;
        }
    }
    if (!any) return Fail(error, "a man without frames");
    out = std::move(man);
    return true;
}

}  // namespace vxfmt
