// The map reader must reject or accept any bytes without reading out of bounds.
#include <cstddef>
#include <cstdint>

#include "engine/map_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfmt::MapFile map;
    if (vxfmt::ReadMap(data, size, map)) {
        (void)map.ground.at(static_cast<size_t>(map.Width()) * map.Height() - 1);
    }
    return 0;
}
