#pragma once
// Text painted into pictures (button captions, panel titles, digits) from the
// same TrueType face the bitmap fonts come from, so words on pictures and
// words drawn by the game look like one hand.

#include <filesystem>
#include <memory>
#include <string>

#include "tools/raster.h"

namespace ui {

struct TextStyle {
    float pixelSize = 18;
    raster::Paint fill = raster::Paint::Solid(raster::FromRgb(0xFFFFFF));
    // Thickens the strokes by this many pixels (the Ming face is thin).
    float weight = 0;
    // A rim around the letters, `outline` pixels wide (0: none).
    float outline = 0;
    raster::Colour outlineColour = raster::FromRgb(0x000000);
    // A soft shadow under everything, shifted by (shadowX, shadowY).
    float shadowX = 0, shadowY = 0;
    int shadowBlur = 0;
    raster::Colour shadowColour = raster::FromRgb(0x000000, 0.0f);
};

// Gilt letters: light gold at `top` shading to deep gold a size below, on a
// dark rim.
TextStyle GoldLettering(float pixelSize, float top, float outline, raster::Colour outlineColour);

class TextPainter {
public:
    explicit TextPainter(const std::filesystem::path& trueType);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Width in pixels of a UTF-8 line at a size (ink plus spacing).
    float Width(const std::string& utf8, float pixelSize) const;
    // Draws one UTF-8 line with the top of its em box at y.
    void Draw(raster::Canvas& canvas, const std::string& utf8, float x, float y, const TextStyle& style) const;
    // Centres the line on (cx, cy).
    void DrawCentred(raster::Canvas& canvas, const std::string& utf8, float cx, float cy,
                     const TextStyle& style) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace ui
