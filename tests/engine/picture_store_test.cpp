/*
 * Checks the picture store through the engine's own calls. Pictures go in as a package, a lookup
 * by file name gives back a record, and the record's Number then leads to the pixels, the drawing
 * and the hit test. The store outlives the single test, so whatever one test loads stays there for
 * the next until zo_Free empties it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board_fixtures.h"
#include "engine/picture_store.h"
#include "engine/vx.h"

namespace {

// Every test names its pictures with its own prefix: the store is one per
// process and the tests may share a process.
using boardtest::Solid;

// Wraps the pictures in a package and moves that into the store, the way a loaded package would
// arrive. Solid takes the name, width, height, colour and then the optional own x and y.
void Add(std::vector<vxfmt::Picture> pictures) {
    vxfmt::Package package;
    package.pictures = std::move(pictures);
    vx::AddPictures(std::move(package), "test");
}

TEST(PictureStore, RecordHoldsThePackagesValues) {
    Add({Solid("rec_Button.TGA", 3, 2, 0x1234, -5, 40)});
    PictureRecord* record = zo_Get_UI_Data_By_Filename("rec_Button.TGA");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Width, 3);
    EXPECT_EQ(record->Height, 2);
    EXPECT_EQ(record->OwnX, -5);
    EXPECT_EQ(record->OwnY, 40);
    EXPECT_STREQ(record->Name, "rec_Button.TGA");
    const vxfmt::Picture* picture = vx::PictureByNumber(record->Number);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, "rec_Button.TGA");
    EXPECT_EQ(zo_Get_Picture_Data_By_Filename("rec_Button.TGA"), record);
}

TEST(PictureStore, NamesIgnoreAsciiCaseOnly) {
    // The trail byte 64 is also the ASCII letter 'd', so a plain bytewise case fold would alter
    // the Big5 characters in these names.
    Add({Solid("case_\xBA\x7E\xB0\xB1\xA5\x64.TGA", 1, 1, 1), Solid("case_\xA4\x41.tga", 1, 1, 2),
         Solid("case_\xA4\x61.tga", 1, 1, 3)});
    PictureRecord* card = zo_Get_UI_Data_By_Filename("case_\xBA\x7E\xB0\xB1\xA5\x64.TGA");
    ASSERT_NE(card, nullptr);
    // Just the ASCII prefix and extension change case here; the Big5 bytes stay the same, so the
    // same record must come back.
    EXPECT_EQ(zo_Get_UI_Data_By_Filename("CASE_\xBA\x7E\xB0\xB1\xA5\x64.tga"), card);
    // A4 41 and A4 61 are two Big5 characters, not two cases of one.
    PictureRecord* upper = zo_Get_UI_Data_By_Filename("case_\xA4\x41.tga");
    PictureRecord* lower = zo_Get_UI_Data_By_Filename("case_\xA4\x61.tga");
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_NE(upper, lower);
    EXPECT_EQ(zo_Get_UI_Data_By_Filename("case_\xA4\x41.TGA"), upper);
}

TEST(PictureStore, UnknownNamesAndNumbersGiveNothing) {
    EXPECT_EQ(zo_Get_UI_Data_By_Filename("unknown_never_loaded.tga"), nullptr);
    EXPECT_EQ(zo_Get_Picture_Data_By_Filename("unknown_never_loaded.tga"), nullptr);
    EXPECT_EQ(zo_Get_UI_Data_By_Filename(nullptr), nullptr);
    EXPECT_EQ(zo_Get_UI_Data_By_Filename(""), nullptr);
    EXPECT_EQ(vx::PictureByNumber(0), nullptr);
    EXPECT_EQ(vx::PictureByNumber(-1), nullptr);
    EXPECT_EQ(vx::PictureByNumber(INT32_MAX), nullptr);
    EXPECT_EQ(zo_Touch_Picture_By_Number(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(zo_Touch_Picture_By_Number(INT32_MAX, 0, 0, 0, 0), 0);
    // Four pixels of 7 stand for a 2 x 2 target. Drawing number 0 or a number that was never given
    // out must leave them all as they are.
    std::vector<uint16_t> buffer(4, 7);
    zo_Show_Picture_By_Number(2, 2, buffer.data(), 0, 0, 0, 0, 0, 0);
    zo_Show_Picture_By_Number(2, 2, buffer.data(), INT32_MAX, 0, 0, 0, 0, 0);
    EXPECT_EQ(buffer, std::vector<uint16_t>(4, 7));
}

TEST(PictureStore, RecordsStayPutAndKeepWhatTheGameWrites) {
    Add({Solid("stay_knob.tga", 1, 1, 1, 10, 20)});
    PictureRecord* knob = zo_Get_UI_Data_By_Filename("stay_knob.tga");
    ASSERT_NE(knob, nullptr);
    knob->OwnX = 138;
    knob->OwnY = -7;
    std::vector<vxfmt::Picture> many;
    // 3000 further records would make a growing array move its elements, which would leave the
    // pointer in knob dangling. Callers keep such pointers and write through them, so the address
    // has to hold.
    for (int i = 0; i < 3000; ++i) many.push_back(Solid("stay_more_" + std::to_string(i), 1, 1, 1));
    Add(std::move(many));
    EXPECT_EQ(zo_Get_UI_Data_By_Filename("stay_knob.tga"), knob);
    EXPECT_EQ(knob->OwnX, 138);
    EXPECT_EQ(knob->OwnY, -7);
}

TEST(PictureStore, FirstLoadedNameWins) {
    Add({Solid("dup_card.tga", 1, 1, 0x1111, 1, 1)});
    PictureRecord* first = zo_Get_UI_Data_By_Filename("dup_card.tga");
    ASSERT_NE(first, nullptr);
    // The first name differs from the loaded one by case alone, so it counts as a duplicate and
    // its 2 x 2 picture is dropped, while its neighbour in the same package is kept.
    Add({Solid("DUP_CARD.TGA", 2, 2, 0x2222, 9, 9), Solid("dup_other.tga", 1, 1, 0x3333)});
    EXPECT_EQ(zo_Get_UI_Data_By_Filename("DUP_CARD.TGA"), first);
    EXPECT_EQ(first->OwnX, 1);
    EXPECT_EQ(vx::PictureByNumber(first->Number)->pixels[0], 0x1111);
    EXPECT_NE(zo_Get_UI_Data_By_Filename("dup_other.tga"), nullptr) << "the rest of the package still loads";
}

TEST(PictureStore, DrawsAndTouchesExactlyWhereTold) {
    zo_CheckMMX_Bit16(1);
    Add({Solid("draw_dot.tga", 2, 1, 0xFFFF, 100, 100)});
    const PictureRecord* dot = zo_Get_UI_Data_By_Filename("draw_dot.tga");
    ASSERT_NE(dot, nullptr);
    // The target is 4 pixels wide, so a 2 x 1 picture at (1, 1) fills indices 1 * 4 + 1 = 5 and 6.
    // Adding the own position of 100, 100 would put it outside the buffer.
    std::vector<uint16_t> buffer(4 * 2, 0);
    // Own x/y are the caller's business: the picture lands on (1, 1) itself.
    zo_Show_Picture_By_Number(4, 2, buffer.data(), dot->Number, 1, 1, 0, 0, 0);
    EXPECT_EQ(buffer, (std::vector<uint16_t>{0, 0, 0, 0, 0, 0xFFFF, 0xFFFF, 0}));

    struct Case {
        int32_t mouseX, mouseY;
        uint16_t hit;
    };
    // With its corner at (10, 20) the 2 x 1 picture covers x 10 and 11 on row 20. The right and
    // bottom edges are exclusive, so x 12 and y 21 miss, as do the pixels just before the corner.
    const Case cases[] = {{10, 20, 1}, {11, 20, 1}, {12, 20, 0}, {10, 21, 0}, {9, 20, 0}, {10, 19, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(zo_Touch_Picture_By_Number(dot->Number, 10, 20, c.mouseX, c.mouseY) != 0, c.hit != 0)
            << c.mouseX << "," << c.mouseY;
    }
}

TEST(PictureStore, FreeReleasesEverything) {
    Add({Solid("free_gone.tga", 1, 1, 1)});
    ASSERT_NE(zo_Get_UI_Data_By_Filename("free_gone.tga"), nullptr);
    // Emptying the shared store does not disturb tests that run later, since each one loads the
    // pictures it looks up.
    zo_Free();
    EXPECT_EQ(zo_Get_UI_Data_By_Filename("free_gone.tga"), nullptr);
    // Numbers 0 and -1 give nothing even in a filled store, so the check uses 1, the lowest number
    // that could be valid.
    EXPECT_EQ(vx::PictureByNumber(1), nullptr);
}

}  // namespace
