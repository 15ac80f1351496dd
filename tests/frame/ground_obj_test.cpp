/*
 * Exercises the managers that put ground objects on the shared sprite board. The caller files each
 * object under an index of its choice, and the object's Lan2No holds the number of its sprite,
 * which the tests use to look the sprite up on the board. The board is global, so every test first
 * empties it and then loads one manager with buildings and one with points.
 */
#include "frame/ground_obj.h"

#include <gtest/gtest.h>

#include "engine/board_state.h"
#include "engine/vx.h"
#include "platform/headless.h"

namespace {

// Sprite numbers count from 1 while the slots count from 0. Number 0, which SpriteOf gives for a
// missing object, therefore ends in null instead of a read before the array.
const vx::board::Sprite* FindSprite(int32_t number) {
    if (number < 1 || number > vx::board::kMaxSprites) {
        return nullptr;
    }
    return vx::board::Board().sprites[static_cast<size_t>(number - 1)].get();
}

// Runs with the build folder's data: the building and point frames the
// content builder draws.
class GroundObjTest : public testing::Test {
protected:
    void SetUp() override {
        vx::board::Board() = vx::board::BoardState{};
        houses.InitBuildings();
        points.InitPoints();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a manager
        // that failed to load.
        ASSERT_NE(houses.ItemManId, 0);
        ASSERT_NE(points.ItemManId, 0);
    }

    static int32_t SpriteOf(const Tzo_GroundObj_Manage& manager, int32_t index) {
        const Tzo_GroundObj* object = manager.GetGround(index);
        return object == nullptr ? 0 : object->Lan2No;
    }

    static size_t ErrorBoxes() { return platform::CurrentHeadless()->MessageBoxes().size(); }

