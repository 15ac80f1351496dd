#pragma once
// The engine's board for the fuzz targets that put a file's contents on it:
// a small screen on the headless clock, frames drawn as the game draws them,
// and the board emptied again after each input.

#include <cstdint>
#include <vector>

#include "engine/board_state.h"
#include "engine/vx.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace fuzzboard {

constexpr int32_t kScreenW = 64;
constexpr int32_t kScreenH = 48;

inline void Start() {
    platform::UseHeadlessBackend();
    zo_Init(kScreenW, kScreenH, nullptr);
}

// Draws the board `frames` times, `stepMs` of the clock apart, with the view
// where the focus (or nothing) puts it.
inline void DrawFrames(int frames, uint32_t stepMs) {
    static std::vector<uint16_t> screen(static_cast<size_t>(kScreenW) * kScreenH);
    int32_t viewX = 0;
    int32_t viewY = 0;
    for (int frame = 0; frame < frames; ++frame) {
        platform::CurrentHeadless()->AdvanceClock(stepMs);
        zo_Show_Map(screen.data(), kScreenW, kScreenH, &viewX, &viewY, -1, 0);
    }
}

// Takes off whatever an input put on the board: figures, sprites, effects,
// the map and the files loaded for them.
inline void Clear() {
    vx::board::BoardState& board = vx::board::Board();
    zo_Del_All_Lan_Man();
    zo_Destroy_All_LAN2_Man();
    board.instances.clear();
    board.library.clear();
    board.mans.clear();
    board.focus = 0;
    board.hasMap = false;
    board.map = vxfmt::MapFile{};
    board.snapView = true;
    board.viewX = board.viewY = 0;
}

}  // namespace fuzzboard
