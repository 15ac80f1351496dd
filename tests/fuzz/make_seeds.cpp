// Writes the fuzz targets' seed corpus (tests/fuzz/corpus/<target>/): a few
// tiny files of each format, made with the same writers as the content
// builder, and the smallest real files of the built data where they are
// small. Run by hand when a format changes:
//   make_seeds <built data folder> tests/fuzz/corpus
// The font seed is rendered from a system font under its own licence: its
// notice (tests/fuzz/corpus/NOTICE) says when it was made.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "engine/man_format.h"
#include "engine/map_format.h"
#include "engine/movie_format.h"
#include "game/record/game_data.h"

namespace fs = std::filesystem;

namespace {

// Replaces a file that is already there, so a second run refreshes the corpus. Binary mode keeps
// the bytes as given, and an empty vector still makes a file, which the base_game seed relies on.
void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Alpha values are stored only for the Alpha kind, one per pixel, which is what fuzz_package
// checks in a picture it has read.
vxfmt::Picture Picture(const std::string& name, uint16_t width, uint16_t height, vxfmt::PixelKind kind,
                       int32_t ownX, int32_t ownY, uint16_t delayMs) {
    vxfmt::Picture picture;
    picture.name = name;
    picture.width = width;
    picture.height = height;
    picture.kind = kind;
    picture.ownX = ownX;
    picture.ownY = ownY;
    picture.delayMs = delayMs;
    for (size_t i = 0; i < size_t{width} * height; ++i) {
        // Every third pixel, from the first on, is the key colour, whatever the kind. The others
        // follow from the index, cut to 16 bits: pixel 1 is 0x2468 and pixel 2 is 0x369C. The
        // alpha values wrap at 256, so a sixth pixel gets 300 - 256 = 44.
        picture.pixels.push_back(i % 3 == 0 ? vxfmt::kColourKey : static_cast<uint16_t>(0x1234 * (i + 1)));
        if (kind == vxfmt::PixelKind::Alpha) picture.alpha.push_back(static_cast<uint8_t>(i * 60));
    }
    return picture;
}

// One picture of each pixel kind, each of a different size. The second has a delay of 0 and its
// own point moved by (1, -1), so that neither delays nor positions are uniform along the run.
vxfmt::Package Frames(int32_t ownX, int32_t ownY) {
    vxfmt::Package package;
    package.pictures = {Picture("f1", 3, 2, vxfmt::PixelKind::ColourKeyed, ownX, ownY, 80),
                        Picture("f2", 2, 3, vxfmt::PixelKind::Alpha, ownX + 1, ownY - 1, 0),
                        Picture("f3", 4, 1, vxfmt::PixelKind::Opaque, ownX, ownY, 120)};
    return package;
}

// Each slot must be below the glyph count of the encoding, as it indexes the table directly. Slots
// not listed keep an empty glyph.
vxfmt::Font Font(vxfmt::FontEncoding encoding, uint16_t width, uint16_t height, const std::vector<int>& slots) {
    vxfmt::Font font;
    font.cellWidth = width;
    font.cellHeight = height;
    font.encoding = encoding;
    font.glyphs.resize(encoding == vxfmt::FontEncoding::Big5 ? vxfmt::kBig5Slots : 256);
    for (const int slot : slots) {
        std::vector<uint8_t>& glyph = font.glyphs[static_cast<size_t>(slot)];
        // The bytes depend on the slot, so glyphs differ from each other: 'A' (65) starts 65, 162,
        // 3, the last being 259 cut to 8 bits.
        for (size_t i = 0; i < size_t{width} * height; ++i) glyph.push_back(static_cast<uint8_t>(i * 97 + slot));
    }
    return font;
}

// Three frames of 4 by 3 pixels: a plain one, the same with only pixel 5 changed, and one where
// every pixel differs from the frame before. Together they give the writer both kept and changed
// runs.
std::vector<uint8_t> Movie(bool withSound) {
    const vxfmt::MovieHeader header{4, 3, 40, 3};
    std::vector<std::vector<uint16_t>> frames(3, std::vector<uint16_t>(12, 0x0841));
    frames[1][5] = 0xF800;  // a copy run among kept pixels
    for (size_t i = 0; i < 12; ++i) frames[2][i] = static_cast<uint16_t>(i * 0x1111);
    std::vector<uint8_t> wav;
    if (withSound) {
        // A mono 16-bit PCM header at 22050 Hz for two samples. The sizes are written by hand: 4
        // bytes of data, and 36 + 4 = 40 for the RIFF chunk, so adding samples means changing
        // both.
        const uint8_t header44[] = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                    16,  0,   0,   0,   1,  0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0,
                                    2,   0,   16,  0,   'd', 'a', 't', 'a', 4, 0, 0, 0};
        wav.assign(std::begin(header44), std::end(header44));
        wav.insert(wav.end(), {0x10, 0x00, 0xF0, 0xFF});
    }
    return vxfmt::WriteMovie(header, frames, wav);
}

