#pragma once
// What zo_Init was told, for the engine routines that take no buffer size.

#include <cstdint>

namespace vx {

struct ScreenSetup {
    int32_t width = 0;
    int32_t height = 0;
    void* window = nullptr;  // the platform's native window, null when headless
};

const ScreenSetup& Screen();

}  // namespace vx
