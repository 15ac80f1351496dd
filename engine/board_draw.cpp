// Drawing the board: the ground, then every object standing on it in depth
// order, so that a figure walks in front of what lies behind it.

#include <algorithm>
#include <cstring>

#include "engine/board_state.h"

namespace vx::board {

// Builds each buffer row from black, ground and black. With a 600-pixel-wide map, originX = -50
// and an 800-pixel buffer, left is 50 and right is 650: 50 black pixels, 600 copied, 150 black.
void DrawGround(const BufferView& dst, int32_t originX, int32_t originY) {
    const BoardState& board = Board();
    const int32_t mapWidth = board.hasMap ? board.map.Width() : 0;
    const int32_t mapHeight = board.hasMap ? board.map.Height() : 0;
    const int32_t left = std::clamp(-originX, 0, dst.width);  // buffer columns with ground
    // The lower bound keeps right from falling below left. A map entirely beside the buffer gives
    // left == right, and the row is then cleared without touching the ground data.
    const int32_t right = std::clamp(mapWidth - originX, left, dst.width);
    for (int32_t y = 0; y < dst.height; ++y) {
        uint16_t* row = dst.Row(y);
        const int32_t mapY = originY + y;
        if (mapY < 0 || mapY >= mapHeight || left == right) {
            std::memset(row, 0, static_cast<size_t>(dst.width) * 2);
            continue;
        }
        std::memset(row, 0, static_cast<size_t>(left) * 2);
        // originX + left is the first visible map column: -50 + 50 = 0, or 30 + 0 = 30 when the
        // view starts inside the map.
        const uint16_t* source = board.map.ground.data() + static_cast<size_t>(mapY) * mapWidth + originX + left;
        std::memcpy(row + left, source, static_cast<size_t>(right - left) * 2);
        std::memset(row + right, 0, static_cast<size_t>(dst.width - right) * 2);
    }
}

namespace {

// One picture waiting to be drawn. It points at a picture owned elsewhere, so the board's pictures
// must not change until the drawing loop is done.
struct Drawable {
    int32_t bottom;  // sort key: bottom edge on the map
    int32_t x;
    int32_t left;    // top-left on the map
    int32_t top;
    const vxfmt::Picture* picture;
    uint32_t colour;
    int32_t mode;
};

constexpr int32_t kKeyed = 0;
constexpr int32_t kTinted = 7;

}  // namespace

// Gathers what meets the buffer from the chosen groups, sorts it by depth and only then draws, so
// the groups can interleave.
void DrawBoardObjects(const BufferView& dst, int32_t originX, int32_t originY, DrawWhat what) {
    const BoardState& board = Board();
    std::vector<Drawable> drawables;
    auto add = [&](const vxfmt::Picture* picture, int32_t left, int32_t top, int32_t bottom, uint32_t colour,
                   int32_t mode) {
        if (picture == nullptr) return;
        // Touching an edge counts as outside: a piece 56 wide at left = 100 is dropped at originX
        // = 156 but kept at 155, where one column shows.
        if (left - originX >= dst.width || top - originY >= dst.height || left + picture->width <= originX ||
            top + picture->height <= originY) {
            return;  // nowhere near the buffer
        }
        drawables.push_back({bottom, left, left, top, picture, colour, mode});
    };
    if (what.scenery && board.hasMap) {
        for (const vxfmt::Picture& piece : board.map.scenery.pictures) {
            add(&piece, piece.ownX, piece.ownY, piece.ownY + piece.height, 0, kKeyed);
        }
    }
    if (what.sprites) {
        for (int32_t slot = 0; slot < kMaxSprites; ++slot) {
            const Sprite* sprite = board.sprites[slot].get();
            if (sprite == nullptr) continue;
            const vxfmt::Picture* picture = SpritePicture(*sprite, board.clockMs);
            if (picture == nullptr) continue;
            // litSprite holds a sprite number counted from 1, so 0 matches no slot.
            const bool lit = board.litSprite == slot + 1;
            const int32_t top = sprite->y + picture->ownY;
            add(picture, sprite->x + picture->ownX, top, top + picture->height, lit ? board.litColour : 0,
                lit ? kTinted : kKeyed);
        }
    }
    if (what.instances) {
        for (const auto& [number, instance] : board.instances) {
            const vxfmt::Picture* picture = InstancePicture(*instance);
            if (picture == nullptr) continue;
            const int32_t top = instance->y + picture->ownY;
            add(picture, instance->x + picture->ownX, top, top + picture->height, 0, kKeyed);
        }
    }
    if (what.figures) {
        for (const auto& [number, figure] : board.figures) {
            const vxfmt::Picture* picture = FigurePicture(*figure);
            if (picture == nullptr) continue;
            // A figure sorts by its own Y rather than its picture's bottom edge, so frames of
            // different heights do not change its depth.
            add(picture, figure->man.X + picture->ownX, figure->man.Y + picture->ownY, figure->man.Y, 0, kKeyed);
        }
    }
    // Smaller bottoms are drawn first and get covered by later ones. On a full tie the stable sort
    // keeps the gathering order, which puts figures over instances, sprites and scenery.
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) {
        return a.bottom != b.bottom ? a.bottom < b.bottom : a.x < b.x;
    });
    for (const Drawable& drawable : drawables) {
        DrawPicture(dst, *drawable.picture, drawable.left - originX, drawable.top - originY, drawable.colour,
                    drawable.mode, 0);
    }
}

}  // namespace vx::board
