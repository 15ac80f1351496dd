// A map file that has not changed is not read again when it becomes the board
// once more; any change to it since must be seen, even one that keeps its
// size and its modification time, as a copy that keeps file times makes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "board_fixtures.h"
#include "engine/vx.h"

namespace {

// The ground colour of a board of one colour.
uint16_t GroundColour() {
    uint16_t pixel = 0xBEEF;
    zo_Do_Small_Map(&pixel, 1, 1, 1);
    return pixel;
}

std::string WriteGround(uint16_t colour) {
    return boardtest::WriteFixture("reload.map", vxfmt::WriteMap(boardtest::TwoColourMap(2, 2, 8, 8, colour, colour)));
}

// Only a file whose last change lies more than a second back is trusted to
// be unchanged while its stamp is.
void LetTheFileSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }

TEST(MapReload, AChangedMapFileIsReadAgainEvenWithItsSizeAndTimeKept) {
    const std::string path = WriteGround(0x1111);
    LetTheFileSettle();
    ASSERT_EQ(zo_Load_Map(path.c_str()), 1);
    EXPECT_EQ(GroundColour(), 0x1111);
    ASSERT_EQ(zo_Load_Map(path.c_str()), 1) << "the same file again";
    EXPECT_EQ(GroundColour(), 0x1111);

    // Rewritten in place, the same size, its modification time put back.
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    WriteGround(0x2222);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_ino, before.st_ino);
    LetTheFileSettle();
    ASSERT_EQ(zo_Load_Map(path.c_str()), 1);
    EXPECT_EQ(GroundColour(), 0x2222);

    // Gone: no board, and the next file of that name is read.
    ::unlink(path.c_str());
    EXPECT_EQ(zo_Load_Map(path.c_str()), 0);
    EXPECT_EQ(GroundColour(), 0);
    ASSERT_EQ(zo_Load_Map(WriteGround(0x3333).c_str()), 1);
    EXPECT_EQ(GroundColour(), 0x3333);
}

}  // namespace
