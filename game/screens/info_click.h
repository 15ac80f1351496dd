#pragma once
// The information screens opened from the board's HUD all end the same way:
// the animated click marker in the lower right corner, and any click closes.

// Draws the marker; true when a left click came this frame, which is then
// used up.
bool ClickMarkerTakesClick();
