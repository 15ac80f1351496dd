// Writes preview/ pictures for people to look at: a contact sheet per
// interface package and mock-ups of the board HUD, the message boxes, the step
// choice and the card screen, drawn with the engine's own picture and text
// routines.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/ui_screen.h"

namespace {

// Turns interface packages into PNG files that are judged by eye. The one test first has
// WriteContactSheet lay each listed package out on a sheet of its own, then loads the same
// packages into a single Screen and composes mock-ups from pictures looked up by name. Everything
// in a mock-up shares that Screen's one pixel buffer, so draw order decides what covers what, and
// each scene has to paint its own background before anything else. Package, font and output paths
// are relative, so the working directory matters.
const char* const kPackages[] = {"More.Ani", "Role.Ani", "BackGround.Ani", "MsgBox.Ani", "MsgBox2.Ani",
                                 "MsgBox3.Ani", "MyCard.Ani", "Number.Ani", "MouseClick.Ani", "Gamble_03.Ani",
                                 "GamePlay.Ani", "Small_color_ground.Ani", "SelectSteps.Ani"};

// Lays a package's pictures out in rows on a checkerboard, each named.
void WriteContactSheet(const std::string& file, const std::filesystem::path& out) {
    // A missing package file comes back without pictures, and the sheet is then a bare
    // checkerboard 1200 x 36.
    const vxfmt::Package package = uitest::LoadPackage(file);
    constexpr int kWidth = 1200, kLabel = 16, kGap = 10;
    struct Spot { int x, y; };
    std::vector<Spot> spots;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const vxfmt::Picture& picture : package.pictures) {
        // At least 90 px per cell leaves room for the label under narrow pictures. Cells of 90
        // start at x = 10, 110, ... 1010; the twelfth would end at 1200, past 1190, so it wraps.
        const int w = std::max<int>(picture.width, 90);
        // The second test keeps a picture wider than the sheet at the start of its row instead of
        // leaving an empty row before it.
        if (x + w > kWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kLabel + kGap;
            rowHeight = 0;
        }
        spots.push_back({x, y});
        x += w + kGap;
        rowHeight = std::max<int>(rowHeight, picture.height);
    }
    // The loop adds a row's height only when it wraps, so the last row is added here. The height
    // must be known before the pixel buffer can be allocated, hence the separate layout pass.
    const int height = y + rowHeight + kLabel + kGap;
    std::vector<uint16_t> pixels(static_cast<size_t>(kWidth) * height);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            pixels[static_cast<size_t>(py) * kWidth + px] = ((px / 8 + py / 8) % 2) ? uitest::Rgb565(150, 150, 160) : uitest::Rgb565(185, 185, 195);
        }
    }
    // The view points into pixels, which must not be resized while it is in use. The last value is
    // the row length in bytes, two per 565 pixel.
    const vx::BufferView view{pixels.data(), kWidth, height, kWidth * 2};
    const std::vector<uint8_t> full = uitest::ReadFile("data/font/UI1212.fnt");
    const std::vector<uint8_t> half = uitest::ReadFile("data/font/EM0612.Fnt");
    for (size_t i = 0; i < spots.size(); ++i) {
        const vxfmt::Picture& picture = package.pictures[i];
        // Drawn at the bare spot, without the picture's own position that Screen::Draw would add;
        // the label prints that position instead.
        vx::DrawPicture(view, picture, spots[i].x, spots[i].y, 0, 0, 0);
        // Package names are already in Big5, the encoding Screen::Find converts to, so the label
        // needs no conversion.
        const std::string label = picture.name + " " + std::to_string(picture.ownX) + "," + std::to_string(picture.ownY);
        zo_Show_AlphaText(kWidth, height, pixels.data(), label.c_str(), spots[i].x, spots[i].y + picture.height + 2,
                          0x101010, 12, 6, 12, full.data(), half.data(), 0, 0, 0, 0);
    }
    std::vector<uint8_t> rgba;
    for (const uint16_t p : pixels) {
        // Stretches 5 and 6 bit channels to 0..255 so that full stays full: 31 and 63 both give
        // 255, a red of 16 gives 131.
        rgba.insert(rgba.end(), {static_cast<uint8_t>(((p >> 11) & 31) * 255 / 31), static_cast<uint8_t>(((p >> 5) & 63) * 255 / 63),
                                 static_cast<uint8_t>((p & 31) * 255 / 31), 255});
    }
    vornbuild::WritePng(out, kWidth, height, rgba);
}

