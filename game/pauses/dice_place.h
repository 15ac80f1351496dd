#pragma once
// Where the dice of a roll stand on the screen. They float over the rolling
// figure's head; where the HUD's top bar or the name labels would hide them
// there (a figure near the map's top edge, computer seats sharing its land)
// they rise above the labels, or else stand below the figure's feet, and
// they keep off the screen's sides.

#include <cstdint>
#include <vector>

#include "frame/screen_box.h"

// What of the screen the board leaves open for things shown over it: the
// band between the HUD's bars and the boxes of the name labels.
struct BoardOpenArea {
    ScreenBox Band;
    std::vector<ScreenBox> Labels;
};

// The board screen says here what it leaves open with the map view at
// (viewX, viewY) (OpenGamePlay installs it); while it is null the whole
// screen is open.
inline BoardOpenArea (*BoardOpenAreaAt)(int32_t viewX, int32_t viewY) = nullptr;

// The part of the screen where a die placed at a map effect's position
// (x, y) shows, in any frame of its animation.
ScreenBox DieBoxAt(int32_t x, int32_t y);

struct DiceShift {
    int32_t X = 0;
    int32_t Y = 0;
};

// How far to move the dice from their usual places. `dice` are their boxes
// at those places and footY the height of the rolling figure's foot point,
// all in screen pixels. Without a shift that shows every die inside the band
// and clear of the labels, the dice keep to the band.
DiceShift PlaceDice(const std::vector<ScreenBox>& dice, int32_t footY, const BoardOpenArea& area);
