#pragma once
// A test screen for the interface packages: loads built packages from
// data/Ani and draws their pictures the way the game's services do (offset
// plus the picture's own position) into an 800 x 600 RGB565 buffer, with text
// from the built bitmap fonts.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/formats.h"
#include "engine/vx.h"
#include "tools/builder.h"
#include "tools/png_writer.h"

namespace uitest {

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads data/Ani/<file>; empty package (and *ok false) when missing or bad.
inline vxfmt::Package LoadPackage(const std::string& file, bool* ok = nullptr, std::string* error = nullptr) {
    const std::vector<uint8_t> bytes = ReadFile("data/Ani/" + file);
    vxfmt::Package package;
    const bool good = !bytes.empty() && vxfmt::ReadPackage(bytes.data(), bytes.size(), package, error);
    if (ok) *ok = good;
    return package;
}

class Screen {
public:
    static constexpr int kWidth = 800, kHeight = 600;

    Screen() : pixels_(kWidth * kHeight, 0) {}

    void Load(const std::string& file) {
        for (vxfmt::Picture& picture : LoadPackage(file).pictures) {
            pictures_[picture.name] = std::move(picture);
        }
    }

    // By UTF-8 name; null when no loaded package holds it.
    const vxfmt::Picture* Find(const std::string& utf8) const {
        const auto found = pictures_.find(vornbuild::Utf8ToBig5(utf8));
        return found == pictures_.end() ? nullptr : &found->second;
    }

    vx::BufferView View() { return {pixels_.data(), kWidth, kHeight, kWidth * 2}; }

    void Fill(uint16_t colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

    // Draws like the game: at offset + own position.
    void Draw(const std::string& utf8, int x, int y, int mode = 0, uint32_t colour = 0) {
        if (const vxfmt::Picture* picture = Find(utf8)) {
            vx::DrawPicture(View(), *picture, x + picture->ownX, y + picture->ownY, colour, mode, 0);
        }
    }
    // Draws exactly at (x, y), ignoring the own position (contact sheets).
    void DrawAt(const vxfmt::Picture& picture, int x, int y) { vx::DrawPicture(View(), picture, x, y, 0, 0, 0); }

    // Digits 16 px apart, as the HUD draws money.
    void DrawNumber(long long value, int x, int y) {
        const std::string digits = std::to_string(value);
        for (size_t i = 0; i < digits.size(); ++i) {
            Draw(std::string(1, digits[i]) + ".TGA", x + 16 * static_cast<int>(i), y);
        }
    }

    // size 12, 18 or 24, blended text in the game's fonts.
    void Text(const std::string& utf8, int x, int y, int size, uint32_t colour) {
        const std::string big5 = vornbuild::Utf8ToBig5(utf8);
        const Fonts& f = FontsFor(size);
        zo_Show_AlphaText(kWidth, kHeight, pixels_.data(), big5.c_str(), x, y, static_cast<int32_t>(colour),
                          static_cast<uint16_t>(size), static_cast<uint16_t>(f.half), static_cast<uint16_t>(size),
                          f.full.data(), f.halfFont.data(), 0, 0, 2, 0);
    }

    uint16_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * kWidth + x]; }

    void WritePng(const std::filesystem::path& path) const {
        std::vector<uint8_t> rgba;
        rgba.reserve(pixels_.size() * 4);
        for (const uint16_t p : pixels_) {
            rgba.push_back(static_cast<uint8_t>(((p >> 11) & 31) * 255 / 31));
            rgba.push_back(static_cast<uint8_t>(((p >> 5) & 63) * 255 / 63));
            rgba.push_back(static_cast<uint8_t>((p & 31) * 255 / 31));
            rgba.push_back(255);
        }
        vornbuild::WritePng(path, kWidth, kHeight, rgba);
    }

private:
    struct Fonts {
        std::vector<uint8_t> full, halfFont;
        int half = 0;
    };
    const Fonts& FontsFor(int size) {
        auto found = fonts_.find(size);
        if (found == fonts_.end()) {
            Fonts f;
            if (size == 24) {
                f = {ReadFile("data/font/CQ2424.Fnt"), ReadFile("data/font/EQ1224.Fnt"), 12};
            } else if (size == 18) {
                f = {ReadFile("data/font/UI1818.Fnt"), ReadFile("data/font/EQ1018.Fnt"), 10};
            } else {
                f = {ReadFile("data/font/UI1212.fnt"), ReadFile("data/font/EM0612.Fnt"), 6};
            }
            found = fonts_.emplace(size, std::move(f)).first;
        }
        return found->second;
    }

    std::vector<uint16_t> pixels_;
    std::map<std::string, vxfmt::Picture> pictures_;
    std::map<int, Fonts> fonts_;
};

inline uint16_t Rgb565(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// 0..255 brightness of a 565 pixel.
inline int Brightness(uint16_t p) {
    const int r = ((p >> 11) & 31) * 255 / 31, g = ((p >> 5) & 63) * 255 / 63, b = (p & 31) * 255 / 31;
    return (r * 3 + g * 6 + b) / 10;
}

}  // namespace uitest
