#pragma once
// The buildings and point markers on the board are the engine's board
// sprites. Tzo_GroundObj_Manage keeps the game's side of them: it loads their
// animation frames once, makes one sprite per entry of a board table at the
// entry's map position, files it under the entry's board index (1..5000),
// finds it again by board index or by the engine's sprite number, and
// removes it.
//
// The link runs both ways: the object holds the sprite number, and the
// sprite record's UserData holds the list node, whose id is the board index.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/vx.h"
#include "frame/zo_link.h"

class Tzo_GroundObj {
public:
    int32_t Lan2No = 0;  // the engine's sprite number
};

class Tzo_GroundObj_Manage {
public:
    static constexpr int32_t kCapacity = 5000;

    Tzo_GroundObj_Manage();
    Tzo_GroundObj_Manage(const Tzo_GroundObj_Manage&) = delete;
    Tzo_GroundObj_Manage& operator=(const Tzo_GroundObj_Manage&) = delete;
    ~Tzo_GroundObj_Manage();

    // Empty the manager, then load the frames of the buildings (one look per
    // owner 0..4 in action ranges 1..5) or of the point markers (range 1).
    void InitBuildings();
    void InitPoints();
    // Make an engine item manager and load the frames into it; the item
    // manager's id, or 0 when the engine could make none.
    int32_t LoadBuildingAnis();
    int32_t LoadPointAnis();

    // The sprite of board index `index` with the middle of its bottom edge at
    // map point (x + 16, y + 32). Skipped when the index is taken or outside
    // 1..5000, the action is not positive, no frames are loaded or the engine
    // refuses; a full list shows an "error" box.
    void AddGround(int32_t action, int32_t frame, int32_t x, int32_t y, int32_t index,
                   int32_t attr);
    // Removes the sprite of a board index; an "error" box when there is none.
    void Del(int32_t index);
    // Del for every sprite, newest first.
    void DelAll();
    // The node of a board index, null outside 1..5000 or without a sprite.
    TZoLinkNode* Get_Ground_By_Index(int32_t index) const;
    Tzo_GroundObj* GetGround(int32_t index) const;
    // The node of an engine sprite, only when the sprite is one of this
    // manager's (a sprite of the other manager is never taken for one of these).
    TZoLinkNode* GetByManNumber(int32_t spriteNumber) const;
    // Deletes every sprite in the engine, frees every object, empties the list.
    void Clear();

    TZoLink Ground_List{kCapacity};
    int32_t ItemManId = 0;

private:
    void FreeAll();

    // Every object ever made; nodes point into it and keep their object when
    // they are recycled.
    std::vector<std::unique_ptr<Tzo_GroundObj>> objects_;
};

// The buildings and the point markers; made by the game controller with the
// first game and kept.
extern Tzo_GroundObj_Manage* Ground_Manage;
extern Tzo_GroundObj_Manage* Point_Manage;
