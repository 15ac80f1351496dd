#pragma once
// Where the texts that float over a screen go: the name labels over
// computer-run figures and the hint at the mouse. Each label starts centred
// over its figure; a label that would cover one placed before it moves a
// line up (or down, where up leaves the screen), so figures sharing a land
// show their labels stacked, and every label is kept inside the part of the
// screen where the board shows (between the HUD's bars).

#include <cstdint>
#include <string>
#include <vector>

#include "frame/screen_box.h"

struct BoardLabel {
    std::string Text;  // Big5
    int32_t X = 0;     // where the text is drawn, as the board puts it over the figure
    int32_t Y = 0;
};

// Where labels may stand.
using LabelBounds = ScreenBox;

// Moves the labels, in order, to where they can be read; widths come from the
// 12-pixel outlined text they are drawn in.
void PlaceBoardLabels(std::vector<BoardLabel>& labels, const LabelBounds& bounds);

// The box a placed label covers, its outline included (right and bottom
// excluded).
ScreenBox BoardLabelBox(const BoardLabel& label);

struct TooltipPlace {
    int32_t X = 0;
    int32_t Y = 0;
};

// Where a 12-pixel outlined hint at the mouse is drawn: at the mouse, moved
// left or up just enough to stay inside the screen.
TooltipPlace TooltipAtMouse(const std::string& text, int32_t mouseX, int32_t mouseY, int32_t screenW,
                            int32_t screenH);

// Where a frame of frameW x frameH that follows the mouse is drawn: at the
// mouse, moved left or up just enough to end at the screen's edge.
TooltipPlace FrameAtMouse(int32_t frameW, int32_t frameH, int32_t mouseX, int32_t mouseY, int32_t screenW,
                          int32_t screenH);
