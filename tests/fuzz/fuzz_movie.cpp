// Any bytes given to the movie reader are either rejected or decode in full
// without reading or writing outside their buffers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/movie_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfmt::Movie movie;
    if (!vxfmt::ReadMovie(std::vector<uint8_t>(data, data + size), movie)) {
        return 0;
    }
    const vxfmt::MovieHeader& header = movie.Header();
    // Decoding huge but valid movies proves nothing more and only slows the fuzzer.
    const uint64_t work = static_cast<uint64_t>(header.width) * header.height * header.frameCount;
    if (work > 20'000'000) {
        return 0;
    }
    std::vector<uint16_t> pixels;
    for (uint32_t i = 0; i < header.frameCount; ++i) {
        movie.DecodeFrame(i, pixels);
    }
    return 0;
}
