// The map reader must reject or accept any bytes without reading out of
// bounds; a map it accepts is drawn, ground and scenery, through views at
// its corners and beyond its edges, and shrunk into a mini-map.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/map_format.h"
#include "fuzz_board.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzboard::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfmt::MapFile map;
    if (!vxfmt::ReadMap(data, size, map)) return 0;
    (void)map.ground.at(static_cast<size_t>(map.Width()) * map.Height() - 1);

    vx::board::BoardState& board = vx::board::Board();
    board.map = std::move(map);
    board.hasMap = true;
    const int32_t width = board.map.Width();
    const int32_t height = board.map.Height();

    constexpr int32_t kW = fuzzboard::kScreenW;
    constexpr int32_t kH = fuzzboard::kScreenH;
    std::vector<uint16_t> screen(static_cast<size_t>(kW) * kH);
    const vx::BufferView view{screen.data(), kW, kH, kW * 2};
    const int32_t origins[][2] = {
        {0, 0}, {-kW / 2, -kH / 2}, {width - kW / 2, height - kH / 2}, {width / 2, 0}, {width + 1, height + 1},
    };
    for (const auto& origin : origins) {
        vx::board::DrawGround(view, origin[0], origin[1]);
        vx::board::DrawBoardObjects(view, origin[0], origin[1], {});
    }
    fuzzboard::DrawFrames(2, 50);
    std::vector<uint16_t> small(static_cast<size_t>(21) * 16);
    zo_Do_Small_Map(small.data(), 21, 16, 3);
    fuzzboard::Clear();
    return 0;
}
