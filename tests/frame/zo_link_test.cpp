/*
 * Checks a doubly linked list whose nodes can also be looked up by id, for ids from 1 to the
 * capacity given to the constructor. Each test builds its own list, so the tests share no state.
 * The chain is walked from Head and from Tail separately, so that a link left wrong in one
 * direction is noticed. Deleted nodes go to a free list that later creations draw on, which is why
 * some tests look at FreeCount as well as Count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/zo_link.h"

namespace {

// Ids from Head to Tail (newest first).
std::vector<int32_t> IdsNewestFirst(const TZoLink& list) {
    std::vector<int32_t> ids;
    for (const TZoLinkNode* node = list.Head; node != nullptr; node = node->Next) {
        ids.push_back(node->Id);
    }
    return ids;
}

std::vector<int32_t> IdsOldestFirst(const TZoLink& list) {
    std::vector<int32_t> ids;
    for (const TZoLinkNode* node = list.Tail; node != nullptr; node = node->Prev) {
        ids.push_back(node->Id);
    }
    return ids;
}

TEST(TZoLink, IndexOfIsNullOutsideTheUsedIds) {
    TZoLink list(5);
    EXPECT_EQ(list.IndexOf(1), nullptr) << "empty list";
    list.Node_Create(1);
    list.Node_Create(5);
    // With capacity 5, ids 0 and 6 lie just outside the range, while 2 lies inside it but was
    // never created.
    const struct {
        int32_t id;
        bool found;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {2, false}, {5, true}, {6, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(list.IndexOf(c.id) != nullptr, c.found) << "id " << c.id;
    }
}

TEST(TZoLink, NewestNodeIsAtTheHeadAndBothWalksAgree) {
    TZoLink list(10);
    for (int32_t id : {3, 1, 7}) {
        ASSERT_NE(list.Node_Create(id), nullptr);
    }
    EXPECT_EQ(IdsNewestFirst(list), (std::vector<int32_t>{7, 1, 3}));
    EXPECT_EQ(IdsOldestFirst(list), (std::vector<int32_t>{3, 1, 7}));
    // The middle node goes first, then the head, then the only one left, since each case mends
    // different links: here 7 and 3 must be joined past 1.
    ASSERT_TRUE(list.DeleteNode(1));
    EXPECT_EQ(IdsNewestFirst(list), (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(IdsOldestFirst(list), (std::vector<int32_t>{3, 7}));
    ASSERT_TRUE(list.DeleteNode(7));
    ASSERT_TRUE(list.DeleteNode(3));
    EXPECT_EQ(list.Head, nullptr);
    EXPECT_EQ(list.Tail, nullptr);
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.FreeCount, 3);
}

TEST(TZoLink, NodeCreateRefusesIdsInUseAboveCapacityAndOnAFullList) {
    TZoLink list(3);
    int marker = 0;
    list.Node_Create(2)->Data = &marker;
    EXPECT_EQ(list.Node_Create(2), nullptr) << "in use";
    EXPECT_EQ(list.IndexOf(2)->Data, &marker) << "the refused call changed nothing";
    EXPECT_EQ(list.Node_Create(4), nullptr) << "above capacity";
    EXPECT_EQ(list.Count, 1);

    list.Node_Create(1);
    list.Node_Create(3);
    // Id 0 is tried as well because it is accepted while there is room (see the next test); on a
    // full list it must be refused too.
    for (int32_t id : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(list.Node_Create(id), nullptr) << "full list, id " << id;
    }
    EXPECT_EQ(list.Count, 3);
}

TEST(TZoLink, NodeWithoutIdIsCountedButUnreachableUntilClear) {
    TZoLink list(3);
    TZoLinkNode* hidden = list.Node_Create(0);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(list.Count, 1);
    EXPECT_EQ(list.Head, hidden);
    EXPECT_EQ(list.IndexOf(0), nullptr);
    EXPECT_FALSE(list.DeleteNode(0));
    list.Clear();
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.Head, nullptr);
}

TEST(TZoLink, DeletedNodeIsReusedFirstWithItsOldPayload) {
    TZoLink list(10);
    int payloads[5] = {};
    for (int32_t id = 1; id <= 5; ++id) {
        list.Node_Create(id)->Data = &payloads[id - 1];
    }
    TZoLinkNode* nodeOfFive = list.IndexOf(5);
    ASSERT_TRUE(list.DeleteNode(5));
    EXPECT_EQ(list.IndexOf(5), nullptr);

    TZoLinkNode* nodeOfNine = list.Node_Create(9);
    EXPECT_EQ(nodeOfNine, nodeOfFive);
    EXPECT_EQ(nodeOfNine->Id, 9);
    // Data still holds what id 5 had, because Node_Create does not reset it on a reused node. A
    // caller has to set Data before relying on it.
    EXPECT_EQ(nodeOfNine->Data, &payloads[4]);
    EXPECT_EQ(list.FreeCount, 0);
}

TEST(TZoLink, FirstFreeIdFillsTheLowestGap) {
    TZoLink list(10);
    EXPECT_EQ(list.FirstFreeId(), 1) << "empty";
    for (int32_t id = 1; id <= 3; ++id) {
        list.Node_Create(id);
    }
    EXPECT_EQ(list.FirstFreeId(), 4) << "no gap";
    list.DeleteNode(2);
    EXPECT_EQ(list.FirstFreeId(), 2);
    list.DeleteNode(1);
    // Ids 1 and 2 are both free now, and the answer is the lower one.
    EXPECT_EQ(list.FirstFreeId(), 1);
}

TEST(TZoLink, DeleteNodeOnEmptyListOrUnknownIdIsFalse) {
    TZoLink list(4);
    EXPECT_FALSE(list.DeleteNode(1));
    list.Node_Create(1);
    EXPECT_FALSE(list.DeleteNode(2));
    EXPECT_FALSE(list.DeleteNode(5));
    EXPECT_TRUE(list.DeleteNode(1));
    EXPECT_FALSE(list.DeleteNode(1)) << "already deleted";
}

TEST(TZoLink, ClearEmptiesBothListsAndTheTable) {
    TZoLink list(4);
    list.Node_Create(1);
    list.Node_Create(2);
    // Leaves one node in use and one on the free list, so that Clear has both to empty.
    list.DeleteNode(1);
    list.Clear();
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.FreeCount, 0);
    EXPECT_EQ(list.FreeHead, nullptr);
    EXPECT_EQ(list.IndexOf(2), nullptr);
    // Usable again from scratch.
    EXPECT_NE(list.Node_Create(2), nullptr);
    EXPECT_EQ(list.FirstFreeId(), 1);
}

}  // namespace
