// The figure reader must reject or accept any bytes, and a man it accepts
// must only name frames it holds.
#include <cstddef>
#include <cstdint>

#include "engine/man_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfmt::ManFile man;
    if (!vxfmt::ReadMan(data, size, man)) return 0;
    for (int facing = 0; facing <= 10; ++facing) {
        for (const vxfmt::ManPose pose : {vxfmt::ManPose::Stand, vxfmt::ManPose::Walk}) {
            const vxfmt::ManSequence* sequence = man.Find(facing, pose);
            if (sequence != nullptr) (void)man.frames.pictures.at(sequence->first + sequence->count - 1);
        }
    }
    return 0;
}
