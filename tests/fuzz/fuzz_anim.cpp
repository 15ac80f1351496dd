// A map animation of any bytes: refused whole, or played on the board as an
// effect (looping and once) and as a board sprite, drawn frame by frame and
// hit-tested, without reading out of bounds or overflowing a position.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_board.h"

namespace {

// The one item manager; its first range is pointed at the input's animation.
ItemManRecord* gSprites = nullptr;

void AddSprite(int32_t x, int32_t y, uint16_t frame) {
    uint8_t desc[20] = {};
    const auto id = static_cast<uint16_t>(gSprites->Id);
    const uint16_t action = 1;
    std::memcpy(desc, &id, 2);
    std::memcpy(desc + 4, &x, 4);
    std::memcpy(desc + 8, &y, 4);
    std::memcpy(desc + 14, &action, 2);
    std::memcpy(desc + 16, &frame, 2);
    (void)zo_Add_LAN2_Man(desc);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzboard::Start();
    gSprites = zo_Create_Item_Man();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfmt::Package package;
    if (!vxfmt::ReadPackage(data, size, package) || package.pictures.empty()) return 0;
    const auto& frames = package.pictures;

    // Every frame in turn, at a bounded number of moments along the run.
    const uint32_t length = vx::board::RunLength(frames, 0, frames.size());
    for (uint64_t step = 0; step <= 16; ++step) {
        const auto ms = static_cast<uint32_t>(length * step / 16);
        const size_t at = vx::board::FrameAt(frames, 0, frames.size(), ms);
        if (at >= frames.size()) __builtin_trap();
    }

    vx::board::BoardState& board = vx::board::Board();
    auto ani = std::make_unique<vx::board::LibAni>();
    ani->frames = std::move(package.pictures);
    board.library.push_back(std::move(ani));
    const auto libNumber = static_cast<uint16_t>(board.library.size());
    gSprites->Ranges[0].First = libNumber;
    gSprites->Ranges[0].Last = libNumber;

    // Effects and sprites at the screen's corners and beyond them.
    const int32_t places[][2] = {{10, 10}, {-20, 30}, {fuzzboard::kScreenW - 4, fuzzboard::kScreenH + 6}};
    for (const auto& place : places) {
        (void)zo_ADD_ANI(libNumber, place[0], place[1], 0);
        (void)zo_ADD_ANI(libNumber, place[0], place[1], kAniPlayOnce);
        AddSprite(place[0], place[1], 1);
    }
    AddSprite(30, 20, 3);  // a frame beyond the range shows its last animation
    fuzzboard::DrawFrames(8, 70);
    for (int32_t y = 2; y < fuzzboard::kScreenH; y += 9) {
        (void)zo_Get_Point_LAN2_Number(y, y, 0);
    }
    int32_t scale[6] = {};
    zo_Get_LAN2_Man_Scale_Data_By_Number(gSprites->Id, 1, &scale[0], &scale[1], &scale[2], &scale[3], &scale[4],
                                         &scale[5]);
    fuzzboard::Clear();
    return 0;
}
