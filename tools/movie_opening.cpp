// The opening movie: a title card on a night sky, crossed by a passing light,
// with a short chime. Its look and its soundtrack are described in
// content/audio/movies/opening.txt; the animation itself is drawn here.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/movie_format.h"
#include "tools/audio_synth.h"
#include "tools/generators.h"

namespace vornbuild {
namespace {

// BuildMovies drives the work: it reads the script, renders the title into a coverage mask once,
// draws every frame from the script, that mask and the frame's index, then mixes the tones and
// writes one movie file. No frame depends on the one before, and the stars come from a hash, so
// equal input draws equal frames. Colours stay doubles on a 0..255 scale until ToRgb565 packs
// them.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Clamping before the shift keeps a channel inside its own bits; the low bits are cut off, not
// rounded. With v = 200 and brightness 0.5, scaled is 100, which gives 12 in five bits and 25 in
// six.
uint16_t ToRgb565(const Rgb& c, double brightness) {
    const auto channel = [&](double v, int bits) {
        const double scaled = std::clamp(v * brightness, 0.0, 255.0);
        return static_cast<uint16_t>(static_cast<int>(scaled) >> (8 - bits));
    };
    return static_cast<uint16_t>(channel(c.r, 5) << 11 | channel(c.g, 6) << 5 | channel(c.b, 5));
}

// The zero and empty defaults of out, width, height, frameMs and frames mark a missing line, which
// ReadOpeningScript rejects at its end. The other fields are optional: colours left out stay
// black.
struct OpeningScript {
    std::string out;
    int width = 0;
    int height = 0;
    int frameMs = 0;
    int frames = 0;
    std::string title;
    int titleSize = 64;
    Rgb skyTop, skyBottom, gold, light;
    std::vector<audio::Tone> soundtrack;
};

OpeningScript ReadOpeningScript(const std::filesystem::path& path) {
    OpeningScript script;
    audio::ForEachSourceLine(path, [&](const std::vector<std::string>& words) {
        const auto number = [&](size_t i) { return std::stoi(words.at(i)); };
        const auto colour = [&](size_t i) { return Rgb{1.0 * number(i), 1.0 * number(i + 1), 1.0 * number(i + 2)}; };
        const std::string& key = words[0];
        if (key == "out") {
            script.out = words.at(1);
        } else if (key == "size") {
            script.width = number(1);
            script.height = number(2);
        } else if (key == "frame") {
            script.frameMs = number(1);
        } else if (key == "frames") {
            script.frames = number(1);
        } else if (key == "title") {
            script.title = words.at(1);
        } else if (key == "titlesize") {
            script.titleSize = number(1);
        } else if (key == "sky") {
            script.skyTop = colour(1);
            script.skyBottom = colour(4);
        } else if (key == "gold") {
            script.gold = colour(1);
        } else if (key == "light") {
            script.light = colour(1);
        } else if (key == "tone") {
            script.soundtrack.push_back(audio::ParseTone(words, 1));
        } else {
            throw std::runtime_error("unknown line '" + key + "'");
        }
    });
    // At least two frames are needed because DrawFrame divides by frames - 1. The cap of 1000 also
    // lets frameMs fit the header's 16 bits.
    if (script.out.empty() || script.width <= 0 || script.width > vxfmt::kMaxMovieSide || script.height <= 0 ||
        script.height > vxfmt::kMaxMovieSide || script.frameMs <= 0 || script.frameMs > 1000 || script.frames <= 1) {
        throw std::runtime_error(path.string() + ": out, size, frame and frames are required");
    }
    return script;
}

// Coverage (0..255) of the title, rendered once and centred on the card.
std::vector<uint8_t> RenderTitle(const OpeningScript& script, const std::filesystem::path& fontPath) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType does not start");
    }
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> libraryOwner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot open the font " + fontPath.string());
    }
    // Declared after libraryOwner so that it is destroyed first: FT_Done_FreeType frees the
    // library's remaining faces, and a later FT_Done_Face would touch freed memory.
    const std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> faceOwner(face, FT_Done_Face);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(script.titleSize));

    // Measure, then draw with the text's box centred.
    long textWidth = 0;
    for (const char c : script.title) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) == 0) {
            // Advances are in 1/64 pixel, so the shift gives whole pixels. The drawing loop adds
            // the same value and also skips glyphs that fail to load, which keeps the measured
            // width equal to the drawn one.
            textWidth += face->glyph->advance.x >> 6;
        }
    }
    std::vector<uint8_t> mask(static_cast<size_t>(script.width) * script.height, 0);
    // For a 320 pixel card and 200 pixels of text the pen starts at 60. Text wider than the card
    // gives a negative start, and the bounds test below cuts off both ends.
    long penX = (script.width - textWidth) / 2;
    const long baseline = script.height / 2 + script.titleSize / 3;
    for (const char c : script.title) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const long x = penX + face->glyph->bitmap_left + col;
                const long y = baseline - face->glyph->bitmap_top + row;
                if (x >= 0 && x < script.width && y >= 0 && y < script.height) {
                    uint8_t& cell = mask[static_cast<size_t>(y) * script.width + x];
                    // Glyph boxes can overlap; taking the maximum stops the empty corner of one
                    // from erasing its neighbour.
                    cell = std::max(cell, bitmap.buffer[row * bitmap.pitch + col]);
                }
            }
        }
        penX += face->glyph->advance.x >> 6;
    }
    return mask;
}

