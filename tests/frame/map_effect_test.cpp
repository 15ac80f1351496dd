/*
 * Checks when AddMapEffect loads an effect file, when it places an instance, and what it keeps in
 * EffectAniNo, the table from effect number to library number. The engine's board and that table
 * are global, so both are emptied before each test. A test that empties only the board gets table
 * entries that no longer match the library.
 */
#include "frame/map_effect.h"

#include <gtest/gtest.h>

#include "engine/board_state.h"
#include "engine/vx.h"

namespace {

// Uses the effects the content builder draws into the build folder.
class MapEffectTest : public testing::Test {
protected:
    void SetUp() override {
        vx::board::Board() = vx::board::BoardState{};
        EffectAniNo.fill(0);
    }
    static size_t Loaded() { return vx::board::Board().library.size(); }
};

TEST_F(MapEffectTest, AnEffectIsLoadedOnceAndPlacedEachTime) {
    const int32_t first = AddMapEffect(3, 100, 120, 1);
    const int32_t second = AddMapEffect(3, 140, 120, 1);
    EXPECT_EQ(Loaded(), 1u);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_STREQ(zo_Get_LibAni_Data_By_Number(EffectAniNo[3])->Name, "effect0003.Ani");
    EXPECT_EQ(zo_Get_Ani_Data_By_Number(first)->Flags & kAniPlayOnce, kAniPlayOnce);
    // Mode 1 above sets the play-once flag, while mode 2 must leave it clear.
    const int32_t plain = AddMapEffect(3, 0, 0, 2);
    EXPECT_EQ(zo_Get_Ani_Data_By_Number(plain)->Flags & kAniPlayOnce, 0);
}

TEST_F(MapEffectTest, NumbersOutsideTheTableLoadNothing) {
    for (int32_t n : {0, -1, 502}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(AddMapEffect(n, 0, 0, 1), 0);
    }
    EXPECT_EQ(Loaded(), 0u);
}

TEST_F(MapEffectTest, OtherModesOnlyLoad) {
    EXPECT_EQ(AddMapEffect(2, 0, 0, 5), 0);
    EXPECT_GT(EffectAniNo[2], 0);
    EXPECT_TRUE(vx::board::Board().instances.empty());
}

TEST_F(MapEffectTest, ANumberTheEngineNoLongerHoldsIsLoadedAgain) {
    AddMapEffect(1, 0, 0, 1);
    // The engine starts over and hands number 1 to another file.
    vx::board::Board() = vx::board::BoardState{};
    zo_LoadAni_To_Map(R"(Data\effect\effect0002.Ani)");
    // The entry still says 1, but library number 1 is now effect0002, so the entry alone cannot
    // decide that effect 1 is loaded.
    ASSERT_EQ(EffectAniNo[1], 1);
    EXPECT_NE(AddMapEffect(1, 0, 0, 1), 0);
    EXPECT_EQ(EffectAniNo[1], 2);
    EXPECT_STREQ(zo_Get_LibAni_Data_By_Number(2)->Name, "effect0001.Ani");
}

TEST_F(MapEffectTest, AMissingFileIsTriedAgainNextTime) {
    EXPECT_EQ(AddMapEffect(500, 0, 0, 1), 0);
    EXPECT_EQ(EffectAniNo[500], 0);
    EXPECT_EQ(AddMapEffect(500, 0, 0, 1), 0);
    // Each failed try leaves a library entry behind, so two calls make two, while the table stays
    // at 0.
    EXPECT_EQ(Loaded(), 2u);
}

}  // namespace