    Tzo_GroundObj_Manage houses;
    Tzo_GroundObj_Manage points;
};

TEST_F(GroundObjTest, EveryOwnerHasALookOfNineFrames) {
    // Owners 0..4 select actions 1..5: a fourth seat's buildings need a
    // range of their own, as does the unowned land.
    const ItemManRecord* itemMan = vx::board::FindItemMan(houses.ItemManId);
    ASSERT_NE(itemMan, nullptr);
    for (int action = 1; action <= 5; ++action) {
        const ItemManRange& range = itemMan->Ranges[action - 1];
        SCOPED_TRACE(action);
        EXPECT_NE(range.First, 0);
        // Last is inclusive, so a difference of 8 means nine frames.
        EXPECT_EQ(range.Last - range.First, 8);
        const LibAniRecord* first = zo_Get_LibAni_Data_By_Number(range.First);
        ASSERT_NE(first, nullptr);
        // The file number is one behind the action: action 3 must start at "HOME2000.Ani", and
        // action 1 has the unowned land's name.
        EXPECT_STREQ(first->Name, action == 1 ? "Ground0000.Ani"
                                              : ("HOME" + std::to_string(action - 1) + "000.Ani").c_str());
    }
    EXPECT_EQ(itemMan->Ranges[5].First, 0);
}

TEST_F(GroundObjTest, SpriteStandsOnTheMiddleOfItsBottomEdge) {
    int32_t w = 0;
    int32_t h = 0;
    zo_Get_LAN2_Man_Scale_Data_By_Number(houses.ItemManId, 1, nullptr, nullptr, nullptr, &w, &h, nullptr);
    houses.AddGround(3, 6, 100, 200, 7, 0);
    const vx::board::Sprite* sprite = FindSprite(SpriteOf(houses, 7));
    ASSERT_NE(sprite, nullptr);
    // The given point is offset by 16 to the right and 32 down to reach the middle of the bottom
    // edge. For a frame 64 wide and 80 high, x is 100 - 32 + 16 = 84 and y is 200 - 80 + 32 = 152,
    // so the sprite's bottom edge lies at 232 with its middle at 116.
    EXPECT_EQ(sprite->x, 100 - w / 2 + 16);
    EXPECT_EQ(sprite->y, 200 - h + 32);
    EXPECT_EQ(sprite->record.Action, 3);
    EXPECT_EQ(sprite->record.Frame, 6);
}

TEST_F(GroundObjTest, RefusedEntriesAddNothing) {
    houses.AddGround(1, 1, 10, 10, 5, 0);
    const int32_t first = SpriteOf(houses, 5);
    // Each case breaks one rule only. The taken index comes with action 2, so an overwrite would
    // show in the action checked below.
    struct Case {
        const char* what;
        int32_t action;
        int32_t index;
    } cases[] = {{"index taken", 2, 5}, {"index 0", 1, 0}, {"index 5001", 1, 5001}, {"action 0", 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        houses.AddGround(c.action, 1, 10, 10, c.index, 0);
    }
    EXPECT_EQ(houses.Ground_List.Count, 1);
    EXPECT_EQ(SpriteOf(houses, 5), first);
    EXPECT_EQ(FindSprite(first)->record.Action, 1);

    // Neither InitBuildings nor InitPoints has run on this one, so even a valid entry must be
    // refused.
    Tzo_GroundObj_Manage unloaded;
    unloaded.AddGround(1, 1, 10, 10, 9, 0);
    EXPECT_EQ(unloaded.Ground_List.Count, 0);
}

TEST_F(GroundObjTest, DelAllLeavesEveryIndexFreeAndReusesTheObjects) {
    houses.AddGround(1, 1, 10, 10, 1, 0);
    houses.AddGround(1, 1, 10, 10, 2, 0);
    const Tzo_GroundObj* before = houses.GetGround(2);
    // Copied before DelAll, because the object may be reused afterwards; the pointer itself is
    // only compared from then on.
    const int32_t sprite = before->Lan2No;
    houses.DelAll();
    EXPECT_EQ(houses.Ground_List.Count, 0);
    EXPECT_EQ(zo_Get_LAN2_Man_Data_By_Number(sprite), nullptr);
    // Added in reverse order on purpose: index 2 takes the node on top of the free list, and index
    // 1 gets the one that index 2 had before.
    houses.AddGround(1, 1, 10, 10, 2, 0);
    houses.AddGround(1, 1, 10, 10, 1, 0);
    EXPECT_EQ(houses.Ground_List.Count, 2);
    EXPECT_EQ(houses.GetGround(1), before);  // the most recently freed node is taken first
}

TEST_F(GroundObjTest, DelOfAnUnknownIndexShowsAnErrorBox) {
    // Boxes pile up in the backend, so the test counts from what is already there.
    const size_t boxes = ErrorBoxes();
    houses.Del(42);
    ASSERT_EQ(ErrorBoxes(), boxes + 1);
    EXPECT_EQ(platform::CurrentHeadless()->MessageBoxes().back().first, "error");
    EXPECT_EQ(platform::CurrentHeadless()->MessageBoxes().back().second,
              " Get_Ground_By_Index() error of Del()!,index = 42");
}

// Both managers use index 3, which is no clash as indexes belong to a manager; the sprite numbers
// come from the one board and tell the two objects apart.
TEST_F(GroundObjTest, SpriteNumbersFindOnlyTheirOwnManager) {
    houses.AddGround(1, 1, 10, 10, 3, 0);
    points.AddGround(1, 1, 10, 10, 3, 0);
    const int32_t house = SpriteOf(houses, 3);
    const int32_t point = SpriteOf(points, 3);
    EXPECT_EQ(houses.GetByManNumber(house), houses.Get_Ground_By_Index(3));
    EXPECT_EQ(houses.GetByManNumber(point), nullptr);
    EXPECT_EQ(points.GetByManNumber(point), points.Get_Ground_By_Index(3));
    EXPECT_EQ(houses.GetByManNumber(0), nullptr);
    EXPECT_EQ(houses.GetByManNumber(5001), nullptr);
}

TEST_F(GroundObjTest, AManagerGoneTakesItsSpritesAlong) {
    // Kept outside the block, since the manager and its objects are gone when the number is looked
    // up.
    int32_t sprite = 0;
    {
        Tzo_GroundObj_Manage temporary;
        temporary.InitPoints();
        temporary.AddGround(1, 1, 10, 10, 4, 0);
        sprite = SpriteOf(temporary, 4);
        ASSERT_NE(sprite, 0);
    }
    EXPECT_EQ(zo_Get_LAN2_Man_Data_By_Number(sprite), nullptr);
}

}  // namespace
