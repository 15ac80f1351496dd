#pragma once
// Looks: the painters a layout line names. Each paints one picture of the
// size the line gives, from the line's arguments.

#include <functional>
#include <map>
#include <string>

#include "tools/raster.h"
#include "tools/ui_draw.h"
#include "tools/ui_layout.h"
#include "tools/ui_text.h"

namespace ui {

struct LookContext {
    const TextPainter& text;
};

using Look = std::function<void(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context)>;
using LookTable = std::map<std::string, Look>;

// Each file of looks adds its own.
void AddHudLooks(LookTable& looks);        // board HUD, digits, seat colours
void AddBoxLooks(LookTable& looks);        // message boxes, their buttons, dice, click marker
void AddCardLooks(LookTable& looks);       // item card faces and captions
void AddPortraitLooks(LookTable& looks);   // the eight characters in three sizes
void AddSceneryLooks(LookTable& looks);    // backgrounds, quit sign and the other shared pictures
void AddStockLooks(LookTable& looks);      // stock market sheet, buy-or-sell box, trading keypad

// The state=normal|lit|pressed argument of a button line.
ButtonState ButtonStateOf(const LayoutEntry& entry);
// Light button captions on a dark rim, white while lit.
TextStyle ButtonCaption(float size, ButtonState state);

// Every look of every file.
const LookTable& AllLooks();

// Paints one layout line into a new canvas of its size.
raster::Canvas PaintEntry(const LayoutEntry& entry, const LookContext& context);

}  // namespace ui
