/*
 * Puts board sprites into the engine, files each under a list node and takes them away again.
 * AddGround needs the item manager id that InitBuildings or InitPoints stores, so one of them has
 * to run before sprites can be added. AddGround makes the sprite, then the node, then ties the two
 * in both directions; Del and Clear cut that tie before they delete the sprite. A lookup by sprite
 * number follows the engine's record back to the node and checks that this manager holds it.
 */
#include "frame/ground_obj.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/board_sprite_files.h"
#include "platform/platform.h"

Tzo_GroundObj_Manage* Ground_Manage = nullptr;
Tzo_GroundObj_Manage* Point_Manage = nullptr;

namespace {

void ShowError(const char* text) { platform::CurrentBackend().ShowMessageBox("error", text); }

// The node must not be null. The result is null when the node carries no object, which Del and
// Clear test for.
Tzo_GroundObj* ObjectOf(const TZoLinkNode* node) { return static_cast<Tzo_GroundObj*>(node->Data); }

// Loads the files of one action range one after another; the engine numbers
// consecutive loads consecutively, so first..last covers all of them.
void LoadRange(ItemManRange& range, const std::vector<std::string>& files) {
    // Loads numbered 41, 42 and 43 give the range 41..43. A single file makes First equal to Last,
    // and an empty list leaves the range 0..0.
    int32_t first = 0;
    int32_t last = 0;
    for (size_t k = 0; k < files.size(); ++k) {
        last = zo_LoadAni_To_Map(files[k].c_str());
        if (k == 0) {
            first = last;
        }
    }
    range.First = static_cast<uint16_t>(first);
    range.Last = static_cast<uint16_t>(last);
}

template <typename T>
void PutLE(uint8_t* at, T value) {
    // The type of the value decides how many bytes are written, so callers cast to the width of
    // the field. Copying bytes also works where the offset is not aligned for T.
    std::memcpy(at, &value, sizeof value);
}

}  // namespace

Tzo_GroundObj_Manage::Tzo_GroundObj_Manage() = default;

Tzo_GroundObj_Manage::~Tzo_GroundObj_Manage() { Clear(); }

void Tzo_GroundObj_Manage::InitBuildings() {
    // The old sprites go while the old frames are still the current ones; ItemManId is replaced
    // only afterwards.
    Clear();
    ItemManId = LoadBuildingAnis();
}

void Tzo_GroundObj_Manage::InitPoints() {
    Clear();
    ItemManId = LoadPointAnis();
}

int32_t Tzo_GroundObj_Manage::LoadBuildingAnis() {
    ItemManRecord* itemMan = zo_Create_Item_Man();
    if (itemMan == nullptr) {
        return 0;
    }
    // Range r + 1 is the look of owner r: a sprite's action is its owner + 1.
    for (int owner = 0; owner < kBuildingRanges; ++owner) {
        LoadRange(itemMan->Ranges[owner], BuildingRangeFiles(owner));
    }
    return itemMan->Id;
}

int32_t Tzo_GroundObj_Manage::LoadPointAnis() {
    ItemManRecord* itemMan = zo_Create_Item_Man();
    if (itemMan == nullptr) {
        return 0;
    }
    LoadRange(itemMan->Ranges[0], PointMarkerFiles());
    return itemMan->Id;
}

void Tzo_GroundObj_Manage::AddGround(int32_t action, int32_t frame, int32_t x, int32_t y,
                                     int32_t index, int32_t attr) {
    // Tested ahead of the index, so a full list shows the box even for an index that would be
    // skipped silently below.
    if (Ground_List.Capacity < Ground_List.Count + 1) {
        char text[80];
        std::snprintf(text, sizeof text, " Node_Create() failed!,index = %d,Max = %d", index,
                      Ground_List.Capacity);
        ShowError(text);
        return;
    }
    // A taken index keeps its present sprite; the new one is dropped without a message.
    if (index < 1 || index > kCapacity || Get_Ground_By_Index(index) != nullptr ||
        ItemManId == 0 || action <= 0) {
        return;
    }
    int32_t width = 0;
    int32_t height = 0;
    zo_Get_LAN2_Man_Scale_Data_By_Number(ItemManId, 1, nullptr, nullptr, nullptr, &width, &height,
                                         nullptr);
    // Bytes 2..3 and 18..19 are not written below and stay zero.
    uint8_t desc[20] = {};
    PutLE(desc + 0, static_cast<uint16_t>(ItemManId));
    // With x = 100 and a width of 64 the left edge is 100 - 32 + 16 = 84, so the middle lies at
    // 116, which is x + 16. With y = 200 and a height of 80 the top is 152 and the bottom 232,
    // which is y + 32.
    PutLE(desc + 4, x - width / 2 + 16);
    PutLE(desc + 8, y - height + 32);
    PutLE(desc + 12, static_cast<uint16_t>(attr));
    PutLE(desc + 14, static_cast<uint16_t>(action));
    PutLE(desc + 16, static_cast<uint16_t>(frame));
    const int32_t sprite = zo_Add_LAN2_Man(desc);
    if (sprite == 0) {
        return;
    }
    LAN2Record* record = zo_Get_LAN2_Man_Data_By_Number(sprite);
    if (record == nullptr) {
        return;
    }
    // The node comes after the sprite so that a refused sprite leaves no empty entry in the list.
    // If the node is refused instead, the sprite is deleted again.
    TZoLinkNode* node = Ground_List.Node_Create(index);
    if (node == nullptr) {
        zo_Del_LAN2_Man(sprite);
        return;
    }
    // A recycled node still has the object of its earlier use, so objects_ grows only when a node
    // has none.
    if (node->Data == nullptr) {
        objects_.push_back(std::make_unique<Tzo_GroundObj>());
        node->Data = objects_.back().get();
    }
    ObjectOf(node)->Lan2No = sprite;
    record->UserData = node;
}

