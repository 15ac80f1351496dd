/*
 * Draws text by turning a style and the caller's arguments into the values of TextParam and
 * passing those to one of two engine functions. A TextStyle fixes the engine, the cell sizes and
 * the two fonts. The constructor has to run before a draw, since it loads the fonts and puts their
 * addresses in GData, where each draw looks them up. The width and height calculations use the
 * same style tables but need no instance and no loaded font.
 */
#include "frame/text.h"

#include <algorithm>

#include "engine/formats.h"
#include "engine/vx.h"
#include "frame/global_data.h"
#include "platform/errors.h"
#include "platform/files.h"

TTextParam TextParam;
TText* TextObj = nullptr;

namespace {

// In the order they are read. The cases of the names are as the files have them.
constexpr std::array<const char*, 6> kFontFiles = {
    "data\\font\\CQ2424.Fnt", "data\\font\\EQ1224.Fnt", "data\\font\\UI1818.Fnt",
    "data\\font\\EQ1018.Fnt", "data\\font\\UI1212.fnt", "data\\font\\EM0612.Fnt",
};

enum class Engine { Solid, Blended };

// The fonts are named as members of GLOBAL_DATA, not as addresses, because these tables are
// compile-time constants while the addresses exist only once the files are loaded.
struct TextStyle {
    Engine engine;
    uint16_t cellHeight;
    uint16_t halfWidth;
    uint16_t fullWidth;
    const uint8_t* GLOBAL_DATA::*fullFont;
    const uint8_t* GLOBAL_DATA::*halfFont;
    // Passed on as Style1 to Style4. The layout routines also use two of them: Height12 takes the
    // third as the gap between lines, WidestLine the fourth as the gap after each character.
    uint8_t style[4];
};

constexpr TextStyle kText12 = {Engine::Solid, 12, 6, 12, &GLOBAL_DATA::FontUI1212,
                               &GLOBAL_DATA::FontEM0612, {2, 1, 1, 1}};
constexpr TextStyle kText12Border = {Engine::Solid, 12, 6, 12, &GLOBAL_DATA::FontUI1212,
                                     &GLOBAL_DATA::FontEM0612, {2, 1, 2, 1}};
constexpr TextStyle kText24 = {Engine::Blended, 24, 12, 24, &GLOBAL_DATA::FontCQ2424,
                               &GLOBAL_DATA::FontEQ1224, {0, 0, 1, 0}};
constexpr TextStyle kText18 = {Engine::Blended, 18, 10, 18, &GLOBAL_DATA::FontUI1818,
                               &GLOBAL_DATA::FontEQ1018, {0, 0, 4, 1}};

void SetTextParam(const TextStyle& style, const char* text, int32_t x, int32_t y, int32_t colour) {
    // Screen size, back buffer and font addresses are read from GData at each draw, so a change
    // there takes effect with the next text.
    TextParam.DstWidth = GData.ScreenW;
    TextParam.DstHeight = GData.ScreenH;
    TextParam.Dst = GData.BackBuffer;
    // Only the address is kept, so Text is good no longer than the caller's string; Show draws
    // before it returns, while that string still lives.
    TextParam.Text = text;
    TextParam.X = x;
    TextParam.Y = y;
    TextParam.Colour = colour;
    TextParam.CellHeight = style.cellHeight;
    TextParam.HalfWidth = style.halfWidth;
    TextParam.FullWidth = style.fullWidth;
    TextParam.FullFont = GData.*style.fullFont;
    TextParam.HalfFont = GData.*style.halfFont;
    TextParam.Style1 = style.style[0];
    TextParam.Style2 = style.style[1];
    TextParam.Style3 = style.style[2];
    TextParam.Style4 = style.style[3];
}

void DrawTextParam(Engine engine) {
    const TTextParam& p = TextParam;
    auto* const draw = engine == Engine::Solid ? &zo_Show_Text : &zo_Show_AlphaText;
    draw(p.DstWidth, p.DstHeight, p.Dst, p.Text, p.X, p.Y, p.Colour, p.CellHeight, p.HalfWidth,
         p.FullWidth, p.FullFont, p.HalfFont, p.Style1, p.Style2, p.Style3, p.Style4);
}

void Show(const TextStyle& style, const char* text, int32_t x, int32_t y, int32_t colour) {
    SetTextParam(style, text, x, y, colour);
    DrawTextParam(style.engine);
}

// The indices follow the order of kFontFiles, so reordering that list means reordering these
// lines. An empty buffer gives a null pointer, which is how the destructor clears all six with an
// empty array.
void SetFontPointers(const std::array<std::vector<uint8_t>, 6>& fonts) {
    GData.FontCQ2424 = fonts[0].empty() ? nullptr : fonts[0].data();
    GData.FontEQ1224 = fonts[1].empty() ? nullptr : fonts[1].data();
    GData.FontUI1818 = fonts[2].empty() ? nullptr : fonts[2].data();
    GData.FontEQ1018 = fonts[3].empty() ? nullptr : fonts[3].data();
    GData.FontUI1212 = fonts[4].empty() ? nullptr : fonts[4].data();
    GData.FontEM0612 = fonts[5].empty() ? nullptr : fonts[5].data();
}

// The widest line's advance: full-width characters take a cell of their
// own width, single bytes a half cell, each followed by the gap.
int32_t WidestLine(const TextStyle& style, const std::string& text) {
    const int32_t gap = style.style[3];
    int32_t widest = 0;
    int32_t pen = 0;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<uint8_t>(text[i]);
        // The two bytes of a line break take no width: the pen goes back to 0 while widest keeps
        // the longest line so far. A backslash without an n after it counts as an ordinary half
        // cell.
        if (byte == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            pen = 0;
            i += 2;
            continue;
        }
        const bool full = byte > 0x7F;
        if (full && i + 1 >= text.size()) {
            break;  // a lead byte without its trail byte ends the text
        }
        pen += (full ? style.fullWidth : style.halfWidth) + gap;
        // The gap after a line's last character is not part of its width. In the 18-pixel style a
        // two-byte character and a single byte move the pen to 19 and then 30, giving a width of
        // 29.
        widest = std::max(widest, pen - gap);
        i += full ? 2 : 1;
    }
    return widest;
}

}  // namespace

