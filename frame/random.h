#pragma once
// The game's one random generator: a linear congruential sequence that starts
// from 0 at process start and is never restarted. Every draw anywhere in the
// game (the weather included) advances the same sequence.

#include <cstdint>

// The generator's state. Only tests write it, to restart the sequence.
extern uint32_t RandSeed;

// A number from 0 to n - 1: the upper 32 bits of n times the next state.
int32_t Random(int32_t n);

// (Random(n) + the millisecond tick count) mod m, the sum taken as a 64-bit
// number so it never wraps.
int32_t RandomPlusTick(int32_t n, int32_t m);

// The millisecond tick count mod m, without touching the generator.
uint32_t TickMod(uint32_t m);
