#pragma once
// TText: draws the game's texts into the back buffer with the bitmap fonts of
// data\font. Four styles: 12-pixel plain, 12-pixel outlined, 24-pixel and
// 18-pixel blended. Texts are Big5 bytes; a backslash followed by n breaks the
// line (the engine does that). Nothing is clipped or wrapped here; the Width
// routines tell layouts how far a text's widest line reaches.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The sixteen values handed to the engine's text functions, in their order.
struct TTextParam {
    int32_t DstWidth = 0;
    int32_t DstHeight = 0;
    uint16_t* Dst = nullptr;
    const char* Text = nullptr;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Colour = 0;
    uint16_t CellHeight = 0;
    uint16_t HalfWidth = 0;  // cell width of a single-byte character
    uint16_t FullWidth = 0;  // cell width of a two-byte character
    const uint8_t* FullFont = nullptr;
    const uint8_t* HalfFont = nullptr;
    uint8_t Style1 = 0;
    uint8_t Style2 = 0;
    uint8_t Style3 = 0;
    uint8_t Style4 = 0;
};

extern TTextParam TextParam;

class TText {
public:
    // Reads the six fonts and hands them to GData. Throws platform::InOutError
    // at the first font that cannot be read; the later ones are not read and
    // GData keeps no pointer into the half-read set.
    TText();
    TText(const TText&) = delete;
    TText& operator=(const TText&) = delete;
    ~TText();

    void ShowText12(const std::string& text, int32_t x, int32_t y, int32_t colour);
    // Eight strokes in the outline colour around the text, then the text.
    void ShowText12Border(const std::string& text, int32_t x, int32_t y, int32_t colour,
                          int32_t borderColour);
    void ShowText24(const std::string& text, int32_t x, int32_t y, int32_t colour);
    void ShowText18(const std::string& text, int32_t x, int32_t y, int32_t colour);
    // ShowText18 for a NUL-terminated name held in a fixed character array.
    void ShowText18P(const char* text, int32_t x, int32_t y, int32_t colour);

    // The pen advance of the widest line, in pixels: where a text drawn at x
    // ends (its outline, for ShowText12Border, reaches one pixel further).
    static int32_t Width12(const std::string& text);
    static int32_t Width18(const std::string& text);
    static int32_t Width24(const std::string& text);
    // The height of `lines` lines of 12-pixel text.
    static int32_t Height12(int32_t lines);

private:
    std::array<std::vector<uint8_t>, 6> fonts_;
};

// The one renderer, made by the start-up routine.
extern TText* TextObj;
