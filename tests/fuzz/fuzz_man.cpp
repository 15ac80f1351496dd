// The figure reader must reject or accept any bytes, and a man it accepts
// must only name frames it holds; the accepted man then stands, walks in
// every direction and sleeps on the board, and is drawn away from it, all
// without reading out of bounds or overflowing a position.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/man_format.h"
#include "fuzz_board.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzboard::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto man = std::make_unique<vxfmt::ManFile>();
    if (!vxfmt::ReadMan(data, size, *man)) return 0;
    for (int facing = 0; facing <= 10; ++facing) {
        for (const vxfmt::ManPose pose : {vxfmt::ManPose::Stand, vxfmt::ManPose::Walk}) {
            const vxfmt::ManSequence* sequence = man->Find(facing, pose);
            if (sequence != nullptr) (void)man->frames.pictures.at(sequence->first + sequence->count - 1);
        }
    }

    vx::board::BoardState& board = vx::board::Board();
    board.mans.push_back(std::move(man));
    const auto manNumber = static_cast<uint16_t>(board.mans.size());

    T_LanManDesc desc{};
    desc.ManNumber = manNumber;
    desc.SleepManNumber = manNumber;
    desc.X = 30;
    desc.Y = 40;
    desc.Facing = 6;
    desc.Speed = 180;
    const int32_t figure = zo_Add_Lan_Man(&desc);
    zo_Set_Lan_Man_Focus(figure);
    fuzzboard::DrawFrames(2, 40);
    // Eight directions, a few frames each, then asleep.
    const int32_t moves[][2] = {{40, 0}, {30, 30}, {0, 40}, {-30, 30}, {-40, 0}, {-30, -30}, {0, -40}, {30, -30}};
    for (const auto& move : moves) {
        FigureRecord* record = zo_Get_Lan_Man_Data_By_Number(figure);
        record->Desc.X += move[0];
        record->Desc.Y += move[1];
        fuzzboard::DrawFrames(4, 60);
    }
    zo_Get_Lan_Man_Data_By_Number(figure)->Desc.Pose = 5;
    fuzzboard::DrawFrames(2, 60);

    // Drawn away from the map in every facing, the mouse on and off it.
    std::vector<uint16_t> screen(static_cast<size_t>(fuzzboard::kScreenW) * fuzzboard::kScreenH);
    for (uint16_t facing = 0; facing <= 10; ++facing) {
        T_LanManDesc shown{};
        shown.ManNumber = manNumber;
        shown.X = 20 + facing;
        shown.Y = 40;
        shown.Facing = facing;
        shown.Pose = 1;
        (void)zo_Show_Lan_Man_Without_Map(&shown, screen.data(), 0, 0, 0, nullptr, 20, 30, 0x80FFFFFF);
    }
    fuzzboard::Clear();
    return 0;
}