int32_t TText::Width12(const std::string& text) { return WidestLine(kText12, text); }
int32_t TText::Width18(const std::string& text) { return WidestLine(kText18, text); }
int32_t TText::Width24(const std::string& text) { return WidestLine(kText24, text); }
int32_t TText::Height12(int32_t lines) {
    // Gaps lie only between lines: three lines give 3 * 12 + 2 * 1 = 38 pixels.
    return lines <= 0 ? 0 : lines * kText12.cellHeight + (lines - 1) * kText12.style[2];
}

TText::TText() {
    for (size_t i = 0; i < kFontFiles.size(); ++i) {
        fonts_[i] = platform::ReadWholeFile(kFontFiles[i]);
        // The engine gets only the font's address and trusts its tables, so
        // a damaged file is refused here, as an unreadable one is.
        std::string damage;
        if (!vxfmt::ValidateFont(fonts_[i].data(), fonts_[i].size(), &damage)) {
            throw platform::InOutError("Invalid font file: " + damage, platform::SystemPath(kFontFiles[i]));
        }
    }
    // Reached only when all six fonts have passed. fonts_ is not changed after this and the object
    // cannot be copied, so the addresses hold until the destructor withdraws them.
    SetFontPointers(fonts_);
}

TText::~TText() {
    // The fonts go with the renderer; leave no pointer to them behind.
    SetFontPointers({});
}

void TText::ShowText12(const std::string& text, int32_t x, int32_t y, int32_t colour) {
    Show(kText12, text.c_str(), x, y, colour);
}

void TText::ShowText12Border(const std::string& text, int32_t x, int32_t y, int32_t colour,
                             int32_t borderColour) {
    // Row by row from the top left, leaving out the centre.
    static constexpr int kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                           {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    for (const auto& offset : kOffsets) {
        Show(kText12Border, text.c_str(), x + offset[0], y + offset[1], borderColour);
    }
    // Drawn last, so that the text's own colour covers the parts of the eight strokes that fall on
    // its glyphs.
    Show(kText12Border, text.c_str(), x, y, colour);
}

void TText::ShowText24(const std::string& text, int32_t x, int32_t y, int32_t colour) {
    Show(kText24, text.c_str(), x, y, colour);
}

void TText::ShowText18(const std::string& text, int32_t x, int32_t y, int32_t colour) {
    Show(kText18, text.c_str(), x, y, colour);
}

void TText::ShowText18P(const char* text, int32_t x, int32_t y, int32_t colour) {
    Show(kText18, text, x, y, colour);
}
