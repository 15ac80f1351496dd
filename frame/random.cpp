#include "frame/random.h"

#include "platform/platform.h"

uint32_t RandSeed = 0;

int32_t Random(int32_t n) {
    RandSeed = RandSeed * 134775813u + 1u;
    // The range is multiplied unsigned, as the original runtime did.
    const uint64_t product = uint64_t{static_cast<uint32_t>(n)} * RandSeed;
    return static_cast<int32_t>(product >> 32);
}

int32_t RandomPlusTick(int32_t n, int32_t m) {
    const uint64_t sum = uint64_t{static_cast<uint32_t>(Random(n))} + platform::GetTickCount();
    return static_cast<int32_t>(sum % static_cast<uint64_t>(m));
}

uint32_t TickMod(uint32_t m) { return platform::GetTickCount() % m; }
