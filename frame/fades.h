#pragma once
// Whole-screen fades. Each runs a blocking loop of its own until it is done:
// every pass handles the window's events (through the usual input handlers),
// refreshes the tick flags, redraws its picture when its tick flag is set and
// presents it. The pace on screen comes from the tick flags alone.
//
// FadeOut/FadeIn are paced by tick flag 8, FadeOut2/FadeIn2 by flag 9.

#include <cstdint>

// Darkens the back buffer's picture in eight steps; the last frame shown
// carries the darkest veil but one (the screen is never fully black).
void FadeOut(uint8_t step, const uint16_t* picture = nullptr);
void FadeOut2(uint8_t step, const uint16_t* picture = nullptr);

// Without a picture: brings the back buffer up from black in nine steps.
// With one (ScreenW x ScreenH pixels): dissolves it away over the back buffer,
// its opacity falling by `step` per tick. Nothing is shown before the first
// tick, so the previous frame stays on screen until then.
void FadeIn(uint8_t step, const uint16_t* picture = nullptr);
void FadeIn2(uint8_t step, const uint16_t* picture = nullptr);
