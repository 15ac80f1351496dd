#pragma once
// Everything the engine keeps about the board between calls: the map, the
// loaded figure files and the figures on the map, the map animation library
// and its playing instances, the item managers and the board sprites, the
// view and the board's clock. One instance for the process (main thread).
//
// Records handed to the game live inside heap objects that are never moved,
// so their addresses stay valid until the object is deleted.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw.h"
#include "engine/man_format.h"
#include "engine/map_format.h"
#include "engine/vx.h"
#include "platform/files.h"

namespace vx::board {

constexpr int32_t kMaxMans = 1000;
constexpr int32_t kMaxFigures = 256;          // on the map at once
constexpr int32_t kMaxLibraryAnis = 20000;    // numbers ever handed out
constexpr int32_t kMaxAniInstances = 4096;    // playing at once
constexpr int32_t kMaxItemMans = 64;
constexpr int32_t kMaxSprites = 5000;         // sprite numbers 1..5000
constexpr int32_t kItemManRanges = 16;
constexpr uint32_t kMaxStepMs = 100;          // time a single draw may advance the board
constexpr uint16_t kDefaultFrameMs = 100;     // frames that carry no delay of their own

struct Figure {
    FigureRecord record{};
    ManRecord man{};
    // The walk in progress: where it began and how far along it the figure is.
    int32_t startX = 0;
    int32_t startY = 0;
    double travelled = 0;
    uint32_t walkMs = 0;  // time spent walking, drives the walking frames
};

struct LibAni {
    LibAniRecord record{};
    std::vector<vxfmt::Picture> frames;  // empty when the load failed
};

struct AniInstance {
    AniRecord record{};
    int32_t libNumber = 0;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t ageMs = 0;
};

struct Sprite {
    LAN2Record record{};
    int32_t itemManId = 0;
    int32_t x = 0;  // top-left on the map
    int32_t y = 0;
    uint16_t attr = 0;
};

struct BoardState {
    bool hasMap = false;
    vxfmt::MapFile map;
    // The version of the file `map` was read from; nullopt while no map is
    // loaded. The map is never changed after it is read.
    std::optional<platform::FileStamp> mapStamp;

    std::vector<std::unique_ptr<vxfmt::ManFile>> mans;  // man number = index + 1
    std::map<int32_t, std::unique_ptr<Figure>> figures;
    int32_t nextFigure = 1;  // figure numbers are never reused in a process
    int32_t focus = 0;

    std::vector<std::unique_ptr<LibAni>> library;  // library number = index + 1
    std::map<int32_t, std::unique_ptr<AniInstance>> instances;
    int32_t nextInstance = 1;

    std::vector<std::unique_ptr<ItemManRecord>> itemMans;  // id = index + 1
    std::array<std::unique_ptr<Sprite>, kMaxSprites> sprites;  // sprite n at n - 1

    // The view's top-left in map pixels, kept between draws.
    double viewX = 0;
    double viewY = 0;
    bool snapView = true;  // jump to the focused figure instead of gliding (new board, new focus)
    int32_t shownX = 0;    // the view of the last draw, in whole pixels
    int32_t shownY = 0;

    bool clockRunning = false;
    uint32_t lastTick = 0;
    uint32_t clockMs = 0;  // board time, drives looping animations

    int32_t litSprite = 0;  // tinted at the next draw
    uint32_t litColour = 0;
};

BoardState& Board();

// Looking up and moving board objects
const vxfmt::ManFile* Man(int32_t manNumber);
Figure* FindFigure(int32_t figureNumber);
// Copies a changed target into the destination and starts the walk there.
void LatchTarget(Figure& figure);
void AdvanceFigure(Figure& figure, uint32_t elapsedMs);
// The picture a figure shows now, or null.
const vxfmt::Picture* FigurePicture(const Figure& figure);
const ItemManRecord* FindItemMan(int32_t id);
const LibAni* FindLibAni(int32_t libNumber);
const vxfmt::Picture* SpritePicture(const Sprite& sprite, uint32_t clockMs);
const vxfmt::Picture* InstancePicture(const AniInstance& instance);
// Moves the instances on; one-shot ones that have played out leave the board.
void AdvanceInstances(uint32_t elapsedMs);

// Which frame of a run of pictures shows after `ms`, looping.
size_t FrameAt(const std::vector<vxfmt::Picture>& pictures, size_t first, size_t count, uint32_t ms);
// The playing time of a run of pictures.
uint32_t RunLength(const std::vector<vxfmt::Picture>& pictures, size_t first, size_t count);

// Draws scenery, sprites, figures and instances that meet the buffer, sorted
// by bottom edge then x, with the buffer's top-left at map (originX, originY).
struct DrawWhat {
    bool scenery = true;
    bool sprites = true;
    bool figures = true;
    bool instances = true;
};
void DrawBoardObjects(const BufferView& dst, int32_t originX, int32_t originY, DrawWhat what);
// Copies the ground under the buffer (black outside the map).
void DrawGround(const BufferView& dst, int32_t originX, int32_t originY);

// Reports a file the engine refuses, once per call, on stderr.
void ReportBadFile(const char* path, const std::string& reason);
// Reads a whole content file; false (silently) when it is missing.
bool ReadContentFile(const char* path, std::vector<uint8_t>& out);

}  // namespace vx::board
