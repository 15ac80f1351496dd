/*
 * A doubly linked list with a lookup table and a store of spare nodes. A node is either in the
 * list from Head to Tail or in the chain from FreeHead, and moves between them as ids are created
 * and deleted. table_ maps id - 1 to its node, so lookup needs no walk.
 */
#include "frame/zo_link.h"

#include <algorithm>

// A negative capacity gives an empty table, and Node_Create then refuses every id.
TZoLink::TZoLink(int32_t capacity)
    : Capacity(capacity), table_(static_cast<size_t>(std::max(capacity, 0)), nullptr) {}

TZoLinkNode* TZoLink::IndexOf(int32_t id) const {
    if (Count <= 0 || id <= 0 || id > Capacity) {
        return nullptr;
    }
    return table_[static_cast<size_t>(id - 1)];
}

TZoLinkNode* TZoLink::Node_Create(int32_t id) {
    if (Capacity < Count + 1 || Capacity < id || IndexOf(id) != nullptr) {
        return nullptr;
    }
    if (FreeHead == nullptr) {
        // nodes_ holds pointers, so its growth does not move the nodes that others link to.
        nodes_.push_back(std::make_unique<TZoLinkNode>());
        FreeHead = nodes_.back().get();
        ++FreeCount;
    }
    TZoLinkNode* node = FreeHead;
    node->Id = id;
    ++Count;
    // Next still belongs to the spare chain here, so it must be read before the node is linked
    // into the list.
    FreeHead = node->Next;
    if (FreeHead != nullptr) {
        FreeHead->Prev = nullptr;
    }
    FreeCount = std::max(FreeCount - 1, 0);

    if (Head != nullptr) {
        Head->Prev = node;
    } else {
        Tail = node;
    }
    node->Next = Head;
    node->Prev = nullptr;
    Head = node;

    if (id >= 1) {
        table_[static_cast<size_t>(id - 1)] = node;
    }
    return node;
}

bool TZoLink::DeleteNode(int32_t id) {
    if (Count <= 0) {
        return false;
    }
    TZoLinkNode* node = IndexOf(id);
    if (node == nullptr || node->Id <= 0) {
        return false;
    }
    (node->Prev != nullptr ? node->Prev->Next : Head) = node->Next;
    (node->Next != nullptr ? node->Next->Prev : Tail) = node->Prev;

    table_[static_cast<size_t>(id - 1)] = nullptr;
    Count = std::max(Count - 1, 0);

    node->Next = FreeHead;
    if (FreeHead != nullptr) {
        FreeHead->Prev = node;
    }
    node->Prev = nullptr;
    FreeHead = node;
    ++FreeCount;
    return true;
}

// Ids 1 and 3 in use give 2; ids 1 and 2 give 3. On a full list the result is Capacity + 1, which
// Node_Create refuses.
int32_t TZoLink::FirstFreeId() const {
    if (Count < 0) {
        return 0;
    }
    for (int32_t id = 1; id <= Count; ++id) {
        if (table_[static_cast<size_t>(id - 1)] == nullptr) {
            return id;
        }
    }
    return Count + 1;
}

void TZoLink::Clear() {
    std::fill(table_.begin(), table_.end(), nullptr);
    // Destroys spare and listed nodes alike, so node pointers obtained earlier become invalid.
    // T_UI_Manage::Clear deletes the objects in Data before calling this.
    nodes_.clear();
    Count = 0;
    FreeCount = 0;
    Head = nullptr;
    Tail = nullptr;
    FreeHead = nullptr;
}
