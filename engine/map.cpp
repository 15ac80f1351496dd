// The board map: loading it, drawing the view that follows the focused
// figure, and the mini-map of the whole board.

#include <algorithm>
#include <cmath>

#include "engine/board_state.h"
#include "platform/platform.h"

namespace vx::board {

namespace {

constexpr double kViewGlidePxPerSecond = 1200;
constexpr int32_t kFigureBodyLift = 32;  // centre the figure's body, not its feet

// Milliseconds since the previous draw, capped so that a long stall (a movie,
// a dragged window) does not fling the figures across the board.
uint32_t TakeElapsed() {
    BoardState& board = Board();
    const uint32_t now = platform::GetTickCount();
    const uint32_t elapsed = board.clockRunning ? now - board.lastTick : 0;
    board.clockRunning = true;
    board.lastTick = now;
    return std::min(elapsed, kMaxStepMs);
}

double ClampView(double wanted, int32_t mapSide, int32_t viewSide) {
    return mapSide <= viewSide ? 0.0 : std::clamp(wanted, 0.0, static_cast<double>(mapSide - viewSide));
}

// Where a width x height view comes to rest on the focused figure: its body
// in the middle, unless that would show beyond the map's edge. False while
// no figure has the focus.
bool FocusRest(int32_t width, int32_t height, double& wantX, double& wantY) {
    const BoardState& board = Board();
    const Figure* figure = FindFigure(board.focus);
    if (figure == nullptr) return false;
    const int32_t mapWidth = board.hasMap ? board.map.Width() : 0;
    const int32_t mapHeight = board.hasMap ? board.map.Height() : 0;
    wantX = ClampView(figure->man.X - width / 2.0, mapWidth, width);
    wantY = ClampView(figure->man.Y - kFigureBodyLift - height / 2.0, mapHeight, height);
    return true;
}

void FollowFocus(int32_t width, int32_t height, uint32_t elapsedMs) {
    BoardState& board = Board();
    double wantX = 0, wantY = 0;
    if (!FocusRest(width, height, wantX, wantY)) return;
    const double dx = wantX - board.viewX;
    const double dy = wantY - board.viewY;
    const double distance = std::hypot(dx, dy);
    const double reach = kViewGlidePxPerSecond * elapsedMs / 1000.0;
    if (board.snapView || distance <= reach) {
        board.viewX = wantX;
        board.viewY = wantY;
    } else {
        board.viewX += dx * reach / distance;
        board.viewY += dy * reach / distance;
    }
    board.snapView = false;
}

// Averages the full-size board into exactly width x height pixels.
void BoxFilter(const std::vector<uint16_t>& source, int32_t sourceWidth, int32_t sourceHeight, uint16_t* out,
               int32_t width, int32_t height) {
    for (int32_t y = 0; y < height; ++y) {
        const int32_t y0 = static_cast<int32_t>(int64_t{y} * sourceHeight / height);
        const int32_t y1 = std::max(y0 + 1, static_cast<int32_t>(int64_t{y + 1} * sourceHeight / height));
        for (int32_t x = 0; x < width; ++x) {
            const int32_t x0 = static_cast<int32_t>(int64_t{x} * sourceWidth / width);
            const int32_t x1 = std::max(x0 + 1, static_cast<int32_t>(int64_t{x + 1} * sourceWidth / width));
            uint32_t r = 0, g = 0, b = 0, count = 0;
            for (int32_t sy = y0; sy < y1 && sy < sourceHeight; ++sy) {
                const uint16_t* row = source.data() + static_cast<size_t>(sy) * sourceWidth;
                for (int32_t sx = x0; sx < x1 && sx < sourceWidth; ++sx) {
                    r += row[sx] >> 11;
                    g += (row[sx] >> 5) & 0x3F;
                    b += row[sx] & 0x1F;
                    ++count;
                }
            }
            if (count == 0) count = 1;
            out[static_cast<size_t>(y) * width + x] =
                static_cast<uint16_t>((r / count) << 11 | (g / count) << 5 | (b / count));
        }
    }
}

}  // namespace

}  // namespace vx::board

using vx::board::Board;

