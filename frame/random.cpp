#include "frame/random.h"

#include "platform/platform.h"

uint32_t RandSeed = 0;

int32_t Random(int32_t n) {
    RandSeed = RandSeed * 134775813u + 1u;
    // The new state, read as a fraction of 2^32, scales the range: the upper
    // half of the 64-bit product n x state lies in 0..n-1. Both factors are
    // unsigned 32-bit numbers, so the product always fits in 64 bits.
    const uint64_t product = uint64_t{static_cast<uint32_t>(n)} * RandSeed;
    return static_cast<int32_t>(product >> 32);
}

int32_t RandomPlusTick(int32_t n, int32_t m) {
    const uint64_t sum = uint64_t{static_cast<uint32_t>(Random(n))} + platform::GetTickCount();
    return static_cast<int32_t>(sum % static_cast<uint64_t>(m));
}

uint32_t TickMod(uint32_t m) { return platform::GetTickCount() % m; }
