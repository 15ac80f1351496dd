/*
 * Holds the shared GData and ButtonData records and the helpers screens use for hit tests,
 * presentation and 16-bit colours. A button test works on the caller's record, tints that record's
 * buffer and uses up the click there, leaving GData untouched.
 */
#include "frame/global_data.h"

#include <cstring>

#include "engine/vx.h"

GLOBAL_DATA GData;
TButtonData ButtonData;

int32_t PointInRect(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t px,
                    int32_t py) {
    // Exclusive far edges keep adjoining boxes from both being hit: left 5, right 15 takes 5 to
    // 14.
    return (left <= px && px < right && top <= py && py < bottom) ? -1 : 0;
}

uint8_t ButtonTest(TButtonData& rec, int32_t w, int32_t h, uint8_t hilite) {
    if (rec.Kind > 1) {
        return 0;
    }
    if (!PointInRect(rec.X, rec.X + w, rec.Y, rec.Y + h, rec.MouseX, rec.MouseY)) {
        return 0;
    }
    uint8_t result = 3;
    if (rec.LeftHeld > 0) {
        result = 2;
    } else if (hilite != 0 && rec.Highlight > 0) {
        // Highlight is signed, so a colour with alpha 128 or more is negative and never gets here.
        zo_Clipper_Alpha_Fill(rec.BufWidth, rec.BufHeight, rec.Buffer, rec.BufWidth * 2, rec.X,
                              rec.Y, w + 1, h + 1, static_cast<uint32_t>(rec.Highlight), 0);
    }
    // A release over the button is a click whatever else it showed.
    if (rec.LeftUp > 0) {
        rec.LeftUp = 0;
        result = 1;
    }
    return result;
}

void PresentBuffer(const uint16_t* src, int32_t w, int32_t h) {
    platform::Backend& backend = platform::CurrentBackend();
    // After a failed start-up the pump may still present while BackBuffer is null.
    if (src == nullptr || !backend.HasWindow()) {
        return;
    }
    backend.Present(src, w, h);
}

void GetDisplayCaps(platform::DisplayMode& mode) { mode = platform::CurrentBackend().GetDisplayMode(); }

bool EnsureDisplay16() {
    platform::DisplayMode mode;
    GetDisplayCaps(mode);
    return mode.width < 800 || mode.height < 600;
}

uint16_t DetectSurface565() { return 1; }

uint16_t MakeColor16(uint8_t r, uint8_t g, uint8_t b) {
    const unsigned redShift = GData.Is565 != 0 ? 11 : 10;
    // Red 255 in RGB565 gives 0x7F800, cut to 0xF800.
    return static_cast<uint16_t>((unsigned{r} << redShift) | (unsigned{g} << 5) | b);
}

void MoveMemory(void* dst, const void* src, int32_t count) {
    // A negative count would become a huge size_t in the cast below.
    if (count <= 0 || dst == src) {
        return;
    }
    std::memmove(dst, src, static_cast<size_t>(count));
}
