#pragma once
// Translates SDL key presses into the Windows virtual-key codes the game
// compares against (13 Enter, 27 Escape, 'A'..'Z', '0'..'9', ...).

#include <SDL.h>

#include <cstdint>

namespace platform {

// The virtual-key code of a key press; every key gives a non-zero code, so
// that "any key" waits end on any key. Keys without a code of their own
// give 0xFF.
uint16_t GameKeyCode(const SDL_Keysym& key);

}  // namespace platform