// Tokens of the scene-script target: a byte below 0x80 picks one of its
// words, 0xFF ends the script and the bytes after it are the frames' input.
std::vector<uint8_t> Script(std::vector<uint8_t> words, std::vector<uint8_t> input) {
    // The interpreter target reads one input byte per frame, starting right after the 0xFF; bit 0
    // is a click and bit 1 sends key code 27. The input {0, 0, 1, 0, 2, 0} therefore clicks in
    // frame 2 and presses the key in frame 4, counting from 0.
    words.push_back(0xFF);
    words.insert(words.end(), input.begin(), input.end());
    return words;
}

// Copies exactly the file named; sizes are not compared here, so the caller picks a small one. A
// file that is not built is reported and skipped, and the remaining seeds are still written.
void CopySmallest(const fs::path& data, const std::string& folder, const std::string& name, const fs::path& to) {
    const fs::path from = data / folder / name;
    if (!fs::exists(from)) {
        std::fprintf(stderr, "make_seeds: %s is not built\n", from.c_str());
        return;
    }
    fs::create_directories(to);
    fs::copy_file(from, to / ("real_" + name), fs::copy_options::overwrite_existing);
}

}  // namespace

// One damage of fuzz_save_slot's input: the 16-bit offset of a field in the
// save image, then four bytes laid over it (xor).
std::vector<uint8_t> Patch(size_t offset, uint32_t flip) {
    // Both numbers go low byte first, as fuzz_save_slot reads them. Offset 0x1234 with flip
    // 0x80000000 becomes 34 12 00 00 00 80. Zero bytes in the flip change nothing, so a field of
    // one byte can be hit without touching its neighbours.
    return {static_cast<uint8_t>(offset), static_cast<uint8_t>(offset >> 8),   static_cast<uint8_t>(flip),
            static_cast<uint8_t>(flip >> 8), static_cast<uint8_t>(flip >> 16), static_cast<uint8_t>(flip >> 24)};
}

// The offset comes from the compiled layout of T_GameData, so seeds written before a change to
// that struct point at other fields afterwards. Seats count from 0.
constexpr size_t PlayerField(int seat, size_t field) {
    return offsetof(T_GameData, Players) + sizeof(T_PlayerData) * static_cast<size_t>(seat) + field;
}

constexpr size_t LandField(int land, size_t field) {
    return offsetof(T_GameData, Lands) + sizeof(T_LandData) * static_cast<size_t>(land) + field;
}

