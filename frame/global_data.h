#pragma once
// GLOBAL_DATA: the one record every drawing and input routine shares (frame
// buffers, screen size, map view, pixel format, fonts, mouse and keys), and
// the small routines every screen relies on: rectangle hit tests, the
// rectangle button test, presentation and the display queries.

#include <cstdint>

#include "platform/platform.h"

struct GLOBAL_DATA {
    // ScreenW x ScreenH pixels, rows of ScreenW * 2 bytes. The start-up
    // routine owns the storage; nothing clears it between frames.
    uint16_t* BackBuffer = nullptr;
    // Same size; overlays that freeze the picture beneath them keep it here.
    uint16_t* SnapBuffer = nullptr;
    int32_t ScreenW = 0;
    int32_t ScreenH = 0;
    // Top-left of the map view in map pixels; the map drawer moves it.
    int32_t MapViewX = 0;
    int32_t MapViewY = 0;
    uint16_t Is565 = 0;        // 1 RGB565, 0 RGB555
    int32_t NoModeSwitch = 0;  // non-zero locks the full-screen/window switch
    // Whole font files, owned by the text renderer.
    const uint8_t* FontUI1212 = nullptr;
    const uint8_t* FontEM0612 = nullptr;
    const uint8_t* FontCQ2424 = nullptr;
    const uint8_t* FontEQ1224 = nullptr;
    const uint8_t* FontUI1818 = nullptr;
    const uint8_t* FontEQ1018 = nullptr;
    // Input. Down and Up (and KeyCode) last one frame; Held until release.
    uint16_t KeyCode = 0;  // key code of the last key (27 Escape, 13 Enter, ...), 0 for none
    int32_t MouseX = 0;
    int32_t MouseY = 0;
    int32_t LeftDown = 0;
    int32_t LeftUp = 0;
    int32_t RightDown = 0;
    int32_t RightUp = 0;
    int32_t LeftHeld = 0;
    int32_t RightHeld = 0;
    // Set by a release whose press no frame has seen yet: Held then lasts
    // to the end of the frame that sees both.
    uint8_t LeftReleasePending = 0;
    uint8_t RightReleasePending = 0;
    uint16_t IdleTicks = 0;  // tick-8 periods without a mouse event
    uint8_t IdleFlag = 0;    // 0xFF once the mouse has rested long enough
};

extern GLOBAL_DATA GData;

// The parameter block of ButtonTest. The caller copies the button fields of
// GData into it; ButtonTest uses up a click in this copy only.
struct TButtonData {
    uint8_t Kind = 0;  // 0 and 1 test alike; anything else never hits
    uint16_t* Buffer = nullptr;
    int32_t BufWidth = 0;
    int32_t BufHeight = 0;
    int32_t MouseX = 0;
    int32_t MouseY = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Highlight = 0;  // packed engine colour; 0 or less draws no highlight
    int32_t LeftDown = 0;
    int32_t LeftUp = 0;
    int32_t RightDown = 0;
    int32_t RightUp = 0;
    int32_t LeftHeld = 0;
    int32_t RightHeld = 0;
};

extern TButtonData ButtonData;

// -1 when left <= px < right and top <= py < bottom, else 0.
int32_t PointInRect(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t px,
                    int32_t py);

// Tests a w x h button at (rec.X, rec.Y): 0 outside (or another Kind),
// 1 released over it, 2 pressed, 3 hovered. When hovered and hilite is set,
// the box (w + 1) x (h + 1) is tinted with rec.Highlight. A release clears
// rec.LeftUp, so a second test with the same record sees no click.
uint8_t ButtonTest(TButtonData& rec, int32_t w, int32_t h, uint8_t hilite);

// Shows one frame of 16-bit pixels on the window; does nothing without one.
void PresentBuffer(const uint16_t* src, int32_t w, int32_t h);

// The desktop mode (width, height, refresh, bits per pixel).
void GetDisplayCaps(platform::DisplayMode& mode);
// True when the desktop is smaller than 800 x 600. The desktop mode is never
// changed: the picture is converted to the desktop's format when it is shown.
bool EnsureDisplay16();
// 1: the window surface takes RGB565.
uint16_t DetectSurface565();

// Packs a pixel in the current format. Components are shifted as bytes,
// unreduced, and the result cut to 16 bits: (0, 255, 0) is 0x1FE0 in both.
uint16_t MakeColor16(uint8_t r, uint8_t g, uint8_t b);

// Copies count bytes; the blocks may overlap. Nothing for a count of 0 or less.
void MoveMemory(void* dst, const void* src, int32_t count);
