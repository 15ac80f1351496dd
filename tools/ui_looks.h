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
void AddShopLooks(LookTable& looks);       // card album, player sheet, mini-map frames, card shop
void AddPortraitLooks(LookTable& looks);   // the eight characters in three sizes
void AddSceneryLooks(LookTable& looks);    // backgrounds, quit sign and the other shared pictures
void AddSaveOptionLooks(LookTable& looks); // save and load slots, the options panel
void AddBankLooks(LookTable& looks);       // bank panel and keys, chance and destiny cards
void AddTitleLooks(LookTable& looks);      // the title scene, its name and buttons
void AddSetupLooks(LookTable& looks);      // the new-game settings and characters screens
void AddEndingLooks(LookTable& looks);     // victory, game over, bankruptcy
void AddStockLooks(LookTable& looks);      // stock market sheet, buy-or-sell box, trading keypad
void AddCasino1Looks(LookTable& looks);    // slot machine, round banners, casino rules pages
void AddCasinoLooks(LookTable& looks);     // the dice table and the dark card room with its cards

// Button pictures shared by several files (ui_boxes.cpp): the line's
// state=normal|lit|pressed, and the caption letters for that state.
ButtonState ButtonStateOf(const LayoutEntry& entry);
TextStyle ButtonCaptionStyle(float size, ButtonState state);

// Every look of every file.
const LookTable& AllLooks();

// Paints one layout line into a new canvas of its size.
raster::Canvas PaintEntry(const LayoutEntry& entry, const LookContext& context);

}  // namespace ui