// Damages to the fields the loader checks and the game then plays with.
void WriteSaveSlotSeeds(const fs::path& folder) {
    struct Seed {
        const char* name;
        size_t offset;
        uint32_t flip;
    };
    // The last number holds the bits to turn over, not the value to store: 0x07 laid over a 2
    // gives 5. What a seed leads to thus depends on the base game the target has played.
    const Seed seeds[] = {
        {"seat_count", offsetof(T_GameData, PlayerCount), 0x06},
        {"board_number", offsetof(T_GameData, MapNo), 0x03},
        {"current_seat", offsetof(T_GameData, CurPlayerNo), 0x07},
        {"day_count", offsetof(T_GameData, DayCount), 0x00100000},
        {"price_index", offsetof(T_GameData, PriceIndex), 0x7F000000},
        {"land_count", offsetof(T_GameData, LandCount), 0x0100},
        {"land_owner", LandField(5, offsetof(T_LandData, Owner)), 0x07},
        {"land_level", LandField(5, offsetof(T_LandData, Level)), 0x09},
        {"cash_sign", PlayerField(0, offsetof(T_PlayerData, Cash)), 0x80000000},
        {"card_count", PlayerField(1, offsetof(T_PlayerData, CardCount)), 0x7F},
        {"card_kind", PlayerField(0, offsetof(T_PlayerData, Cards)), 0x0F},
        {"stock_price", offsetof(T_GameData, StockStates), 0x7F800000},
        {"history_count", offsetof(T_GameData, HistoryCount), 0x0200},
        {"figure_tile", offsetof(T_GameData, Moves) + offsetof(T_PlayerMove, Tile), 0x4000},
    };
    // An empty input holds no patch, so the target loads its base game undamaged.
    Write(folder / "base_game", {});
    std::vector<uint8_t> all;
    for (const Seed& seed : seeds) {
        const std::vector<uint8_t> patch = Patch(seed.offset, seed.flip);
        Write(folder / seed.name, patch);
        // Takes whole patches until 4 * 6 = 24 bytes are reached, that is the first four seeds of
        // the table. Reordering the table changes this file.
        if (all.size() < 4 * patch.size()) {
            all.insert(all.end(), patch.begin(), patch.end());
        }
    }
    Write(folder / "first_four_together", all);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_seeds <built data folder> <corpus folder>\n");
        return 2;
    }
    const fs::path data = argv[1];
    const fs::path out = argv[2];

    vxfmt::Package still;
    // The underscore ends the hex escape; a hex digit in its place would be read as part of it.
    still.pictures = {Picture("\xA4\x48_001.TGA", 2, 2, vxfmt::PixelKind::Opaque, 0, 0, 0)};
    Write(out / "fuzz_package/tiny_still", vxfmt::WritePackage(still));
    Write(out / "fuzz_package/tiny_kinds", vxfmt::WritePackage(Frames(-3, 5)));
    CopySmallest(data, "Ani", "MouseClick.Ani", out / "fuzz_package");

    Write(out / "fuzz_anim/tiny_frames", vxfmt::WritePackage(Frames(-2, -4)));
    Write(out / "fuzz_anim/tiny_still", vxfmt::WritePackage(still));
    CopySmallest(data, "build", "point13.Ani", out / "fuzz_anim");

    using vxfmt::FontEncoding;
    // These slots, and the two of the Big5 font below, belong to characters in the text that
    // fuzz_font draws, so accepted seeds reach real glyphs and not only empty ones.
    Write(out / "fuzz_font/tiny_single", vxfmt::WriteFont(Font(FontEncoding::SingleByte, 3, 4, {'A', 'b', 'n', 0x81})));
    Write(out / "fuzz_font/tiny_big5", vxfmt::WriteFont(Font(FontEncoding::Big5, 4, 4,
                                                             {vxfmt::Big5Slot(0xA4, 0x40), vxfmt::Big5Slot(0xB3, 0x5C)})));
    CopySmallest(data, "font", "EM0612.Fnt", out / "fuzz_font");

    vxfmt::ManFile man;
    // The pairs below give a first picture and a count into these three pictures, so first + count
    // must not exceed 3. Facing 2 has both poses, 5 and 6 have one each, and the other facings are
    // left unset. Facing 6 is the one the target's figure starts with.
    man.frames = Frames(-1, -3);
    man.At(2, vxfmt::ManPose::Stand) = {0, 1};
    man.At(2, vxfmt::ManPose::Walk) = {0, 3};
    man.At(6, vxfmt::ManPose::Walk) = {1, 2};
    man.At(5, vxfmt::ManPose::Stand) = {2, 1};
    Write(out / "fuzz_man/tiny_walker", vxfmt::WriteMan(man));
    CopySmallest(data, "man", "NO_MAN.Man", out / "fuzz_man");

    vxfmt::MapFile map;
    map.blocksAcross = 2;
    map.blocksDown = 2;
    map.blockWidth = 4;
    map.blockHeight = 3;
    // The block counts and sizes must be set before this loop, since Width() and Height() decide
    // how many ground pixels are added.
    for (int i = 0; i < map.Width() * map.Height(); ++i) map.ground.push_back(static_cast<uint16_t>(i * 0x0421));
    Write(out / "fuzz_map/tiny_bare", vxfmt::WriteMap(map));
    // Added only after the bare map is written, so the two seeds differ in nothing but the
    // scenery.
    map.scenery = Frames(1, 2);
    Write(out / "fuzz_map/tiny_scenery", vxfmt::WriteMap(map));

    Write(out / "fuzz_movie/tiny_silent", Movie(false));
    Write(out / "fuzz_movie/tiny_sound", Movie(true));

    // ShowON, Talk "ab", Delay 6, WaitKeyDown, End.
    Write(out / "fuzz_script/talk", Script({5, 11, 37, 16, 22, 17, 10}, {0, 0, 1, 0, 2, 0}));
    // LoadAni (a package that is not there), ShowPicture 0 1 24 255, ShowScroll 8, ClearShowPicture 0, End.
    Write(out / "fuzz_script/pictures", Script({1, 43, 14, 20, 21, 24, 27, 19, 23, 15, 20, 10}, {1, 1, 0, 2}));

    // The tokenizer gets real files only; if neither is built, its corpus folder is not created.
    CopySmallest(data, "dat", "monthtalk04.txt", out / "fuzz_tokenizer");
    CopySmallest(data, "dat", "point01.txt", out / "fuzz_tokenizer");
    WriteSaveSlotSeeds(out / "fuzz_save_slot");
    return 0;
}
