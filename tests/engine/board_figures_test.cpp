/*
 * Drives the board through the game-facing zo_ calls and checks walking figures, the view that
 * follows them, map effects, the small map and the loaders. A test builds a FigureBoard, which
 * loads a map and two men, then edits the engine's records in place and calls Draw, which moves
 * the headless clock on and renders into screen. Figures and map belong to the engine and not to
 * FigureBoard, so its constructor first deletes what an earlier board left behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "board_fixtures.h"
#include "engine/vx.h"

namespace {

using boardtest::AdvanceClock;
using boardtest::Block;

// Pure red and pure blue as 5-6-5 pixels: the top five bits and the bottom five.
constexpr uint16_t kRed = 0xF800, kBlue = 0x001F;
// On the 300 x 300 board the view's top-left corner can thus lie between 0 and 200 on either axis.
constexpr int32_t kW = 100, kH = 100;

// A 300 x 300 board (3 x 3 blocks of 100) seen through a 100 x 100 screen,
// with a red walking figure and a blue sleeping figure loaded.
struct FigureBoard {
    std::vector<uint16_t> screen = std::vector<uint16_t>(size_t{kW} * kH);
    // The map point at the screen's top-left corner, written by zo_Show_Map. It is -1 until the
    // first Draw, so AtMap is meaningful only after one.
    int32_t viewX = -1, viewY = -1;
    int32_t man = 0, sleeper = 0;

    FigureBoard() {
        zo_Del_All_Lan_Man();
        zo_Destroy_All_LAN2_Man();
        const vxfmt::MapFile map = boardtest::TwoColourMap(3, 3, 100, 100, 0x0001, 0x0002);
        EXPECT_EQ(zo_Load_Map(boardtest::WriteFixture("board3x3.map", vxfmt::WriteMap(map)).c_str()), 1);
        man = zo_Load_Man_To_Map(boardtest::WriteFixture("red.Man", vxfmt::WriteMan(boardtest::PlainMan(kRed))).c_str());
        sleeper = zo_Load_Man_To_Map(
            boardtest::WriteFixture("sleep.Man", vxfmt::WriteMan(boardtest::PlainMan(kBlue))).c_str());
    }

    int32_t Add(int32_t x, int32_t y, uint16_t speed = 200) const {
        T_LanManDesc desc{};
        desc.ManNumber = static_cast<uint16_t>(man);
        desc.SleepManNumber = static_cast<uint16_t>(sleeper);
        desc.X = x;
        desc.Y = y;
        desc.Facing = 6;
        desc.Speed = speed;
        return zo_Add_Lan_Man(&desc);
    }
    // The clock moves before the drawing, so elapsedMs is the time this very draw has to account
    // for.
    void Draw(uint32_t elapsedMs) {
        AdvanceClock(elapsedMs);
        zo_Show_Map(screen.data(), kW, kH, &viewX, &viewY, -1, 0);
    }
    // Takes map coordinates and has no range check: the point must lie inside the current view,
    // from viewX to viewX + 99 and likewise down.
    uint16_t AtMap(int32_t x, int32_t y) const { return screen[size_t(y - viewY) * kW + (x - viewX)]; }
};

// Goes from the figure's number to its record and from there to the man that walks and is drawn.
// The figure must exist, as its record is dereferenced at once.
ManRecord* ManOf(int32_t figure) {
    return zo_Get_Man_Data_By_Number(zo_Get_Lan_Man_Data_By_Number(figure)->ManNumber);
}

TEST(Figures, StartStandingOnTheirTarget) {
    FigureBoard board;
    ASSERT_GT(board.man, 0);
    const int32_t figure = board.Add(120, 140);
    FigureRecord* record = zo_Get_Lan_Man_Data_By_Number(figure);
    ASSERT_NE(record, nullptr);
    const ManRecord* man = ManOf(figure);
    ASSERT_NE(man, nullptr);
    // Desc holds where the game wants the figure, X and Y where it is now, DestX and DestY where
    // it is heading. With all three equal nothing walks until the game changes Desc.
    EXPECT_EQ(record->Desc.X, 120);
    EXPECT_EQ(record->Desc.Y, 140);
    EXPECT_EQ(man->X, 120);
    EXPECT_EQ(man->Y, 140);
    EXPECT_EQ(man->DestX, 120);
    EXPECT_EQ(man->DestY, 140);
    EXPECT_EQ(man->Facing, 6);
}

TEST(Figures, WalkFromLandToLandAndStopExactlyFacingTheirWay) {
    FigureBoard board;
    // At 180 pixels a second a 33 ms draw covers about 6, so a leg of 70 takes about 12 draws.
    // That leaves room under the limits below: 12 pixels a draw, counted over both axes, and 200
    // draws a leg.
    const int32_t figure = board.Add(150, 150, 180);
    FigureRecord* record = zo_Get_Lan_Man_Data_By_Number(figure);
    struct Leg {
        int32_t dx, dy;
        uint8_t facing;
    };
    // Facings lie as on a number pad, with y growing downwards: 6 is right, 2 down, 4 left, 8 up,
    // and the odd ones are the diagonals. The offsets add up to zero on both axes, which brings
    // the figure back to its start and keeps it on the board.
    const Leg legs[] = {{70, 0, 6}, {0, 70, 2}, {-70, 0, 4}, {0, -70, 8},
                        {37, 41, 3}, {-37, -41, 7}, {43, -29, 9}, {-43, 29, 1}};
    for (const Leg& leg : legs) {
        const int32_t fromX = record->Desc.X, fromY = record->Desc.Y;
        record->Desc.X = fromX + leg.dx;  // the game sends the figure to the next land
        record->Desc.Y = fromY + leg.dy;
        // No draw comes between the change of Desc and the next check, so the lookups in ManOf
        // must themselves hand the new target to the man. Game code that asks whether a figure is
        // still relies on this.
        const ManRecord* man = ManOf(figure);
        EXPECT_EQ(man->DestX, record->Desc.X) << "the new target is taken at once";
        EXPECT_FALSE(man->X == man->DestX && man->Y == man->DestY) << "so the figure is not still";
        int draws = 0;
        // The limit on draws turns a figure that never arrives into a failed check instead of an
        // endless loop.
        while ((man->X != man->DestX || man->Y != man->DestY) && draws < 200) {
            const int32_t beforeX = man->X, beforeY = man->Y;
            board.Draw(33);
            EXPECT_LE(std::abs(man->X - beforeX) + std::abs(man->Y - beforeY), 12) << "a steady pace";
            ++draws;
        }
        EXPECT_EQ(man->X, record->Desc.X);
        EXPECT_EQ(man->Y, record->Desc.Y);
        EXPECT_EQ(man->Facing, leg.facing) << "leg " << leg.dx << "," << leg.dy;
        // Arriving within a few draws would mean that the figure jumped instead of walking.
        EXPECT_GT(draws, 5);
    }
}

TEST(Figures, ADrawTakesANewTargetBeforeMovingAndCapsTheTimeItAdvances) {
    FigureBoard board;
    const int32_t figure = board.Add(100, 100, 200);
    // Drawn once first, so that the stall lies between two draws.
    board.Draw(0);
    // Desc changes after the lookup here, so the draw has to pick up the new target by itself.
    zo_Get_Lan_Man_Data_By_Number(figure)->Desc.X = 250;
    // Ten seconds at 200 a second would cover the 150 pixels many times over. The cap leaves 200 *
    // 0.1 = 20 of them, hence the limit of 120.
    board.Draw(10000);  // a long stall
    const ManRecord* man = ManOf(figure);
    EXPECT_EQ(man->DestX, 250);
    EXPECT_GT(man->X, 100);
    EXPECT_LE(man->X, 120) << "at most 100 ms of walking per draw";

    const int32_t jumper = board.Add(100, 200, 0);  // no speed: arrives at the next draw
    zo_Get_Lan_Man_Data_By_Number(jumper)->Desc.X = 10;
    board.Draw(16);
    EXPECT_EQ(ManOf(jumper)->X, 10);
}

TEST(Figures, PoseFiveShowsTheSleepingMan) {
    FigureBoard board;
    const int32_t figure = board.Add(150, 150);
    // With the focus on the figure the view starts at (100, 68), since 150 - 50 = 100 and 150 - 32
    // - 50 = 68. That puts the point read below on the screen.
    zo_Set_Lan_Man_Focus(figure);
    board.Draw(16);
    // The frame is 16 x 24 with its foot point at (150, 150), so it covers x 142 to 157 and y 126
    // to 149. The point is well inside and clear of the transparent column at 142.
    EXPECT_EQ(board.AtMap(150, 140), kRed);
    zo_Get_Lan_Man_Data_By_Number(figure)->Desc.Pose = 5;
    board.Draw(16);
    EXPECT_EQ(board.AtMap(150, 140), kBlue);
    zo_Get_Lan_Man_Data_By_Number(figure)->Desc.Pose = 1;
    board.Draw(16);
    EXPECT_EQ(board.AtMap(150, 140), kRed);
}

TEST(Figures, DeletedFiguresAreGoneAndTheirNumbersNeverReturn) {
    FigureBoard board;
    const int32_t first = board.Add(10, 10);
    const int32_t second = board.Add(20, 20);
    zo_Del_Lan_Man(first);
    EXPECT_EQ(zo_Get_Lan_Man_Data_By_Number(first), nullptr);
    EXPECT_NE(zo_Get_Lan_Man_Data_By_Number(second), nullptr);
    zo_Del_All_Lan_Man();
    EXPECT_EQ(zo_Get_Lan_Man_Data_By_Number(second), nullptr);
    // Numbering runs on even when no figure is left, so an old number the game still holds cannot
    // come to mean a new figure.
    const int32_t third = board.Add(30, 30);
    EXPECT_GT(third, second);
}

TEST(MapView, FollowsTheFocusedFigureCentredClampedAndGliding) {
    FigureBoard board;
    // Chosen to give a round view: 150 - 50 = 100 across and 182 - 32 - 50 = 100 down.
    const int32_t figure = board.Add(150, 182);
    zo_Set_Lan_Man_Focus(figure);
    board.Draw(0);
    EXPECT_EQ(board.viewX, 100) << "snaps to the figure on the first draw of a board";
    EXPECT_EQ(board.viewY, 100) << "its body, 32 above the feet, in the middle";

    // Centring would put the view at 290 - 50 = 240 across and 290 - 32 - 50 = 208 down; both are
    // cut to 300 - 100 = 200.
    const int32_t corner = board.Add(290, 290, 0);
    zo_Set_Lan_Man_Focus(corner);
    // Only 50 ms pass, yet the view must arrive: a change of focus to another figure jumps, while
    // movement of the same figure is followed at the capped speed.
    board.Draw(50);
    EXPECT_EQ(board.viewX, 200) << "on another figure at the first draw after the focus moved, clamped to the map's edge";
    EXPECT_EQ(board.viewY, 200);

    // The same figure, moved at once (no speed): the view glides after it.
    zo_Set_Lan_Man_Focus(corner);
    zo_Get_Lan_Man_Data_By_Number(corner)->Desc.X = 150;
    zo_Get_Lan_Man_Data_By_Number(corner)->Desc.Y = 182;
    board.Draw(50);
    EXPECT_GT(board.viewX, 100);
    EXPECT_LT(board.viewX, 200) << "glides at a capped speed";
    // Another 500 ms is enough to finish the glide, which must end on the target and not pass it.
    for (int i = 0; i < 10; ++i) board.Draw(50);
    EXPECT_EQ(board.viewX, 100);
    EXPECT_EQ(board.viewY, 100);
    // Back to the corner, so that the view has a known place to stay at when the focus becomes
    // unknown.
    zo_Get_Lan_Man_Data_By_Number(corner)->Desc.X = 290;
    zo_Get_Lan_Man_Data_By_Number(corner)->Desc.Y = 290;
    for (int i = 0; i < 10; ++i) board.Draw(50);

    zo_Set_Lan_Man_Focus(9999);  // unknown: the view stays
    board.Draw(50);
    EXPECT_EQ(board.viewX, 200);
    // x 250 is in the right half of the board, and the figure at (290, 290) starts only at x 282,
    // so plain ground shows here.
    EXPECT_EQ(board.AtMap(250, 250), 0x0002) << "the ground is drawn through the view";
}

// Things placed over the board for the moment the view is on the figure
// (the dice of a roll) need that view before the next draw has moved there.
TEST(MapView, TellsWhereItComesToRestBeforeTheDrawGoesThere) {
    FigureBoard board;
    // Values that no view can have, to show that a refused call leaves the outputs alone.
    int32_t x = -1, y = -1;
    EXPECT_EQ(zo_Get_Focus_View(kW, kH, &x, &y), 0) << "no figure has the focus";
    EXPECT_EQ(x, -1);
    const int32_t figure = board.Add(150, 182);
    zo_Set_Lan_Man_Focus(figure);
    // Brings the drawn view to (100, 100), which lets the checks below tell it apart from the view
    // that is foretold.
    board.Draw(0);
    const int32_t corner = board.Add(290, 290, 0);
    zo_Set_Lan_Man_Focus(corner);
    ASSERT_EQ(zo_Get_Focus_View(kW, kH, &x, &y), 1);
    EXPECT_EQ(x, 200) << "clamped to the map's edge";
    EXPECT_EQ(y, 200);
    EXPECT_EQ(board.viewX, 100) << "the drawn view has not moved yet";
    board.Draw(50);
    EXPECT_EQ(board.viewX, x);
    EXPECT_EQ(board.viewY, y);

    // The same figure put elsewhere: the view will glide there, and says so
    // at once.
    ManRecord* man = ManOf(corner);
    // Position and destination are set together with Desc, so the man is already there and only
    // the view has a way to go.
    zo_Get_Lan_Man_Data_By_Number(corner)->Desc.X = man->X = man->DestX = 150;
    zo_Get_Lan_Man_Data_By_Number(corner)->Desc.Y = man->Y = man->DestY = 182;
    ASSERT_EQ(zo_Get_Focus_View(kW, kH, &x, &y), 1);
    EXPECT_EQ(x, 100) << "its body, 32 above the feet, in the middle";
    EXPECT_EQ(y, 100);
    board.Draw(50);
    EXPECT_GT(board.viewX, 100) << "still gliding";
    EXPECT_LT(board.viewX, 200);
}

TEST(MapEffects, PlayOnceInstancesEndByThemselves) {
    FigureBoard board;
    // Two frames of 100 ms each: red from 0, blue from 100, and at 200 ms the play-once instance
    // is over while the looping one starts again.
    const int32_t effect = zo_LoadAni_To_Map(
        boardtest::WriteAni("effect.Ani", {Block(kRed, 8, 8, 0, 0, 100), Block(kBlue, 8, 8, 0, 0, 100)}).c_str());
    ASSERT_GT(effect, 0);
    const int32_t once = zo_ADD_ANI(effect, 40, 40, kAniPlayOnce);
    const int32_t looping = zo_ADD_ANI(effect, 60, 60, 0);
    ASSERT_NE(zo_Get_Ani_Data_By_Number(once), nullptr);
    EXPECT_EQ(zo_Get_Ani_Data_By_Number(once)->Flags, kAniPlayOnce);
    // 0 is no library number, and 0 is also what a refused call returns.
    EXPECT_EQ(zo_ADD_ANI(0, 1, 1, 0), 0);

    board.Draw(0);
    // The effect stands at (40, 40) and is 8 x 8 with column 40 transparent, so (44, 44) falls on
    // its colour.
    EXPECT_EQ(board.AtMap(44, 44), kRed);
    board.Draw(100);
    EXPECT_EQ(board.AtMap(44, 44), kBlue);
    board.Draw(100);
    EXPECT_EQ(zo_Get_Ani_Data_By_Number(once), nullptr) << "gone after its last frame";
    // Another 1000 ms is five full rounds of the loop.
    for (int i = 0; i < 10; ++i) board.Draw(100);
    EXPECT_NE(zo_Get_Ani_Data_By_Number(looping), nullptr);

    zo_Load_Map((boardtest::kDir + "\\board3x3.map").c_str());
    EXPECT_EQ(zo_Get_Ani_Data_By_Number(looping), nullptr) << "a new board starts without effects";
    EXPECT_EQ(zo_Get_LibAni_Data_By_Number(effect) != nullptr, true) << "the library stays";
}

TEST(SmallMap, ScalesTheWholeBoardIntoExactlyTheSizeAsked) {
    FigureBoard board;
    int32_t across = 0, down = 0, blockWidth = 0, blockHeight = 0;
    zo_Get_Map_Block_Data(&across, &down, &blockWidth, &blockHeight);
    EXPECT_EQ(across, 3);
    EXPECT_EQ(down, 3);
    EXPECT_EQ(blockWidth, 100);
    constexpr int32_t w = 9, h = 6;
    // One element more than the picture needs; its odd value shows any write past the end.
    std::vector<uint16_t> pixels(w * h + 1, 0xBEEF);
    // 9 x 6 has other proportions than the square board, so each axis must be scaled by itself for
    // the right edge to show the right-hand colour.
    zo_Do_Small_Map(pixels.data(), w, h, 3);
    EXPECT_EQ(pixels[0], 0x0001);
    EXPECT_EQ(pixels[w - 1], 0x0002);
    EXPECT_EQ(pixels[w * h - 1], 0x0002);
    EXPECT_EQ(pixels[w * h], 0xBEEF) << "nothing written past W x H";
}

TEST(MapLoading, MissingOrDamagedMapsGiveAnEmptyBoard) {
    FigureBoard board;
    // FigureBoard has already loaded a good map, so a failed load must also clear the board that
    // was there.
    EXPECT_EQ(zo_Load_Map((boardtest::kDir + "\\no_such.map").c_str()), 0);
    // Six bytes, which end inside the 20-byte header.
    EXPECT_EQ(zo_Load_Map(boardtest::WriteFixture("bad.map", {'V', 'M', 'A', 'P', 1, 0}).c_str()), 0);
    int32_t across = -1, down = -1;
    // The -1 values show that zeros are really written, and outputs that are not wanted may be
    // null.
    zo_Get_Map_Block_Data(&across, &down, nullptr, nullptr);
    EXPECT_EQ(across, 0);
    EXPECT_EQ(down, 0);
    board.Draw(16);
    EXPECT_EQ(board.screen[0], 0);
}

// Writes `ownY` over the own y of the first picture of the package that
// starts at `package` in `bytes` (its pictures are named "p").
void PutFirstOwnY(std::vector<uint8_t>& bytes, size_t package, int32_t ownY) {
    // Holds only for names of one letter: the own y then starts 19 bytes into the package.
    const size_t at = package + 12 + 2 + 1 + 4;  // header, name length, name, own x
    // Stored low byte first. The cast to unsigned makes a negative value shift as plain bits:
    // INT32_MIN becomes 00 00 00 80.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(ownY) >> (8 * i));
}

TEST(MapLoading, PicturesFarFromTheirPositionAreRefusedByEveryBoardReader) {
    // Drawing adds own x/y to a position on the board: such files would
    // overflow there, so the loaders refuse them whole.
    FigureBoard board;
    // Near the top of the range, at its bottom and one past the bound. INT32_MIN has no positive
    // counterpart, so a check that merely negates the value would not hold for it.
    for (const int32_t ownY : {0x7FFFFFF0, INT32_MIN, vxfmt::kMaxOwnOffset + 1}) {
        SCOPED_TRACE(ownY);
        vxfmt::MapFile map = boardtest::TwoColourMap(1, 1, 4, 4, 1, 2);
        map.scenery.pictures.push_back(Block(0x3333, 2, 2, 1, 1));
        std::vector<uint8_t> mapBytes = vxfmt::WriteMap(map);
        // The scenery package follows the 20-byte header and the ground of 4 x 4 pixels at 2 bytes
        // each, so it starts at byte 52.
        PutFirstOwnY(mapBytes, 20 + 4 * 4 * 2, ownY);
        EXPECT_EQ(zo_Load_Map(boardtest::WriteFixture("far.map", mapBytes).c_str()), 0);

        std::vector<uint8_t> manBytes = vxfmt::WriteMan(boardtest::PlainMan(kRed));
        // In a man file the package with the frames starts at byte 80.
        PutFirstOwnY(manBytes, 80, ownY);
        EXPECT_EQ(zo_Load_Man_To_Map(boardtest::WriteFixture("far.Man", manBytes).c_str()), 0);

        vxfmt::Package ani;
        ani.pictures.push_back(Block(kBlue, 4, 4));
        std::vector<uint8_t> aniBytes = vxfmt::WritePackage(ani);
        // An animation file is a bare package, so it starts at 0.
        PutFirstOwnY(aniBytes, 0, ownY);
        EXPECT_EQ(zo_LoadAni_To_Map(boardtest::WriteFixture("far.Ani", aniBytes).c_str()), 0);
    }
    // At the bound the same files load.
    vxfmt::Package ani;
    // Both signs at once, since the bound itself is allowed in either direction.
    ani.pictures.push_back(Block(kBlue, 4, 4, -vxfmt::kMaxOwnOffset, vxfmt::kMaxOwnOffset));
    EXPECT_NE(zo_LoadAni_To_Map(boardtest::WriteAni("bound.Ani", ani.pictures).c_str()), 0);
}

}  // namespace
