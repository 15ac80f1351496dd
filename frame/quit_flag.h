#pragma once
// Set (0xFF) once the player has asked to quit or closed the window. Every
// per-frame routine returns at once while it is set, and the frame pump ends
// the program at the end of the pass in which it sees it.

#include <cstdint>

inline uint8_t QuitFlag = 0;
