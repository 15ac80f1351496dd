#pragma once
// The casinos' overlays (help page, round banner) freeze the casino beneath
// them: they keep the picture it left in the back buffer and paint over a
// fresh copy of it every frame, so the casino neither runs nor is repainted.

#include <cstdint>

// Keeps the back buffer in the snapshot buffer.
void FreezeScreen();
// Puts the kept picture back into the back buffer.
void ThawScreen();
// Blends the whole back buffer toward the colour's RGB by its alpha.
void VeilScreen(uint32_t colour);
