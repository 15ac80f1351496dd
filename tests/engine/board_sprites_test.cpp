/*
 * Checks the map's animation library and the sprites that draw from it. SpriteBoard clears figures
 * and sprites, loads a black map and a few animations, and gives their numbers to the ranges of an
 * item manager. A sprite names that manager and chooses its animation by action and frame; edits
 * to its record show at the next Draw. The resets leave the library as it is, so the tests compare
 * its numbers with red instead of expecting fixed ones.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "board_fixtures.h"
#include "engine/vx.h"

namespace {

using boardtest::Block;

constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F;
// The map is made exactly this size, so the view stays at (0, 0) and At can read map coordinates
// straight from the screen.
constexpr int32_t kW = 200, kH = 100;

// An item manager whose range 1 is (red, green) and range 2 (blue, red again).
struct SpriteBoard {
    int32_t red = 0, green = 0, blue = 0, redAgain = 0, missing = 0;
    ItemManRecord* itemMan = nullptr;
    std::vector<uint16_t> screen = std::vector<uint16_t>(size_t{kW} * kH);
    int32_t viewX = 0, viewY = 0;

    SpriteBoard() {
        zo_Del_All_Lan_Man();
        zo_Destroy_All_LAN2_Man();
        zo_Load_Map(boardtest::WriteFixture("plain.map", vxfmt::WriteMap(boardtest::TwoColourMap(1, 1, kW, kH, 0, 0))).c_str());
        // The order of the loads matters: numbers are given in turn, and each range below must
        // cover neighbours.
        const std::string redPath = boardtest::WriteAni("red.Ani", {Block(kRed, 16, 16)});
        red = zo_LoadAni_To_Map(redPath.c_str());
        green = zo_LoadAni_To_Map(boardtest::WriteAni("green.Ani", {Block(kGreen, 16, 16)}).c_str());
        blue = zo_LoadAni_To_Map(boardtest::WriteAni("blue.Ani", {Block(kBlue, 20, 12)}).c_str());
        redAgain = zo_LoadAni_To_Map(redPath.c_str());
        missing = zo_LoadAni_To_Map((boardtest::kDir + "\\nothing_here.Ani").c_str());
        itemMan = zo_Create_Item_Man();
        // Ranges[0] serves action 1. First and Last both belong to the range, so red to green is
        // two frames.
        itemMan->Ranges[0].First = static_cast<uint16_t>(red);
        itemMan->Ranges[0].Last = static_cast<uint16_t>(green);
        itemMan->Ranges[1].First = static_cast<uint16_t>(blue);
        itemMan->Ranges[1].Last = static_cast<uint16_t>(redAgain);
    }

    // Fills the 20-byte description by offset: manager id at 0, x at 4, y at 8, action at 14,
    // frame at 16, the rest zero. memcpy keeps this free of alignment trouble.
    int32_t Add(int32_t x, int32_t y, uint16_t action, uint16_t frame) const {
        uint8_t desc[20] = {};
        const uint16_t id = static_cast<uint16_t>(itemMan->Id);
        std::memcpy(desc, &id, 2);
        std::memcpy(desc + 4, &x, 4);
        std::memcpy(desc + 8, &y, 4);
        std::memcpy(desc + 14, &action, 2);
        std::memcpy(desc + 16, &frame, 2);
        return zo_Add_LAN2_Man(desc);
    }
    void Draw() { zo_Show_Map(screen.data(), kW, kH, &viewX, &viewY, -1, 0); }
    uint16_t At(int32_t x, int32_t y) const { return screen[size_t(y) * kW + x]; }
};

TEST(MapAnimationLibrary, NumbersEveryLoadInTurnAndKeepsTheNameAsPassed) {
    SpriteBoard board;
    EXPECT_GT(board.red, 0);
    EXPECT_EQ(board.green, board.red + 1);
    EXPECT_EQ(board.blue, board.red + 2);
    EXPECT_EQ(board.redAgain, board.red + 3) << "a file loaded again gets a number of its own";
    EXPECT_EQ(board.missing, 0);
    // The failed load used up its number, so the next one skips it.
    const int32_t next = zo_LoadAni_To_Map((boardtest::kDir + "\\Green.ANI").c_str());
    EXPECT_EQ(next, board.red + 5);
    ASSERT_NE(zo_Get_LibAni_Data_By_Number(next), nullptr);
    // Only the file name is kept, without its folder, in the letters of the call and not those on
    // disk.
    EXPECT_STREQ(zo_Get_LibAni_Data_By_Number(next)->Name, "Green.ANI");
    EXPECT_EQ(zo_Get_LibAni_Data_By_Number(board.red + 4), nullptr);
}

TEST(BoardSprites, ActionAndFrameChooseTheAnimationShownFromTheNextDraw) {
    SpriteBoard board;
    const int32_t sprite = board.Add(40, 20, 1, 1);
    ASSERT_GE(sprite, 1);
    LAN2Record* record = zo_Get_LAN2_Man_Data_By_Number(sprite);
    ASSERT_NE(record, nullptr);
    struct Case {
        uint16_t action, frame, colour;
    };
    const Case cases[] = {
        {1, 1, kRed}, {1, 2, kGreen}, {2, 1, kBlue}, {2, 2, kRed},
        {5, 2, kGreen},  // no range 5 loaded: range 1 stands in
    };
    // The number shown is the range's first plus frame - 1. Action 2 with frame 2 gives blue + 1,
    // which is redAgain; action 5 with frame 2 falls back to range 1 and gives red + 1, which is
    // green.
    for (const Case& c : cases) {
        record->Action = c.action;
        record->Frame = c.frame;
        board.Draw();
        // Five pixels into a sprite at (40, 20), which is inside both the 16 x 16 and the 20 x 12
        // picture and clear of the transparent column.
        EXPECT_EQ(board.At(45, 25), c.colour) << "action " << c.action << " frame " << c.frame;
    }
    EXPECT_EQ(board.At(40, 25), 0) << "the keyed column shows the ground";
}

TEST(BoardSprites, ScaleDataIsTheFirstPictureOfTheRangeAsked) {
    SpriteBoard board;
    // Width and height come back in v[3] and v[4]. Range 2 starts with blue, 20 x 12, and range 1
    // with red, 16 x 16.
    int32_t v[6] = {-1, -1, -1, -1, -1, -1};
    zo_Get_LAN2_Man_Scale_Data_By_Number(board.itemMan->Id, 2, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    EXPECT_EQ(v[3], 20);
    EXPECT_EQ(v[4], 12);
    zo_Get_LAN2_Man_Scale_Data_By_Number(board.itemMan->Id, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    EXPECT_EQ(v[3], 16);
    EXPECT_EQ(v[4], 16);
}

TEST(BoardSprites, NumbersAreTheLowestFreeAndDeletedSpritesAreGone) {
    SpriteBoard board;
    const int32_t a = board.Add(0, 0, 1, 1), b = board.Add(0, 0, 1, 1), c = board.Add(0, 0, 1, 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    // Marks the record, so that the check after the number is reused can show that the new sprite
    // starts blank.
    zo_Get_LAN2_Man_Data_By_Number(b)->UserData = &board;
    zo_Del_LAN2_Man(b);
    EXPECT_EQ(zo_Get_LAN2_Man_Data_By_Number(b), nullptr);
    const int32_t again = board.Add(0, 0, 1, 1);
    // Unlike figure numbers these come back: 2 is free again and is taken before 4.
    EXPECT_EQ(again, 2);
    EXPECT_EQ(zo_Get_LAN2_Man_Data_By_Number(again)->UserData, nullptr);
    // Removing every sprite keeps the item manager and the library in place.
    zo_Destroy_All_LAN2_Man();
    EXPECT_EQ(zo_Get_LAN2_Man_Data_By_Number(a), nullptr);
    // Numbering starts again at 1, and action 2 still finds blue through the old manager.
    EXPECT_EQ(board.Add(40, 20, 2, 1), 1);
    board.Draw();
    EXPECT_EQ(board.At(45, 25), kBlue);
}

TEST(BoardSprites, PointFindsTheTopmostSpriteThroughTheViewAndTintsIt) {
    SpriteBoard board;
    const int32_t back = board.Add(40, 20, 1, 1);   // red, bottom edge 36
    const int32_t front = board.Add(48, 24, 1, 2);  // green, bottom edge 40: drawn over the red one
    board.Draw();
    // Red covers x 40 to 55 and green starts at 48, so only red is here. (50, 30) lies in both,
    // and green wins because its lower bottom edge puts it on top.
    EXPECT_EQ(zo_Get_Point_LAN2_Number(45, 25, 0xFF0000FF), back);
    EXPECT_EQ(zo_Get_Point_LAN2_Number(50, 30, 0xFF0000FF), front);
    // The lookup itself paints nothing; a tint has to wait for the next draw.
    EXPECT_EQ(board.At(50, 30), kGreen);
    // Column 40 is red's transparent one.
    EXPECT_EQ(zo_Get_Point_LAN2_Number(40, 25, 0xFF0000FF), 0) << "a transparent pixel hits nothing";
    EXPECT_EQ(zo_Get_Point_LAN2_Number(150, 80, 0xFF0000FF), 0);
    EXPECT_EQ(zo_Get_Point_LAN2_Number(0, 0, 0xFF0000FF), 0) << "(0, 0) means no mouse";

    // Asked again right before the draw, as the lookups just above hit nothing.
    EXPECT_EQ(zo_Get_Point_LAN2_Number(50, 30, 0xFF0000FF), front);
    board.Draw();
    EXPECT_NE(board.At(50, 30), kGreen) << "the sprite under the point is tinted at the next draw";
    // No lookup came before this draw, so the tint has to be gone.
    board.Draw();
    EXPECT_EQ(board.At(50, 30), kGreen) << "and only while it is asked for";
}

}  // namespace
