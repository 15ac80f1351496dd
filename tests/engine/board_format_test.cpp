/*
 * Turns maps and man files into bytes in memory and reads them back, to check that their contents
 * survive and that damaged input is refused. The last test asks ManFile::Find what it shows when a
 * sequence is missing. Only the vxfmt types, readers and writers are used, with no engine state
 * and no files on disk, so the tests do not depend on each other.
 */
#include <gtest/gtest.h>

#include "board_fixtures.h"

namespace {

using boardtest::Block;
using vxfmt::ManPose;

TEST(MapFormat, RoundTripsGroundAndScenery) {
    vxfmt::MapFile map = boardtest::TwoColourMap(2, 1, 8, 4, 0x1111, 0x2222);
    map.scenery.pictures.push_back(Block(0x3333, 4, 4, 5, 6));
    const std::vector<uint8_t> bytes = vxfmt::WriteMap(map);

    vxfmt::MapFile back;
    ASSERT_TRUE(vxfmt::ReadMap(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back.Width(), 16);
    EXPECT_EQ(back.Height(), 4);
    EXPECT_EQ(back.ground, map.ground);
    ASSERT_EQ(back.scenery.pictures.size(), 1u);
    EXPECT_EQ(back.scenery.pictures[0].ownY, 6);
}

TEST(MapFormat, RejectsDamagedFilesWhole) {
    const std::vector<uint8_t> good = vxfmt::WriteMap(boardtest::TwoColourMap(1, 1, 4, 4, 1, 2));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {{"cut short", {good.begin(), good.end() - 1}},
                               {"trailing byte", good},
                               {"zero blocks", good},
                               {"bad magic", good},
                               {"scenery length beyond the end", good}};
    // The copies are damaged at fixed places of the layout: the magic at 0, a block count at 8 and
    // the scenery length at 16. The count is 1, so clearing its low byte makes it 0; a length of 9
    // is more than is left after the ground.
    cases[1].bytes.push_back(0);
    cases[2].bytes[8] = 0;
    cases[3].bytes[0] = 'X';
    cases[4].bytes[16] = 9;
    for (const Case& c : cases) {
        vxfmt::MapFile out;
        std::string error;
        EXPECT_FALSE(vxfmt::ReadMap(c.bytes.data(), c.bytes.size(), out, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(ManFormat, RoundTripsAndRejectsSequencesBeyondTheFrames) {
    vxfmt::ManFile man;
    man.frames.pictures = {Block(1, 4, 4), Block(2, 4, 4), Block(3, 4, 4)};
    man.At(6, ManPose::Stand) = {0, 1};
    // A sequence is a first frame and a count: {1, 2} plays frames 1 and 2 and so just fits the
    // three frames.
    man.At(6, ManPose::Walk) = {1, 2};
    std::vector<uint8_t> bytes = vxfmt::WriteMan(man);
    vxfmt::ManFile back;
    ASSERT_TRUE(vxfmt::ReadMan(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back.At(6, ManPose::Walk).first, 1);
    EXPECT_EQ(back.At(6, ManPose::Walk).count, 2);

    man.At(6, ManPose::Walk) = {2, 2};  // runs one past the last frame
    bytes = vxfmt::WriteMan(man);
    EXPECT_FALSE(vxfmt::ReadMan(bytes.data(), bytes.size(), back));

    // It has a frame but no sequence that shows it, and that is refused too.
    vxfmt::ManFile empty;
    empty.frames.pictures = {Block(1, 4, 4)};
    bytes = vxfmt::WriteMan(empty);
    EXPECT_FALSE(vxfmt::ReadMan(bytes.data(), bytes.size(), back));
}

TEST(ManFormat, MissingSequencesFallBack) {
    vxfmt::ManFile man;
    man.frames.pictures = {Block(1, 4, 4), Block(2, 4, 4), Block(3, 4, 4)};
    man.At(6, ManPose::Stand) = {0, 1};
    man.At(2, ManPose::Walk) = {1, 1};
    man.At(5, ManPose::Stand) = {2, 1};
    struct Case {
        int facing;
        ManPose pose;
        uint16_t expectedFirst;
    };
    // Find tries the sequence itself, then standing with the same facing, then standing with
    // facing 5.
    const Case cases[] = {
        {6, ManPose::Stand, 0},  // its own
        {6, ManPose::Walk, 0},   // standing of the same facing
        {4, ManPose::Stand, 2},  // turned to the viewer
        {4, ManPose::Walk, 2},   // facing 5 stands before facing 2 walks
        {2, ManPose::Walk, 1},   // its own
        {0, ManPose::Stand, 2},  // no such facing
    };
    for (const Case& c : cases) {
        const vxfmt::ManSequence* found = man.Find(c.facing, c.pose);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->first, c.expectedFirst) << "facing " << c.facing;
    }

    vxfmt::ManFile sleeper;  // a one-pose man shows its one pose for every facing
    sleeper.frames.pictures = {Block(1, 4, 4)};
    sleeper.At(9, ManPose::Stand) = {0, 1};
    // Compared by address: Find returns a pointer into the man itself, which must outlive it.
    EXPECT_EQ(sleeper.Find(2, ManPose::Walk), &sleeper.At(9, ManPose::Stand));
}

}  // namespace
