#pragma once
// What the dice table and the card duel share: their music, the faded way
// out that brings the board's music back and ends the turn, and pictures
// drawn exactly where the table says rather than at their package places.

#include <cstdint>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

// Loads a tune and plays it looped while the sound is on.
void PlayCasinoMusic(const char* path);

// Removes the casino screen, plays the board's tune again, opens the
// end-of-turn pause over the board and fades to it. The screen is freed:
// the caller touches nothing of itself afterwards.
void LeaveCasino(const T_UI_Obj* casino);

// Draws a picture with its top left corner at (x, y), whatever its own
// position in the package.
void DrawPicExactly(PicRef pic, int32_t x, int32_t y, int32_t mode, uint32_t colour);
