// A map animation of any bytes: refused whole, or played and drawn frame by
// frame on a small board buffer without reading out of bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/board_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfmt::Package package;
    if (!vxfmt::ReadPackage(data, size, package) || package.pictures.empty()) return 0;
    const auto& frames = package.pictures;
    std::vector<uint16_t> pixels(64 * 48);
    const vx::BufferView screen{pixels.data(), 64, 48, 64 * 2};
    const uint32_t length = vx::board::RunLength(frames, 0, frames.size());
    for (uint32_t ms = 0; ms <= length; ms += 50) {
        const vxfmt::Picture& frame = frames.at(vx::board::FrameAt(frames, 0, frames.size(), ms));
        vx::DrawPicture(screen, frame, 10 + frame.ownX, 10 + frame.ownY, 0, 0, 0);
        (void)vx::PictureHitsPixel(frame, 10 + frame.ownX, 10 + frame.ownY, 12, 12);
    }
    return 0;
}
