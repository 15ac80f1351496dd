#pragma once
// The fields of a loaded record that the rest of it settles: worked out
// again when a kept game is taken up, so that a slot whose copy disagrees
// plays on from what the board shows. The record must have passed
// CheckGameData (record_check.h).

#include "game/record/game_data.h"

// Each seat's LandsOwned becomes the number of plots it owns, a bankrupt
// seat holds no card, and a sound setting other than off becomes on.
void DeriveLoadedRecord(T_GameData& record);