// A small deterministic hash for star positions and twinkles.
uint32_t Hash(uint32_t v) {
    // Xor-shifts and odd multipliers can be undone, so different inputs give different results.
    // Zero maps to zero, which makes the top-left pixel a star at every size.
    v ^= v >> 16;
    v *= 0x7FEB352Du;
    v ^= v >> 15;
    v *= 0x846CA68Bu;
    v ^= v >> 16;
    return v;
}

std::vector<uint16_t> DrawFrame(const OpeningScript& script, const std::vector<uint8_t>& title, int index) {
    const int w = script.width;
    const int h = script.height;
    const double t = static_cast<double>(index) / (script.frames - 1);
    // Fade in and out in whole steps, so that each row of sky stays one
    // colour and the frames code small.
    const double fade = std::min({1.0, t / 0.15, (1 - t) / 0.15});
    // At t = 0.06 the fade is 0.4, or 6.4 sixteenths, which rounds to 6/16. The first and last
    // frames come out black.
    const double brightness = std::round(std::max(0.0, fade) * 16) / 16;
    // The light crosses the title between 20% and 80% of the movie.
    const double lightX = (t - 0.2) / 0.6 * (w + 160) - 80;
    // The line under the title grows from the centre between 10% and 40% of the movie, up to 0.3
    // of the width on each side: 96 pixels each way on a 320 pixel card.
    const double lineHalf = std::clamp((t - 0.1) / 0.3, 0.0, 1.0) * w * 0.3;
    // The first two terms repeat RenderTitle's baseline, so a change there must be made here too.
    const int lineY = h / 2 + script.titleSize / 3 + script.titleSize / 5;

    std::vector<uint16_t> frame(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const double band = std::floor(static_cast<double>(y) / h * 12) / 12;
        const Rgb sky = Mix(script.skyTop, script.skyBottom, band);
        for (int x = 0; x < w; ++x) {
            Rgb colour = sky;
            const uint32_t cell = Hash(static_cast<uint32_t>(y * w + x));
            if (cell % 397 == 0) {
                // A star; a few of them twinkle from frame to frame.
                const bool dim = (Hash(cell + static_cast<uint32_t>(index / 3)) & 7) == 0;
                // index / 3 holds a star's state for three frames, and the three low bits dim it
                // about one time in eight.
                colour = Mix(sky, script.light, dim ? 0.3 : 0.8);
            }
            if (y == lineY && std::abs(x - w / 2.0) < lineHalf) {
                colour = script.gold;
            }
            const uint8_t cover = title[static_cast<size_t>(y) * w + x];
            if (cover != 0) {
                // Letters catch the light along a slanted band.
                const double distance = std::abs(x + (y - h / 2.0) * 0.5 - lightX);
                // Shine falls from 1 at the band's centre to 0 at 40 pixels. At distance 14 it is
                // 0.65, which the next line rounds to 0.75, the nearest quarter.
                const double shine = std::max(0.0, 1 - distance / 40);
                const Rgb letter = Mix(script.gold, script.light, std::round(shine * 4) / 4);
                colour = Mix(colour, letter, cover / 255.0);
            }
            frame[static_cast<size_t>(y) * w + x] = ToRgb565(colour, brightness);
        }
    }
    return frame;
}

}  // namespace

void BuildMovies(const BuildContext& context) {
    const OpeningScript script = ReadOpeningScript(context.contentDir / "audio" / "movies" / "opening.txt");
    const std::vector<uint8_t> title = RenderTitle(script, context.cjkFont);
    std::vector<std::vector<uint16_t>> frames;
    for (int i = 0; i < script.frames; ++i) {
        frames.push_back(DrawFrame(script, title, i));
    }
    std::vector<float> sound;
    for (const audio::Tone& tone : script.soundtrack) {
        audio::MixTone(tone, sound);
    }
    std::vector<uint8_t> wav;
    // A script without tones leaves wav empty; otherwise the level is set on the complete mix.
    if (!sound.empty()) {
        audio::Normalise(sound, 0.8f);
        wav = audio::WavFile(sound);
    }
    const vxfmt::MovieHeader header{static_cast<uint16_t>(script.width), static_cast<uint16_t>(script.height),
                                    static_cast<uint16_t>(script.frameMs), static_cast<uint32_t>(script.frames)};
    WriteDataFile(context, script.out, vxfmt::WriteMovie(header, frames, wav));
}

}  // namespace vornbuild
