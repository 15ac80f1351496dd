#pragma once
// Translates SDL key presses into the game's key codes: 13 Enter, 27 Escape,
// 'A'..'Z' and '0'..'9' for letters and digits, 37..40 the arrows, 112..135
// F1..F24, and a number of its own for each other key of a PC keyboard. The
// game compares 27 (Escape) and 13 (Alt+Enter); a wait for any key ends on
// any code that is not 0.

#include <SDL.h>

#include <cstdint>

namespace platform {

// The key code of a key press; every key gives a non-zero code, so
// that "any key" waits end on any key. Keys without a code of their own
// give 0xFF.
uint16_t GameKeyCode(const SDL_Keysym& key);

}  // namespace platform
