#pragma once
// Short effect animations on the board map (the dice numbers over a figure):
// packages "Data\effect\effect0001.Ani" and on, loaded into the engine's map
// animation library when first needed and remembered per effect number.

#include <array>
#include <cstdint>

constexpr int kMapEffectCount = 501;

// Library number of each loaded effect, index = effect number 1..501; 0 while
// not loaded.
extern std::array<int32_t, kMapEffectCount + 1> EffectAniNo;

// Places effect n (1..501) at map point (x, y): mode 1 plays it once and
// removes it, mode 2 leaves it playing; any other mode only loads it. The
// instance number, or 0 when nothing was placed.
int32_t AddMapEffect(int32_t n, int32_t x, int32_t y, uint8_t mode);

// An instance of a loaded library animation with the play-once flag set or
// cleared (other flags kept); 0 for a library number of 0 or less, or when
// the engine has no record of the instance.
int32_t AddEffectAniFlagged(int32_t libNumber, int32_t x, int32_t y);
int32_t AddEffectAniPlain(int32_t libNumber, int32_t x, int32_t y);
