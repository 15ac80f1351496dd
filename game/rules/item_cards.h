#pragma once
// Using an item card: people through the card screen, computer seats through
// their card decision. The effect is applied at once and reported in a timed
// box; cards that need a choice open the step choice, the target choice or a
// casino instead. A card that takes effect leaves its slot empty; the card
// count is put right by the next T_VornMain::SortCards.

#include <cstdint>

// Applies card `kind` for seat index `player` (0-based). `slot` is the
// 1-based slot of T_PlayerData::Cards that held the card and is emptied when
// the card is spent; 0 empties nothing. The dice, stay, frame-up, white and
// green casino cards do nothing for a seat the computer plays; the red casino
// card and unknown kinds never do anything.
void UseItemCard(int32_t player, uint8_t kind, uint8_t slot);

// The target choice's routines for the stay and the frame-up card: they act
// on SelectedRole and set it back to 0.
void StayCardChosen();
void TrapCardChosen();

// The card's name (UTF-8) as its pictures and notices carry it, by kind
// 1..12; empty for other values.
const char* CardName(int32_t kind);
