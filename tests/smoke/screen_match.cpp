// Tells how much of a screenshot shows one picture of the built content where
// the game draws it, so the real-window tests recognise a screen by a picture
// only that screen draws instead of by rough colours.
//
//   screen_match <package> <picture name, UTF-8> <x> <y> < screenshot.ppm
//   screen_match --centre <package> <picture name, UTF-8> <x> <y>
//   screen_match --walking <figure file> < screenshot.ppm
//
// The screenshot is a binary PPM (P6) of the 800x600 game picture; (x, y) is
// the offset the game adds to the picture's own position. Prints the share (per
// cent, 0..100) of the picture's solid pixels that the screenshot shows within
// a small colour tolerance; with --centre, prints where the picture's middle
// lies on the screen ("x y"), for clicking a button wherever the art puts it;
// with --walking, prints 1 when a walking frame of the figure (one that none
// of its standing frames looks like) shows anywhere on the screen, else 0: a
// figure seen in mid-stride is walking, not jumping from land to land.
// Exits 2 when the picture or the files are unusable.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "engine/man_format.h"
#include "platform/text_encoding.h"

namespace {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    Rgb At(int x, int y) const {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
};

// Skips whitespace and "#" comment lines between the header's fields.
void SkipBlanks(std::istream& in) {
    while (in) {
        const int next = in.peek();
        if (next == '#') {
            std::string comment;
            std::getline(in, comment);
        } else if (next == ' ' || next == '\t' || next == '\n' || next == '\r') {
            in.get();
        } else {
            return;
        }
    }
}

// Reads "P6 <w> <h> 255" and the pixels; false for anything else.
bool ReadPpm(std::istream& in, Screenshot& out) {
    std::string magic;
    int maxValue = 0;
    in >> magic;
    SkipBlanks(in);
    in >> out.width;
    SkipBlanks(in);
    in >> out.height;
    SkipBlanks(in);
    in >> maxValue;
    in.get();  // the single whitespace before the pixels
    if (!in || magic != "P6" || maxValue != 255 || out.width <= 0 || out.height <= 0 ||
        out.width > 8192 || out.height > 8192) {
        return false;
    }
    out.rgb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
    in.read(reinterpret_cast<char*>(out.rgb.data()), static_cast<std::streamsize>(out.rgb.size()));
    return static_cast<size_t>(in.gcount()) == out.rgb.size();
}

Rgb FromRgb565(uint16_t pixel) {
    const int r = (pixel >> 11) & 31;
    const int g = (pixel >> 5) & 63;
    const int b = pixel & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

bool Solid(const vxfmt::Picture& picture, size_t index) {
    switch (picture.kind) {
        case vxfmt::PixelKind::Opaque:
            return true;
        case vxfmt::PixelKind::ColourKeyed:
            return picture.pixels[index] != vxfmt::kColourKey;
        case vxfmt::PixelKind::Alpha:
            return picture.alpha[index] == 255;
    }
    return false;
}

bool Close(const Rgb& a, const Rgb& b) {
    constexpr int kTolerance = 16;  // conversions on the way to the X server round differently
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
           std::abs(a.b - b.b) <= kTolerance;
}

std::vector<uint8_t> ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Share (per cent) of the picture's solid pixels that the screenshot shows
// with the picture's top-left at (left, top). A few pixels spread over the
// picture are tried first, so that most places are given up at once.
int ShareAt(const Screenshot& shot, const vxfmt::Picture& picture, const std::vector<size_t>& solid,
            const std::vector<size_t>& probes, long left, long top) {
    const auto shows = [&](size_t index) {
        const long sx = left + static_cast<long>(index % picture.width);
        const long sy = top + static_cast<long>(index / picture.width);
        if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) {
            return false;
        }
        return Close(shot.At(static_cast<int>(sx), static_cast<int>(sy)), FromRgb565(picture.pixels[index]));
    };
    int missed = 0;
    for (size_t index : probes) {
        if (!shows(index) && ++missed > 2) {
            return 0;
        }
    }
    if (solid.empty()) {
        return 0;
    }
    long matched = 0;
    for (size_t index : solid) {
        matched += shows(index) ? 1 : 0;
    }
    return static_cast<int>(matched * 100 / static_cast<long>(solid.size()));
}

std::vector<size_t> SolidPixels(const vxfmt::Picture& picture) {
    std::vector<size_t> solid;
    for (size_t index = 0; index < picture.pixels.size(); ++index) {
        if (Solid(picture, index)) {
            solid.push_back(index);
        }
    }
    return solid;
}

bool SamePicture(const vxfmt::Picture& a, const vxfmt::Picture& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Whether any walking frame that differs from every standing frame shows
// somewhere on the screenshot.
bool WalkingFrameShown(const vxfmt::ManFile& man, const Screenshot& shot) {
    constexpr int kFound = 90;
    constexpr size_t kProbes = 24;
    const auto& frames = man.frames.pictures;
    for (int facing = 1; facing <= vxfmt::kManFacings; ++facing) {
        const vxfmt::ManSequence& walk = man.sequences[facing - 1][static_cast<int>(vxfmt::ManPose::Walk)];
        const vxfmt::ManSequence& stand = man.sequences[facing - 1][static_cast<int>(vxfmt::ManPose::Stand)];
        for (uint16_t k = walk.first; k < walk.first + walk.count && k < frames.size(); ++k) {
            const vxfmt::Picture& frame = frames[k];
            bool standing = false;
            for (uint16_t s = stand.first; s < stand.first + stand.count && s < frames.size(); ++s) {
                standing = standing || SamePicture(frame, frames[s]);
            }
            const std::vector<size_t> solid = SolidPixels(frame);
            if (standing || solid.size() < kProbes) {
                continue;
            }
            std::vector<size_t> probes;
            for (size_t p = 0; p < kProbes; ++p) {
                probes.push_back(solid[p * solid.size() / kProbes]);
            }
            for (long top = 0; top + frame.height <= shot.height; ++top) {
                for (long left = 0; left + frame.width <= shot.width; ++left) {
                    if (ShareAt(shot, frame, solid, probes, left, top) >= kFound) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

int FindWalking(const char* manPath) {
    const std::vector<uint8_t> bytes = ReadFile(manPath);
    vxfmt::ManFile man;
    std::string error;
    if (!vxfmt::ReadMan(bytes.data(), bytes.size(), man, &error)) {
        std::cerr << "screen_match: " << manPath << ": " << error << "\n";
        return 2;
    }
    Screenshot shot;
    if (!ReadPpm(std::cin, shot)) {
        std::cerr << "screen_match: the screenshot is not a binary PPM\n";
        return 2;
    }
    std::printf("%d\n", WalkingFrameShown(man, shot) ? 1 : 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--walking") {
        return FindWalking(argv[2]);
    }
    const bool centre = argc == 6 && std::string(argv[1]) == "--centre";
    if (centre) {
        ++argv;
        --argc;
    }
    if (argc != 5) {
        std::cerr << "usage: screen_match [--centre] <package> <picture> <x> <y> [< screenshot.ppm]\n";
        return 2;
    }
    const std::vector<uint8_t> bytes = ReadFile(argv[1]);
    vxfmt::Package package;
    std::string error;
    if (!vxfmt::ReadPackage(bytes.data(), bytes.size(), package, &error)) {
        std::cerr << "screen_match: " << argv[1] << ": " << error << "\n";
        return 2;
    }
    const std::string name = platform::Utf8ToBig5(argv[2]);
    const vxfmt::Picture* picture = nullptr;
    for (const vxfmt::Picture& candidate : package.pictures) {
        if (candidate.name == name) {
            picture = &candidate;
            break;
        }
    }
    if (picture == nullptr) {
        std::cerr << "screen_match: no picture " << argv[2] << " in " << argv[1] << "\n";
        return 2;
    }
    const long left = std::atol(argv[3]) + picture->ownX;
    const long top = std::atol(argv[4]) + picture->ownY;
    if (centre) {
        std::printf("%ld %ld\n", left + picture->width / 2, top + picture->height / 2);
        return 0;
    }
    Screenshot shot;
    if (!ReadPpm(std::cin, shot)) {
        std::cerr << "screen_match: the screenshot is not a binary PPM\n";
        return 2;
    }
    std::printf("%d\n", ShareAt(shot, *picture, SolidPixels(*picture), {}, left, top));
    return 0;
}