int32_t zo_Load_Map(const char* path) {
    vx::board::BoardState& board = Board();
    // The new board starts empty of effects; figures and sprites are the
    // game's to remove, and man files, item managers and the library stay.
    // The view starts over whether or not the file is read again.
    board.instances.clear();
    board.snapView = true;
    board.viewX = board.viewY = 0;
    // The stamp is taken before the read: a file that changes during the
    // read differs from it and is read again next time. A file changed just
    // now has no stamp and is always read.
    const std::optional<platform::FileStamp> stamp =
        path != nullptr ? platform::SettledFileStamp(path) : std::nullopt;
    if (board.hasMap && stamp.has_value() && stamp == board.mapStamp) return 1;
    board.hasMap = false;
    board.mapStamp.reset();
    board.map = vxfmt::MapFile{};  // the old ground is freed before the new one is read
    std::vector<uint8_t> bytes;
    if (!vx::board::ReadContentFile(path, bytes)) return 0;
    std::string reason;
    if (!vxfmt::ReadMap(bytes.data(), bytes.size(), board.map, &reason)) {
        vx::board::ReportBadFile(path, reason);
        return 0;
    }
    board.hasMap = true;
    board.mapStamp = stamp;
    return 1;
}

void zo_Get_Map_Block_Data(int32_t* blocksAcross, int32_t* blocksDown, int32_t* blockWidth,
                           int32_t* blockHeight) {
    const vx::board::BoardState& board = Board();
    const int32_t values[4] = {board.hasMap ? board.map.blocksAcross : 0, board.hasMap ? board.map.blocksDown : 0,
                               board.hasMap ? board.map.blockWidth : 640, board.hasMap ? board.map.blockHeight : 480};
    int32_t* const outs[4] = {blocksAcross, blocksDown, blockWidth, blockHeight};
    for (int i = 0; i < 4; ++i) {
        if (outs[i] != nullptr) *outs[i] = values[i];
    }
}

void zo_Show_Map(uint16_t* dst, int32_t width, int32_t height, int32_t* viewX, int32_t* viewY,
                 int32_t /*layers*/, int32_t /*flags*/) {
    vx::board::BoardState& board = Board();
    // A target the game wrote since the last draw becomes the destination
    // before anything moves, so a figure never looks "still" on its old land.
    for (auto& [number, figure] : board.figures) vx::board::LatchTarget(*figure);
    const uint32_t elapsed = vx::board::TakeElapsed();
    for (auto& [number, figure] : board.figures) vx::board::AdvanceFigure(*figure, elapsed);
    vx::board::AdvanceInstances(elapsed);
    board.clockMs += elapsed;
    if (dst != nullptr && width > 0 && height > 0) {
        vx::board::FollowFocus(width, height, elapsed);
        board.shownX = static_cast<int32_t>(std::lround(board.viewX));
        board.shownY = static_cast<int32_t>(std::lround(board.viewY));
        const vx::BufferView view{dst, width, height, width * 2};
        vx::board::DrawGround(view, board.shownX, board.shownY);
        vx::board::DrawBoardObjects(view, board.shownX, board.shownY, {});
    }
    board.litSprite = 0;  // the tint shows for one draw; the game asks again every frame
    if (viewX != nullptr) *viewX = board.shownX;
    if (viewY != nullptr) *viewY = board.shownY;
}

int32_t zo_Get_Focus_View(int32_t width, int32_t height, int32_t* viewX, int32_t* viewY) {
    double wantX = 0, wantY = 0;
    if (!vx::board::FocusRest(width, height, wantX, wantY)) return 0;
    if (viewX != nullptr) *viewX = static_cast<int32_t>(std::lround(wantX));
    if (viewY != nullptr) *viewY = static_cast<int32_t>(std::lround(wantY));
    return 1;
}

void zo_Do_Small_Map(uint16_t* pixels, int32_t width, int32_t height, int32_t mode) {
    const vx::board::BoardState& board = Board();
    if (pixels == nullptr || width <= 0 || height <= 0) return;
    if (!board.hasMap) {
        std::fill(pixels, pixels + static_cast<size_t>(width) * height, uint16_t{0});
        return;
    }
    // Mode bit 0: the ground and its scenery; bit 1: buildings and points.
    const int32_t mapWidth = board.map.Width();
    const int32_t mapHeight = board.map.Height();
    std::vector<uint16_t> whole(static_cast<size_t>(mapWidth) * mapHeight, 0);
    const vx::BufferView view{whole.data(), mapWidth, mapHeight, mapWidth * 2};
    if (mode & 1) vx::board::DrawGround(view, 0, 0);
    vx::board::DrawBoardObjects(view, 0, 0, {.scenery = (mode & 1) != 0, .sprites = (mode & 2) != 0,
                                             .figures = false, .instances = false});
    vx::board::BoxFilter(whole, mapWidth, mapHeight, pixels, width, height);
}