// A stand-in for the board: grass with a road of lots.
void FakeBoard(uitest::Screen& screen) {
    // Must come first: pixels that are neither road nor lot keep this colour in the loop below.
    screen.Fill(uitest::Rgb565(120, 176, 92));
    const vx::BufferView view = screen.View();
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const bool road = (y > 250 && y < 290) || (x > 380 && x < 420);
            // Lots are 48 px squares on every fifth diagonal: at the top edge x 0..47, 240..287
            // and so on. Road wins where both apply.
            const bool lot = ((x / 48 + y / 48) % 5 == 0);
            view.Row(y)[x] = road ? uitest::Rgb565(222, 200, 150) : lot ? uitest::Rgb565(235, 235, 225) : view.Row(y)[x];
        }
    }
}

// Asserts nothing about the pictures; only a thrown exception or a crash makes it fail.
TEST(UiPictures, WritesContactSheetsAndMockups) {
    const std::filesystem::path out = "preview";
    std::filesystem::create_directories(out);
    for (const char* file : kPackages) {
        WriteContactSheet(file, out / (std::string(file) + ".png"));
    }

    uitest::Screen screen;
    // All packages share one name table, so a later package replaces a picture of the same name
    // from an earlier one.
    for (const char* file : kPackages) screen.Load(file);
    const uint32_t white = 0xFFFFFF;

    // The board HUD, with the third button hovered and a tooltip.
    FakeBoard(screen);
    // Offsets are added to each picture's own position, so 0, 0 puts it where the package says. A
    // name that is not found draws nothing and reports nothing.
    screen.Draw("遊戲主畫面01.tga", 0, 0);
    screen.Draw("遊戲主畫面01_1.tga", 0, 0);
    screen.Draw("遊戲主畫面02.tga", 0, 0);
    screen.Draw("遊戲主畫面02_01.tga", -100, 0);
    screen.Draw("遊戲主畫面02_02.tga", -50, 0);
    screen.Draw("遊戲主畫面_bottom_亮_03.tga", 0, 0);
    screen.Draw("人物(中)_001.TGA", -32, 448);
    screen.Draw("small_color_ground001.tga", 200, 520, 7, zo_ARGB(35, 0, 0, 0));
    screen.Draw("遊戲主畫面_月份12.tga", 0, 0, 7, zo_ARGB(35, 0, 0, 0));
    screen.Text("1000/12/31", 124, 28, 24, white);
    screen.Text("1200天", 256, 28, 24, white);
    screen.Text("長髮愛麗絲(電腦)", 256, 524, 18, white);
    screen.Text("地名 : 魔法森林小木屋", 256, 544, 18, white);
    screen.Text("物價指數 : 1.25", 256, 564, 18, white);
    // The largest 32 bit value, ten digits: the last one gets offset 404 + 9 * 16 = 548, short of
    // the second number at 614.
    screen.DrawNumber(2147483647, 404, 26);
    screen.DrawNumber(35000, 614, 26);
    screen.Draw("滑鼠0002.tga", 540, 280);
    screen.Draw("說明框.tga", 300, 150);
    // Each line mark is two characters, a backslash and an n, passed on as such and not as a
    // newline byte.
    screen.Text("＜魔法森林小木屋＞\\n『 一般地段 』\\n『 ２層樓房 』\\n地主: 小海盜哈利 ", 308, 158, 18, zo_ARGB(255, 49, 81, 156));
    // Writing does not clear the buffer; if the next scene's backdrop were not found, this one
    // would show through.
    screen.WritePng(out / "hud.png");

    // A question box and the tall box over the backdrop.
    screen.Draw("背景01.jpg", 0, 0);
    screen.Draw("talkbox_01.tga", 240, 224);
    screen.Text("確定要離開遊戲?", 264, 248, 18, white);
    screen.Draw("talkbox_ok_01.tga", 464, 304);
    screen.Draw("talkbox_no_03.tga", 512, 304);
    screen.Draw("Quit2_001.TGA", 0, 544);
    screen.Draw("OK_01.tga", 672, 512);
    screen.Draw("版權信箱.TGA", 10, 576);
    screen.Draw("暗黑賭場_03_1.TGA", 244, 0);
    screen.WritePng(out / "msgbox.png");

    FakeBoard(screen);
    screen.Draw("talkbox_02.tga", 240, 124);
    std::string lines;
    // Amounts run from 1234 to 13574, so both four and five digit lines appear.
    for (int i = 1; i <= 11; ++i) lines += "第" + std::to_string(i) + "行 銀行利息通知 $" + std::to_string(i * 1234) + "\\n";
    screen.Text(lines, 264, 148, 18, white);
    screen.Draw("滑鼠0003.tga", 512, 386);
    screen.WritePng(out / "msgbox2.png");

    FakeBoard(screen);
    screen.Draw("talkbox_03.tga", 224, 176);
    const int spots[6][2] = {{256, 192}, {352, 192}, {448, 192}, {256, 284}, {352, 284}, {448, 284}};
    for (int k = 0; k < 6; ++k) screen.Draw("dice0" + std::to_string(k + 1) + ".TGA", spots[k][0], spots[k][1]);
    screen.WritePng(out / "stepchoice.png");

    // The card screen: faces, captions, quit sign.
    screen.Draw("背景01.jpg", 0, 0);
    const char* cards[] = {"漲停卡", "跌停卡", "擲點卡", "冬眠卡", "均富卡", "停留卡", "陷害卡", "購地卡", "賭場卡(白)", "賭場卡(綠)", "賭場卡(黑)", "賭場卡(紅)"};
    for (int s = 0; s < 12; ++s) {
        // Six cards to a row: s = 7 lands at x = 224, y = 320. The caption sits 96 below the face,
        // inside the 128 row step.
        const int x = 128 + 96 * (s % 6), y = 192 + 128 * (s / 6);
        // Only the third card gets the mode and tint, so it can be compared with its plain
        // neighbours.
        screen.Draw(std::string(cards[s]) + ".tga", x, y, s == 2 ? 7 : 0, s == 2 ? zo_ARGB(155, 255, 255, 0) : 0);
        screen.Draw(std::string("文字_") + cards[s] + ".TGA", x, y + 96);
    }
    screen.Draw("Quit2_002.TGA", 0, 544);
    screen.WritePng(out / "mycards.png");

    // The characters: large portrait and the eight seat tiles.
    screen.Draw("背景01.jpg", 0, 0);
    screen.Draw("人物(大)_005.TGA", 416, 16);
    screen.Draw("人物(大)_002.TGA", 16, 16);
    for (int k = 0; k < 8; ++k) {
        screen.Draw("人物(小)_00" + std::to_string(k + 1) + ".TGA", 32 + 80 * k, 496);
        // Odd k sits 48 px higher (274 against 322) to stagger the row. The "_00" prefix fits
        // one-digit numbers only.
        screen.Draw("人物(中)_00" + std::to_string(k + 1) + ".TGA", -48 + 96 * k, 330 - 8 - 48 * (k % 2));
    }
    screen.WritePng(out / "characters.png");
}

}  // namespace
