#pragma once
// TZoLink: a doubly linked list of payload pointers whose nodes carry ids from
// 1 to a fixed capacity. An index table finds a node by id in one step, the
// newest node is at the head, and deleted nodes wait on a free list to be
// reused. The list owns its nodes but never the payloads: its users free them.

#include <cstdint>
#include <memory>
#include <vector>

struct TZoLinkNode {
    int32_t Id = 0;
    void* Data = nullptr;         // the user's payload
    TZoLinkNode* Prev = nullptr;  // towards Head (newer); null at the head
    TZoLinkNode* Next = nullptr;  // towards Tail (older); null at the tail
};

class TZoLink {
public:
    explicit TZoLink(int32_t capacity);
    TZoLink(const TZoLink&) = delete;
    TZoLink& operator=(const TZoLink&) = delete;
    ~TZoLink() = default;

    // The used node of an id, or null (also for ids outside 1..Capacity).
    TZoLinkNode* IndexOf(int32_t id) const;
    // Links a node with this id at the head. Null when the list is full, the id
    // is above Capacity or already in use. A recycled node keeps its old Data.
    // An id of 0 or less is linked and counted but never entered in the table.
    TZoLinkNode* Node_Create(int32_t id);
    // Moves the node of an id to the front of the free list.
    bool DeleteNode(int32_t id);
    // The lowest id from 1 up whose table entry is empty (Count + 1 if none).
    int32_t FirstFreeId() const;
    // Frees every node, used and free. Payloads are left alone.
    void Clear();

    int32_t Count = 0;      // nodes in the used list
    int32_t FreeCount = 0;  // nodes in the free list
    const int32_t Capacity;
    TZoLinkNode* Head = nullptr;      // newest used node
    TZoLinkNode* Tail = nullptr;      // oldest used node
    TZoLinkNode* FreeHead = nullptr;  // first node of the free list

private:
    std::vector<TZoLinkNode*> table_;  // entry id - 1 -> used node of that id
    // Every node ever allocated and not yet freed by Clear; addresses stay put.
    std::vector<std::unique_ptr<TZoLinkNode>> nodes_;
};
