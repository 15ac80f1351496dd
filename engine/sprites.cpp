// Item managers (ranges of library animations) and the board sprites that
// show them: buildings and point markers placed by the game's tables.

#include <cstring>

#include "engine/board_state.h"

namespace vx::board {

namespace {

// Sprite numbers are slot + 1, so 0 can mean "no sprite". An empty slot gives null just like a
// number out of range.
Sprite* FindSprite(int32_t spriteNumber) {
    if (spriteNumber < 1 || spriteNumber > kMaxSprites) return nullptr;
    return Board().sprites[spriteNumber - 1].get();
}

// First == 0 marks a range that has not been filled in. zo_Create_Item_Man zeroes the record, so
// every range of a new item manager is refused until its First is set.
const ItemManRange* UsableRange(const ItemManRecord& itemMan, int32_t range) {
    if (range < 1 || range > kItemManRanges || itemMan.Ranges[range - 1].First == 0) return nullptr;
    return &itemMan.Ranges[range - 1];
}

template <typename T>
T ReadLE(const uint8_t* bytes) {
    T value{};
    // Copying byte by byte lets a value be read from any address, aligned or not.
    std::memcpy(&value, bytes, sizeof value);  // the engine runs on little-endian machines only
    return value;
}

}  // namespace

const ItemManRecord* FindItemMan(int32_t id) {
    const auto& itemMans = Board().itemMans;
    if (id < 1 || id > static_cast<int32_t>(itemMans.size())) return nullptr;
    return itemMans[id - 1].get();
}

// Goes from the sprite to its item manager, then Action picks the range, Frame the library
// animation within it, and the clock the picture within that animation. Null at any stage means
// there is nothing to draw or hit.
const vxfmt::Picture* SpritePicture(const Sprite& sprite, uint32_t clockMs) {
    const ItemManRecord* itemMan = FindItemMan(sprite.itemManId);
    if (itemMan == nullptr) return nullptr;
    // An action beyond the loaded ranges shows range 1 rather than nothing.
    const ItemManRange* range = UsableRange(*itemMan, sprite.record.Action);
    if (range == nullptr) range = UsableRange(*itemMan, 1);
    if (range == nullptr) return nullptr;
    // Frame counts from 1, and 0 or less is taken as 1. With First 40 and Last 43, frame 3 gives
    // 42, while frame 9 gives 48 and is held at 43. A Last below First sets no upper limit.
    int32_t libNumber = range->First + (sprite.record.Frame > 0 ? sprite.record.Frame : 1) - 1;
    if (range->Last >= range->First && libNumber > range->Last) libNumber = range->Last;
    const LibAni* ani = FindLibAni(libNumber);
    if (ani == nullptr) return nullptr;
    return &ani->frames[FrameAt(ani->frames, 0, ani->frames.size(), clockMs)];
}

}  // namespace vx::board

using vx::board::Board;

ItemManRecord* zo_Create_Item_Man() {
    auto& itemMans = Board().itemMans;
    if (static_cast<int32_t>(itemMans.size()) >= vx::board::kMaxItemMans) return nullptr;
    auto itemMan = std::make_unique<ItemManRecord>();
    std::memset(itemMan.get(), 0, sizeof(ItemManRecord));
    // The id is the position in the list plus one, which is how FindItemMan finds the record
    // again.
    itemMan->Id = static_cast<int32_t>(itemMans.size()) + 1;
    itemMans.push_back(std::move(itemMan));
    // Each record has its own allocation, so the pointer the game gets stays good while the list
    // grows.
    return itemMans.back().get();
}

// Reports on the first library animation of a range, taking offsets and size from its first frame.
// Unlike SpritePicture, it does not fall back to range 1: an unusable range yields six zeros.
void zo_Get_LAN2_Man_Scale_Data_By_Number(int32_t itemManId, int32_t range, int32_t* v1, int32_t* v2,
                                          int32_t* v3, int32_t* width, int32_t* height, int32_t* v6) {
    int32_t values[6] = {};  // own x, own y, frame count, width, height, 0
    const ItemManRecord* itemMan = vx::board::FindItemMan(itemManId);
    const ItemManRange* asked = itemMan == nullptr ? nullptr : vx::board::UsableRange(*itemMan, range);
    const vx::board::LibAni* ani = asked == nullptr ? nullptr : vx::board::FindLibAni(asked->First);
    if (ani != nullptr) {
        const vxfmt::Picture& first = ani->frames.front();
        values[0] = first.ownX;
        values[1] = first.ownY;
        values[2] = static_cast<int32_t>(ani->frames.size());
        values[3] = first.width;
        values[4] = first.height;
    }
    int32_t* const outs[6] = {v1, v2, v3, width, height, v6};
    for (int i = 0; i < 6; ++i) {
        // Callers may pass null for values they do not want; every other output is written, even
        // when nothing was found.
        if (outs[i] != nullptr) *outs[i] = values[i];
    }
}

