// One frame of the board: the map view with four figures, every building and
// point sprite of a board and a playing effect, beside a plain frame copy.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/man_format.h"
#include "engine/map_format.h"
#include "engine/vx.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/engine/board_fixtures.h"

namespace {

// The view size in pixels, used both for the board frame and for the plain copy, so the two
// timings cover the same 480,000 pixels.
constexpr int32_t kW = 800, kH = 600;

// Every seventh pixel transparent, so the keyed blit has keys to skip.
vxfmt::Picture Keyed(uint16_t colour, uint16_t width, uint16_t height, int32_t ownX, int32_t ownY) {
    vxfmt::Picture picture = boardtest::Solid("b", width, height, colour, ownX, ownY);
    for (size_t i = 0; i < picture.pixels.size(); i += 7) picture.pixels[i] = vxfmt::kColourKey;
    return picture;
}

// Hands back the path for the loaders. The stream is a temporary that is destroyed at the end of
// its statement, which flushes and closes the file before anything opens it.
std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories("bench_fixtures");
    const std::string path = "bench_fixtures/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A 3 x 3 block board with 100 sprites around a loop, four walking figures
// and an effect, seen through an 800 x 600 view.
void SetUpBoard() {
    platform::UseHeadlessBackend();
    vxfmt::MapFile map;
    map.blocksAcross = map.blocksDown = 3;
    map.ground.resize(size_t(map.Width()) * map.Height());
    // Varied ground from a multiplicative hash, keeping bits 16 to 31 of the product: i = 1 gives
    // 0x9E37 and i = 2 gives 0x3C6E.
    for (size_t i = 0; i < map.ground.size(); ++i) map.ground[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
    // The two strides scatter the pieces and the remainders bound their positions: piece 5 lands
    // at x = 1985 % 1860 = 125, y = 1055.
    for (int i = 0; i < 150; ++i) map.scenery.pictures.push_back(Keyed(0x07E0, 56, 80, (i * 397) % 1860, (i * 211) % 1360));
    zo_Load_Map(Write("board.map", vxfmt::WriteMap(map)).c_str());

    vxfmt::Package building;
    building.pictures = {Keyed(0xF800, 96, 120, 0, 0)};
    vxfmt::Package effect;
    // An own x of -24 is half the width of 48, which centres each frame on the point it is placed
    // at.
    for (int f = 0; f < 6; ++f) effect.pictures.push_back(Keyed(0x001F, 48, 48, -24, -60));
    const int32_t lib = zo_LoadAni_To_Map(Write("building.Ani", vxfmt::WritePackage(building)).c_str());
    const int32_t dice = zo_LoadAni_To_Map(Write("effect.Ani", vxfmt::WritePackage(effect)).c_str());
    ItemManRecord* itemMan = zo_Create_Item_Man();
    itemMan->Ranges[0].First = itemMan->Ranges[0].Last = static_cast<uint16_t>(lib);
    for (int i = 0; i < 100; ++i) {
        // The record is filled by byte offset: id at 0, x at 4, y at 8 and two 16-bit ones at 14
        // and 16. The other bytes stay zero, and memcpy avoids alignment trouble in a byte array.
        uint8_t desc[20] = {};
        const uint16_t id = static_cast<uint16_t>(itemMan->Id), one = 1;
        // Four rows of 25 points: i = 26 gives x = 260, y = 500.
        const int32_t x = 200 + (i % 25) * 60, y = 200 + (i / 25) * 300;
        std::memcpy(desc, &id, 2);
        std::memcpy(desc + 4, &x, 4);
        std::memcpy(desc + 8, &y, 4);
        std::memcpy(desc + 14, &one, 2);
        std::memcpy(desc + 16, &one, 2);
        zo_Add_LAN2_Man(desc);
    }
    vxfmt::ManFile man;
    man.frames.pictures = {Keyed(0xFFE0, 48, 64, -24, -64)};
    man.At(5, vxfmt::ManPose::Stand) = {0, 1};
    const int32_t manNumber = zo_Load_Man_To_Map(Write("figure.Man", vxfmt::WriteMan(man)).c_str());
    for (int seat = 0; seat < 4; ++seat) {
        T_LanManDesc desc{};
        desc.ManNumber = static_cast<uint16_t>(manNumber);
        // The figures stand 20 pixels apart but are 48 wide, so their pictures overlap.
        desc.X = 900 + seat * 20;
        desc.Y = 700;
        desc.Facing = 6;
        desc.Speed = 180;
        const int32_t figure = zo_Add_Lan_Man(&desc);
        if (seat == 0) zo_Set_Lan_Man_Focus(figure);
    }
    zo_ADD_ANI(dice, 940, 700, 0);
}

void BM_ShowMap(benchmark::State& state) {
    // The setup stays outside the timed loop, so file writing and loading do not count.
    SetUpBoard();
    std::vector<uint16_t> screen(size_t{kW} * kH);
    int32_t viewX = 0, viewY = 0;
    for (auto _ : state) {
        // Moves the headless clock by about one frame at 60 per second, so every draw has board
        // time to advance.
        platform::CurrentHeadless()->AdvanceClock(16);
        zo_Show_Map(screen.data(), kW, kH, &viewX, &viewY, -1, 0);
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(BM_ShowMap)->Unit(benchmark::kMicrosecond);

void BM_PlainFrameCopy(benchmark::State& state) {
    std::vector<uint16_t> source(size_t{kW} * kH, 0x1234), screen(size_t{kW} * kH);
    for (auto _ : state) {
        // Two bytes per pixel, so each pass copies 960,000 bytes.
        std::memcpy(screen.data(), source.data(), screen.size() * 2);
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
