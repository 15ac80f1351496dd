// The board pieces the builder draws, read back the way the game finds them.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/formats.h"
#include "engine/man_format.h"
#include "platform/files.h"
#include "tools/sprites.h"

namespace {

// Reports problems with EXPECT because gtest's ASSERT macros work only in functions returning
// void. The package comes back even after a failed check, so callers that take front() depend on
// the file holding at least one picture.
vxfmt::Package Load(const std::string& gamePath) {
    vxfmt::Package package;
    const std::vector<uint8_t> bytes = platform::ReadWholeFile(gamePath);
    std::string reason;
    EXPECT_TRUE(vxfmt::ReadPackage(bytes.data(), bytes.size(), package, &reason)) << gamePath << ": " << reason;
    EXPECT_FALSE(package.pictures.empty()) << gamePath;
    return package;
}

// The pattern must take exactly one int. With n = 4, "HOME1%03d.Ani" becomes "HOME1004.Ani". The
// result is cut at 63 characters.
std::string Name(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

TEST(BoardPieces, EveryBuildingRangeLoadsAndSharesOneSize) {
    // The board places every building sprite by the size of range 1's first
    // picture, so any other size would stand the picture off its cell.
    const vxfmt::Picture first = Load("data\\build\\Ground0000.Ani").pictures.front();
    // Holds the pixels of one building per owner. Equal images collapse into one entry, so the set
    // ends up smaller than kBuildingRanges as soon as two owners share a drawing.
    std::set<std::vector<uint16_t>> cottages;
    for (int owner = 0; owner < vornbuild::kBuildingRanges; ++owner) {
        const std::vector<std::string> files = vornbuild::BuildingRangeFiles(owner);
        // This has to stop the test, as files[1] is read further down.
        ASSERT_EQ(files.size(), 9u);
        for (const std::string& file : files) {
            for (const vxfmt::Picture& picture : Load(file).pictures) {
                EXPECT_EQ(picture.width, first.width) << file;
                EXPECT_EQ(picture.height, first.height) << file;
                EXPECT_EQ(picture.ownX, 0) << file;
                EXPECT_EQ(picture.ownY, 0) << file;
            }
        }
        cottages.insert(Load(files[1]).pictures.front().pixels);
    }
    EXPECT_EQ(cottages.size(), static_cast<size_t>(vornbuild::kBuildingRanges)) << "two owners look alike";
}

// Builds 25 names: HOME0000 plus three series of eight, numbered 1 to 8. Only the presence of each
// file is checked here, not its content.
TEST(BoardPieces, TheHomeAndGroundFilesAreAllWritten) {
    std::vector<std::string> files = {"data\\build\\HOME0000.Ani"};
    for (int n = 1; n <= 8; ++n) {
        files.push_back(Name("data\\build\\HOME1%03d.Ani", n));
        files.push_back(Name("data\\build\\HOME2%03d.Ani", n));
        files.push_back(Name("data\\build\\Ground%04d.Ani", n));
    }
    for (const std::string& file : files) {
        EXPECT_TRUE(platform::FileExists(file)) << file;
    }
}

// Marker 1 sets the size, and every picture in all 13 files is held to it, including any later
// pictures of marker 1 itself.
TEST(BoardPieces, PointMarkersShareOneSize) {
    const vxfmt::Picture first = Load(Name("data\\build\\point%02d.Ani", 1)).pictures.front();
    for (int n = 1; n <= 13; ++n) {
        for (const vxfmt::Picture& picture : Load(Name("data\\build\\point%02d.Ani", n)).pictures) {
            EXPECT_EQ(picture.width, first.width) << n;
            EXPECT_EQ(picture.height, first.height) << n;
        }
    }
}

TEST(BoardPieces, DiceEffectsPlayOutInAboutASecond) {
    for (int n = 1; n <= 6; ++n) {
        const vxfmt::Package effect = Load(Name("Data\\effect\\effect%04d.Ani", n));
        int lengthMs = 0;
        for (const vxfmt::Picture& frame : effect.pictures) {
            // Checked frame by frame, because a zero delay would disappear in the sum below.
            EXPECT_GT(frame.delayMs, 0) << n;
            lengthMs += frame.delayMs;
        }
        // Both bounds are inclusive. Ten frames of 80 ms, for instance, add up to 800 ms and pass,
        // while ten of 40 ms give 400 ms and fail.
        EXPECT_GE(lengthMs, 500) << n;
        EXPECT_LE(lengthMs, 1200) << n;
    }
}

TEST(BoardPieces, TheLeafPackageHoldsEveryPictureTheWeatherLooksUp) {
    // Comes to 35 names: 3 snow, 8 sakura and 8 for each of the three leaf sizes.
    std::vector<std::string> wanted;
    for (int i = 1; i <= 3; ++i) wanted.push_back(Name("snow_%02d.tga", i));
    for (int i = 1; i <= 8; ++i) wanted.push_back(Name("sakura_%02d.tga", i));
    for (const char* size : {"s", "m", "b"}) {
        for (int i = 1; i <= 8; ++i) wanted.push_back(std::string("mapple_leaf_") + size + std::to_string(i) + ".tga");
    }
    // Looking names up in a set makes the order of the pictures irrelevant and lets the package
    // hold extra ones. Names must match exactly, including the ".tga" ending.
    std::set<std::string> names;
    for (const vxfmt::Picture& picture : Load("data\\ani\\leaf.ani").pictures) {
        names.insert(picture.name);
    }
    for (const std::string& name : wanted) {
        EXPECT_TRUE(names.count(name)) << name;
    }
}

}  // namespace

namespace {

TEST(BoardPieces, EveryFigureReadsBackAndTheCharactersWalkEveryWay) {
    for (const std::string& file : vornbuild::FigureFiles()) {
        const std::vector<uint8_t> bytes = platform::ReadWholeFile(file);
        vxfmt::ManFile man;
        std::string reason;
        // Stops at the first unreadable figure, since the sequences checked below come from what
        // ReadMan filled in.
        ASSERT_TRUE(vxfmt::ReadMan(bytes.data(), bytes.size(), man, &reason)) << file << ": " << reason;
        if (file.find("\\g0") == std::string::npos) {
            continue;  // the marker and the sleeper stand still
        }
        // Facings count from 1, not 0. A walk needs at least two frames for anything to move,
        // while a single frame is enough for standing.
        for (int facing = 1; facing <= 9; ++facing) {
            EXPECT_GT(man.At(facing, vxfmt::ManPose::Walk).count, 1) << file << " facing " << facing;
            EXPECT_GT(man.At(facing, vxfmt::ManPose::Stand).count, 0) << file << " facing " << facing;
        }
    }
}

}  // namespace