void Tzo_GroundObj_Manage::Del(int32_t index) {
    TZoLinkNode* node = Get_Ground_By_Index(index);
    if (node == nullptr) {
        char text[80];
        std::snprintf(text, sizeof text, " Get_Ground_By_Index() error of Del()!,index = %d", index);
        ShowError(text);
        return;
    }
    if (const Tzo_GroundObj* object = ObjectOf(node)) {
        LAN2Record* record = zo_Get_LAN2_Man_Data_By_Number(object->Lan2No);
        // Only a sprite that still points back at this node is ours: after the
        // engine dropped every sprite its number may belong to someone else.
        if (record != nullptr && record->UserData == node) {
            record->UserData = nullptr;
            zo_Del_LAN2_Man(object->Lan2No);
        }
    }
    Ground_List.DeleteNode(index);
}

void Tzo_GroundObj_Manage::DelAll() {
    TZoLinkNode* node = Ground_List.Head;
    while (node != nullptr) {
        // Read before Del, which gives the node back to the list and may change its links.
        TZoLinkNode* next = node->Next;
        Del(node->Id);
        node = next;
    }
}

TZoLinkNode* Tzo_GroundObj_Manage::Get_Ground_By_Index(int32_t index) const {
    if (index < 1 || index > kCapacity) {
        return nullptr;
    }
    return Ground_List.IndexOf(index);
}

Tzo_GroundObj* Tzo_GroundObj_Manage::GetGround(int32_t index) const {
    const TZoLinkNode* node = Get_Ground_By_Index(index);
    return node == nullptr ? nullptr : ObjectOf(node);
}

TZoLinkNode* Tzo_GroundObj_Manage::GetByManNumber(int32_t spriteNumber) const {
    if (spriteNumber < 1 || spriteNumber > kCapacity) {
        return nullptr;
    }
    const LAN2Record* record = zo_Get_LAN2_Man_Data_By_Number(spriteNumber);
    if (record == nullptr || record->UserData == nullptr) {
        return nullptr;
    }
    // A user pointer is always a live node of one of the managers: they clear
    // it before a node is freed.
    auto* node = static_cast<TZoLinkNode*>(record->UserData);
    // Both managers store their nodes in UserData and may use the same ids, so the address
    // decides: a point marker's node 7 is not the buildings' node 7.
    return Get_Ground_By_Index(node->Id) == node ? node : nullptr;
}

void Tzo_GroundObj_Manage::Clear() {
    // Works on the nodes directly instead of calling Del, so the list keeps its shape during the
    // walk.
    for (TZoLinkNode* node = Ground_List.Head; node != nullptr; node = node->Next) {
        if (const Tzo_GroundObj* object = ObjectOf(node)) {
            LAN2Record* record = zo_Get_LAN2_Man_Data_By_Number(object->Lan2No);
            if (record != nullptr && record->UserData == node) {
                record->UserData = nullptr;
                zo_Del_LAN2_Man(object->Lan2No);
            }
        }
    }
    // Has to run before the list is emptied, because it reaches the nodes through the list's own
    // chains.
    FreeAll();
    Ground_List.Clear();
}

void Tzo_GroundObj_Manage::FreeAll() {
    // Nodes in use and nodes waiting for reuse can both point into objects_. Each pointer is
    // cleared before the objects are freed, so AddGround later finds null and makes a new object.
    for (TZoLinkNode* node = Ground_List.Head; node != nullptr; node = node->Next) {
        node->Data = nullptr;
    }
    for (TZoLinkNode* node = Ground_List.FreeHead; node != nullptr; node = node->Next) {
        node->Data = nullptr;
    }
    objects_.clear();
}