// Reads the item manager id at byte 0, x and y at 4 and 8, and attr, Action and Frame at 12, 14
// and 16, so at least 18 bytes must be readable. Returns 0 for an unknown item manager or when
// every slot is taken.
int32_t zo_Add_LAN2_Man(const uint8_t* desc20) {
    if (desc20 == nullptr) return 0;
    const int32_t itemManId = vx::board::ReadLE<uint16_t>(desc20);
    if (vx::board::FindItemMan(itemManId) == nullptr) return 0;
    auto& sprites = Board().sprites;
    // The lowest free slot is used, so the number of a deleted sprite can come back for a new one.
    for (int32_t slot = 0; slot < vx::board::kMaxSprites; ++slot) {
        if (sprites[slot]) continue;
        auto sprite = std::make_unique<vx::board::Sprite>();
        sprite->itemManId = itemManId;
        sprite->x = vx::board::ReadLE<int32_t>(desc20 + 4);
        sprite->y = vx::board::ReadLE<int32_t>(desc20 + 8);
        sprite->attr = vx::board::ReadLE<uint16_t>(desc20 + 12);
        sprite->record.Action = vx::board::ReadLE<uint16_t>(desc20 + 14);
        sprite->record.Frame = vx::board::ReadLE<uint16_t>(desc20 + 16);
        sprites[slot] = std::move(sprite);
        return slot + 1;
    }
    return 0;
}

// The record is the sprite's own: a new Action or Frame written through it shows up in the next
// SpritePicture. The pointer dies when the sprite is deleted.
LAN2Record* zo_Get_LAN2_Man_Data_By_Number(int32_t spriteNumber) {
    vx::board::Sprite* sprite = vx::board::FindSprite(spriteNumber);
    return sprite == nullptr ? nullptr : &sprite->record;
}

void zo_Del_LAN2_Man(int32_t spriteNumber) {
    if (vx::board::FindSprite(spriteNumber) != nullptr) Board().sprites[spriteNumber - 1].reset();
}

void zo_Destroy_All_LAN2_Man() {
    for (auto& sprite : Board().sprites) sprite.reset();
    // The lit number would otherwise point at an emptied slot, or at a later sprite that takes it
    // over.
    Board().litSprite = 0;
}

// Finds the topmost sprite under a screen point and remembers it with its colour as the lit one.
// The early return for (0, 0) leaves the lit sprite and colour as they were.
int32_t zo_Get_Point_LAN2_Number(int32_t screenX, int32_t screenY, uint32_t colour) {
    vx::board::BoardState& board = Board();
    if (screenX == 0 && screenY == 0) return 0;  // the board painted as a background: no mouse
    // Sprites are placed in map coordinates, so the point is shifted by the board's shown position
    // before it is compared.
    const int32_t mapX = screenX + board.shownX;
    const int32_t mapY = screenY + board.shownY;
    int32_t best = 0;
    int32_t bestBottom = 0, bestX = 0;
    for (int32_t slot = 0; slot < vx::board::kMaxSprites; ++slot) {
        const vx::board::Sprite* sprite = board.sprites[slot].get();
        if (sprite == nullptr) continue;
        const vxfmt::Picture* picture = vx::board::SpritePicture(*sprite, board.clockMs);
        if (picture == nullptr) continue;
        const int32_t left = sprite->x + picture->ownX;
        const int32_t top = sprite->y + picture->ownY;
        if (!vx::PictureHitsPixel(*picture, left, top, mapX, mapY)) continue;
        // The one drawn last (lowest bottom edge, then rightmost) is the one seen.
        const int32_t bottom = top + picture->height;
        // Bottoms of 300 and 320 pick the 320; if both are 320, lefts of 50 and 70 pick the 70. On
        // a full tie, >= lets the later slot win.
        if (best == 0 || bottom > bestBottom || (bottom == bestBottom && left >= bestX)) {
            best = slot + 1;
            bestBottom = bottom;
            bestX = left;
        }
    }
    // Stored even when it is 0, so pointing at empty ground clears the lit sprite.
    board.litSprite = best;
    board.litColour = colour;
    return best;
}
