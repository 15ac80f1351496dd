#pragma once
// Small pictograms for buttons and cards, painted into a square.

#include "tools/raster.h"

namespace ui {

enum class Icon {
    Chart, People, Map, Gear, Cards,  // the HUD buttons
    Coin, Chest,                      // money windows
    ArrowUp, ArrowDown, Die, Moon, Scales, StopHand, Bomb, Deed, CasinoChip,  // item cards
    Question,
};

// Paints `icon` centred on (cx, cy), `size` pixels across. `tint` colours the
// pieces that vary (the casino chips).
void PaintIcon(raster::Canvas& canvas, Icon icon, float cx, float cy, float size,
               raster::Colour tint = raster::FromRgb(0xFFFFFF));

// The pips of a die face, `half` pixels from the centre to the face's edge.
void PaintDiePips(raster::Canvas& canvas, float cx, float cy, float half, int pips, raster::Colour pip);

}  // namespace ui
