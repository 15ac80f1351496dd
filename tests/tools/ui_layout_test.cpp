// Where the game writes white text and digits over interface pictures, the
// pictures must put a dark panel beneath, and buttons, markers and dice must
// sit inside the frames drawn for them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/tools/ui_screen.h"

namespace {

struct Area {
    const char* what;
    int x0, y0, x1, y1;
};

// Every pixel of the area covered (changed from the bright probe colour) and
// dark enough for white text.
void ExpectDarkPanel(const uitest::Screen& screen, const Area& area) {
    int bright = 0;
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            if (uitest::Brightness(screen.At(x, y)) > 110) ++bright;
        }
    }
    EXPECT_EQ(bright, 0) << area.what;
}

TEST(UiLayout, HudPutsDarkPanelsUnderItsTextsAndDigits) {
    uitest::Screen screen;
    screen.Load("GamePlay.Ani");
    screen.Fill(uitest::Rgb565(255, 255, 255));  // stands in for a bright board
    screen.Draw("遊戲主畫面01.tga", 0, 0);
    screen.Draw("遊戲主畫面01_1.tga", 0, 0);
    screen.Draw("遊戲主畫面02.tga", 0, 0);
    screen.Draw("遊戲主畫面02_01.tga", -100, 0);
    screen.Draw("遊戲主畫面02_02.tga", -50, 0);
    const Area areas[] = {
        {"date 1000/12/31", 124, 28, 244, 52}, {"day count", 256, 28, 340, 52},
        {"cash, ten digits", 404, 26, 564, 50}, {"deposit, ten digits", 614, 26, 774, 50},
        {"name line", 256, 524, 500, 542},     {"place line", 256, 544, 520, 562},
        {"price index line", 256, 564, 500, 582},
    };
    for (const Area& area : areas) ExpectDarkPanel(screen, area);
}

TEST(UiLayout, ShopCashWindowStandsAlone) {
    uitest::Screen screen;
    screen.Load("GamePlay.Ani");
    screen.Fill(uitest::Rgb565(255, 255, 255));
    screen.Draw("遊戲主畫面02_01.tga", -100, 0);
    ExpectDarkPanel(screen, {"shop cash", 404, 26, 564, 50});
}

TEST(UiLayout, MessageBoxesHoldTheirTextMarkerAndButtons) {
    struct Box {
        const char* file;
        const char* picture;
        int x, y, lines, markerY, buttonRow;
    };
    const Box boxes[] = {
        {"MsgBox.Ani", "talkbox_01.tga", 240, 224, 4, 70, 80},
        {"MsgBox2.Ani", "talkbox_02.tga", 240, 124, 11, 262, 272},
        {"MsgBox3.Ani", "talkbox_03.tga", 240, 124, 6, 148, 156},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.picture);
        uitest::Screen screen;
        screen.Load(box.file);
        screen.Load("MsgBox.Ani");
        screen.Load("MouseClick.Ani");
        screen.Fill(uitest::Rgb565(255, 255, 255));
        screen.Draw(box.picture, box.x, box.y);
        ExpectDarkPanel(screen, {"text", box.x + 24, box.y + 24, box.x + 296, box.y + 24 + 20 * box.lines - 2});
        const vxfmt::Picture* frame = screen.Find(box.picture);
        const vxfmt::Picture* marker = screen.Find("滑鼠0001.tga");
        ASSERT_TRUE(frame && marker);
        // Right and bottom edges of the box, from its origin.
        const int right = frame->ownX + frame->width, bottom = frame->ownY + frame->height;
        EXPECT_LE(272 + marker->ownX + marker->width, right);
        EXPECT_LE(box.markerY + marker->ownY + marker->height, bottom);
        for (const char* button : {"talkbox_ok_01.tga", "talkbox_no_01.tga", "talkbox_ok_03.tga", "talkbox_no_02.tga"}) {
            const vxfmt::Picture* picture = screen.Find(button);
            ASSERT_TRUE(picture) << button;
            EXPECT_LE(picture->width, 48) << button;  // NO starts 48 px to the right of OK
            EXPECT_LE(272 + picture->ownX + picture->width, right) << button;
            EXPECT_LE(box.buttonRow + picture->ownY + picture->height, bottom) << button;
        }
    }
}

// A five-character company name ends a few pixels before its price; a rule
// brighter than the dark band must part every two columns on every row.
TEST(UiLayout, StockSheetPartsItsColumns) {
    uitest::Screen screen;
    screen.Load("Stock.Ani");
    screen.Fill(uitest::Rgb565(0, 0, 0));
    screen.Draw("股市_01.TGA", 304, 0);
    for (int row = 0; row < 12; ++row) {
        const int y = 104 + 24 * row + 11;
        for (const int column : {426, 512, 598, 684}) {
            const int band = uitest::Brightness(screen.At(column - 10, y));
            int rule = 0;
            for (int x = column - 5; x < column; ++x) rule = std::max(rule, uitest::Brightness(screen.At(x, y)));
            EXPECT_GT(rule, band + 40) << "row " << row << ", before the column at x " << column;
        }
    }
}

TEST(UiLayout, StepChoiceDiceSitInsideTheirBox) {
    uitest::Screen screen;
    screen.Load("MsgBox3.Ani");
    screen.Load("SelectSteps.Ani");
    const vxfmt::Picture* box = screen.Find("talkbox_03.tga");
    ASSERT_TRUE(box);
    const int spots[6][2] = {{256, 192}, {352, 192}, {448, 192}, {256, 284}, {352, 284}, {448, 284}};
    for (int k = 0; k < 6; ++k) {
        const vxfmt::Picture* die = screen.Find("dice0" + std::to_string(k + 1) + ".TGA");
        ASSERT_TRUE(die);
        const int x = spots[k][0] + die->ownX, y = spots[k][1] + die->ownY;
        EXPECT_GE(x, 224 + box->ownX);
        EXPECT_GE(y, 176 + box->ownY);
        EXPECT_LE(x + die->width, 224 + box->ownX + box->width);
        EXPECT_LE(y + die->height, 176 + box->ownY + box->height);
        EXPECT_LE(die->width, 96);  // the next die starts 96 px on
    }
}

TEST(UiLayout, HudButtonsDoNotOverlapEachOtherOrTheTexts) {
    uitest::Screen screen;
    screen.Load("GamePlay.Ani");
    int previousRight = 520;  // the name lines end before here
    for (int k = 1; k <= 5; ++k) {
        const std::string n = "0" + std::to_string(k);
        const vxfmt::Picture* lit = screen.Find("遊戲主畫面_bottom_亮_" + n + ".tga");
        const vxfmt::Picture* held = screen.Find("遊戲主畫面_bottom_" + n + ".tga");
        ASSERT_TRUE(lit && held);
        EXPECT_GE(lit->ownX, previousRight) << k;
        EXPECT_GE(lit->ownY, 440) << k;
        EXPECT_LE(lit->ownX + lit->width, 800) << k;
        EXPECT_EQ(held->ownX, lit->ownX);
        EXPECT_EQ(held->ownY, lit->ownY);
        previousRight = lit->ownX + lit->width;
    }
}

}  // namespace
