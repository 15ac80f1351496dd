#pragma once
// Small board files written by the tests themselves: plain-coloured
// pictures, animations, figures and maps under the build folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "engine/man_format.h"
#include "engine/map_format.h"
#include "platform/headless.h"

#include <unistd.h>

namespace boardtest {

// One folder per test process: ctest runs the tests side by side.
inline const std::string kDir = "test_fixtures/board" + std::to_string(getpid());

// A colour-keyed picture of one colour with no pixel transparent yet.
inline vxfmt::Picture Solid(const std::string& name, uint16_t width, uint16_t height, uint16_t colour,
                            int32_t ownX = 0, int32_t ownY = 0) {
    vxfmt::Picture picture;
    picture.name = name;
    picture.width = width;
    picture.height = height;
    picture.ownX = ownX;
    picture.ownY = ownY;
    picture.kind = vxfmt::PixelKind::ColourKeyed;
    picture.pixels.assign(size_t{width} * height, colour);
    return picture;
}

// A keyed picture of one colour with a transparent first column.
inline vxfmt::Picture Block(uint16_t colour, uint16_t width, uint16_t height, int32_t ownX = 0, int32_t ownY = 0,
                            uint16_t delayMs = 0) {
    vxfmt::Picture picture = Solid("p", width, height, colour, ownX, ownY);
    picture.delayMs = delayMs;
    for (uint16_t y = 0; y < height; ++y) picture.pixels[size_t{y} * width] = vxfmt::kColourKey;
    return picture;
}

inline std::string WriteFixture(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(kDir);
    const std::string path = kDir + "/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

// An animation of the given frames; returns its path.
inline std::string WriteAni(const std::string& name, std::vector<vxfmt::Picture> frames) {
    vxfmt::Package package;
    package.pictures = std::move(frames);
    return WriteFixture(name, vxfmt::WritePackage(package));
}

// A map of plain ground, split into a left and a right colour.
inline vxfmt::MapFile TwoColourMap(uint16_t across, uint16_t down, uint16_t blockWidth, uint16_t blockHeight,
                                   uint16_t left, uint16_t right) {
    vxfmt::MapFile map;
    map.blocksAcross = across;
    map.blocksDown = down;
    map.blockWidth = blockWidth;
    map.blockHeight = blockHeight;
    map.ground.resize(size_t(map.Width()) * map.Height());
    for (int32_t y = 0; y < map.Height(); ++y) {
        for (int32_t x = 0; x < map.Width(); ++x) {
            map.ground[size_t(y) * map.Width() + x] = x < map.Width() / 2 ? left : right;
        }
    }
    return map;
}

// A figure that shows `colour` whichever way it faces, a 16 x 24 frame
// standing on its foot point.
inline vxfmt::ManFile PlainMan(uint16_t colour) {
    vxfmt::ManFile man;
    man.frames.pictures.push_back(Block(colour, 16, 24, -8, -24));
    man.At(5, vxfmt::ManPose::Stand) = {0, 1};
    return man;
}

inline void AdvanceClock(uint32_t ms) { platform::CurrentHeadless()->AdvanceClock(ms); }

}  // namespace boardtest
