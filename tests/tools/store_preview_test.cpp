// Writes preview/ mock-ups of the card album, the card shop, the player
// sheet and the mini-map frames, drawn at the places the game draws them, and
// checks the few places where a picture must leave room for another.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/tools/ui_screen.h"

namespace {

const char* const kCards[] = {"漲停卡", "跌停卡", "擲點卡", "冬眠卡", "均富卡", "停留卡",
                              "陷害卡", "購地卡", "賭場卡(白)", "賭場卡(綠)", "賭場卡(黑)", "賭場卡(紅)"};

class ShopPreview : public testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"More.Ani", "Role.Ani", "BackGround.Ani", "MyCard.Ani", "Number.Ani",
                                 "MouseClick.Ani", "GamePlay.Ani", "MapInfo.Ani", "Store.Ani", "ToolCard.Ani"}) {
            bool ok = false;
            uitest::LoadPackage(file, &ok);
            ASSERT_TRUE(ok) << file << " is not built: the content builder failed";
            screen.Load(file);
        }
        std::filesystem::create_directories(out);
    }

    const std::filesystem::path out = "preview";
    uitest::Screen screen;
};

TEST_F(ShopPreview, CardAlbum) {
    screen.Draw("背景01.jpg", 0, 0);
    screen.Draw("地圖.tga", 0, 0);
    screen.Draw("我的卡片.TGA", 265, 30);
    for (int s = 0; s < 8; ++s) {
        const int x = 128 + 96 * (s % 6), y = 192 + 128 * (s / 6);
        screen.Draw(std::string(kCards[s * 3 % 12]) + ".tga", x, y);
        screen.Draw(std::string("文字_") + kCards[s * 3 % 12] + ".TGA", x, y + 96);
    }
    screen.Text("黑色賭場卡使用後，可讓所有玩家進入\\n暗黑賭場", 322, 322, 18, zo_ARGB(0, 74, 48, 33));
    screen.Draw("Quit2_001.TGA", 0, 544);
    screen.WritePng(out / "my_card_screen.png");
    // The help text falls on the album, which must be light there.
    EXPECT_GT(uitest::Brightness(screen.At(600, 340)), 150);
}

TEST_F(ShopPreview, CardShop) {
    screen.Draw("背景01.jpg", 0, 0);
    screen.Draw("遊戲主畫面02_01.tga", -100, 0);
    screen.DrawNumber(23456, 404, 26);
    screen.Draw("人物(中)_004.TGA", -32, 0);
    const uint16_t portraitPixel = screen.At(80, 100);
    const uint16_t cashPixel = screen.At(440, 40);
    screen.Draw("商店_01.TGA", 288, 64);
    screen.Draw("商店_02.TGA", 288, 64);
    EXPECT_EQ(screen.At(80, 100), portraitPixel) << "the room covers the portrait";
    EXPECT_EQ(screen.At(440, 40), cashPixel) << "the room covers the cash window";
    // The game asks for "....TGA"; its picture store folds the case and finds
    // the album's faces, which this test screen looks up exactly.
    for (int i = 0; i < 6; ++i) {
        screen.Draw(std::string(kCards[i * 2 % 11]) + ".tga", 311 + 80 * i, 130);
    }
    // The last shelf place chosen, with the longest help text.
    screen.Draw("商店_card_00.TGA", 288 + 80 * 5, 64);
    screen.Draw("商店_擲點卡.TGA", 330, 334);
    screen.Text("2345", 465, 336, 18, 0xFFFFFF);
    screen.Text("擲點卡使用後，可自己決定前進步數(1~6)", 330, 370, 18, 0xFFFFFF);
    screen.Draw("商店_buy_02.TGA", 288, 64);
    screen.Draw("商店_select_point.TGA", 288, 64 + 25 * 1);
    for (int j = 0; j < 8; ++j) {
        screen.Draw(std::string("商店_") + kCards[j + 4] + ".TGA", 40, 174 + 25 * j);
        screen.Text(std::to_string(300 + 97 * j), 156, 178 + 25 * j, 18, 0);
    }
    screen.Draw("商店_UP.TGA", 288, 64);
    screen.Draw("Quit2_001.TGA", 0, 544);
    screen.WritePng(out / "store_screen.png");
    // Black list prices sit on a light leaf.
    EXPECT_GT(uitest::Brightness(screen.At(215, 290)), 150);
}

TEST_F(ShopPreview, PlayerSheetAndMapFrames) {
    screen.Draw("背景01.jpg", 0, 0);
    screen.Draw("玩家資訊_01.tga", 0, 0);
    for (int i = 0; i < 4; ++i) {
        screen.Draw("人物(中)_00" + std::to_string(i * 2 + 1) + ".TGA", 78 + 152 * i, 166);
        for (int row = 0; row < 5; ++row) {
            screen.Text(std::to_string(123456 * (i + 1) / (row + 1)), 178 + 152 * i, 320 + 32 * row, 18, 0);
        }
    }
    screen.Draw("滑鼠0001.tga", 722, 522);
    screen.WritePng(out / "player_info_screen.png");
    EXPECT_GT(uitest::Brightness(screen.At(260, 330)), 150);

    for (const auto& [frame, name] : {std::pair{"地圖邊框.tga", "map_frame1.png"}, {"地圖邊框2.tga", "map_frame2.png"}}) {
        screen.Fill(uitest::Rgb565(0, 255, 0));
        screen.Draw(frame, 0, 0);
        screen.WritePng(out / name);
        // The mini-map shows through the window.
        EXPECT_EQ(screen.At(400, 300), uitest::Rgb565(0, 255, 0)) << frame;
        EXPECT_NE(screen.At(40, 300), uitest::Rgb565(0, 255, 0)) << frame;
    }
}

}  // namespace
