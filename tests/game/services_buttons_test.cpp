/*
 * Drives the controller's button and number calls with hand-set mouse fields and checks the state
 * they return, the flags they leave in GData and the pixels they paint. SetUp writes a small
 * picture package to disk, loads it through the engine and hands the digit pictures to a new
 * controller. The pictures are plain colours, so one pixel tells which of them was drawn. Flags
 * and pixels carry over from one call to the next within a test, so the order of the calls is part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/board_fixtures.h"
#include "engine/formats.h"
#include "engine/vx.h"
#include "frame/global_data.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"

namespace {

// Neither colour may fall within 0x0100 to 0x0109, the digits' colours, or DigitsAt would read a
// button as a digit.
constexpr uint16_t kButtonColour = 0x001F;
constexpr uint16_t kPressedColour = 0xF800;

vxfmt::Picture Block(const std::string& name, uint16_t colour, uint16_t size) {
    vxfmt::Picture picture = boardtest::Block(colour, size, size);
    picture.name = name;
    return picture;
}

// Pictures of plain colours: a 16-pixel button and its pressed look, and the
// ten digits, digit d painted in colour 0x0100 + d.
class ButtonsTest : public gametest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        vxfmt::Package package;
        package.pictures.push_back(Block("test_button", kButtonColour, 16));
        package.pictures.push_back(Block("test_pressed", kPressedColour, 16));
        for (int d = 0; d <= 9; ++d) {
            package.pictures.push_back(Block("test_digit" + std::to_string(d), DigitColour(d), 16));
        }
        const std::vector<uint8_t> bytes = vxfmt::WritePackage(package);
        // The process id keeps test processes running side by side from overwriting each other's
        // package.
        path_ = "test_fixtures/buttons" + std::to_string(getpid()) + ".Ani";
        std::filesystem::create_directories("test_fixtures");
        // The stream is a temporary that closes at the end of this statement, so the whole package
        // is on disk before the loader opens it.
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        zo_LoadAni_To_UI(path_.c_str(), 0, 0);
        button_ = zo_Get_UI_Data_By_Filename("test_button");
        pressed_ = zo_Get_UI_Data_By_Filename("test_pressed");
        ASSERT_NE(button_, nullptr);
        T_VornMain& main = MakeController();
        // Digit d goes into slot 97 + d, so digit 7 sits in slot 104.
        for (int d = 0; d <= 9; ++d) {
            main.PicTable[static_cast<size_t>(97 + d)] =
                zo_Get_UI_Data_By_Filename(("test_digit" + std::to_string(d)).c_str());
        }
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove(path_);
    }

    static uint16_t DigitColour(int d) { return static_cast<uint16_t>(0x0100 + d); }
    // The buffer is stored row by row; the caller must keep x and y on the screen.
    static uint16_t Pixel(int32_t x, int32_t y) { return GData.BackBuffer[y * GData.ScreenW + x]; }

    // The digits drawn in the row at (x, y), read back from their colours.
    static std::string DigitsAt(int32_t x, int32_t y) {
        std::string digits;
        // Twelve columns are two more than the longest int32_t value needs, so surplus digits
        // would show up. Each 16-pixel cell is sampled at its middle, and the first colour that is
        // no digit's ends the number: 0x0103, 0x0100, 0x0105 and then background read as "305", a
        // bare row as "".
        for (int32_t column = 0; column < 12; ++column) {
            const uint16_t colour = Pixel(x + 16 * column + 8, y + 8);
            if (colour < DigitColour(0) || colour > DigitColour(9)) {
                break;
            }
            digits += static_cast<char>('0' + (colour - DigitColour(0)));
        }
        return digits;
    }

    static void MouseAt(int32_t x, int32_t y) {
        GData.MouseX = x;
        GData.MouseY = y;
    }

    std::string path_;
    PicRef button_ = nullptr;
    PicRef pressed_ = nullptr;
};

TEST_F(ButtonsTest, APictureButtonUsesUpTheClickARectangleDoesNot) {
    T_VornMain& main = *controller_;
    MouseAt(105, 105);
    GData.LeftUp = 1;
    // The rectangle goes first because it leaves LeftUp set, and the same click then serves the
    // picture button. Once that has cleared the flag, an identical call can only report hovering.
    EXPECT_EQ(main.RectButton(100, 100, 16, 16), kButtonClicked);
    EXPECT_EQ(GData.LeftUp, 1);
    EXPECT_EQ(main.PicButton(button_, pressed_, 100, 100), kButtonClicked);
    EXPECT_EQ(GData.LeftUp, 0);
    EXPECT_EQ(main.PicButton(button_, pressed_, 100, 100), kButtonHover);
    GData.LeftUp = 1;
    EXPECT_EQ(main.HiliteButton(button_, pressed_, 100, 100), kButtonClicked);
    EXPECT_EQ(GData.LeftUp, 0);
}

TEST_F(ButtonsTest, APictureButtonShowsOnlyUnderTheMouse) {
    T_VornMain& main = *controller_;
    MouseAt(300, 300);
    GData.LeftDown = 1;
    EXPECT_EQ(main.PicButton(button_, pressed_, 100, 100), kButtonNone);
    EXPECT_EQ(Pixel(105, 105), 0);
    EXPECT_EQ(GData.LeftDown, 1);

    MouseAt(105, 105);
    EXPECT_EQ(main.PicButton(button_, pressed_, 100, 100), kButtonHover);
    EXPECT_EQ(Pixel(105, 105), kButtonColour);
    EXPECT_EQ(GData.LeftDown, 0);  // taken whenever the mouse is over it

    // The button moves to (200, 200), where nothing has been painted yet. The mouse is still at
    // (105, 105) for the first call, so a held button alone does not count. The call without a
    // pressed picture must come before the one with it, or the pixel would already be coloured.
    GData.LeftHeld = 1;
    EXPECT_EQ(main.PicButton(button_, nullptr, 200, 200), kButtonNone);
    MouseAt(205, 205);
    EXPECT_EQ(main.PicButton(button_, nullptr, 200, 200), kButtonHeld);
    EXPECT_EQ(Pixel(205, 205), 0);  // held without a pressed picture: nothing drawn
    EXPECT_EQ(main.PicButton(button_, pressed_, 200, 200), kButtonHeld);
    EXPECT_EQ(Pixel(205, 205), kPressedColour);
    EXPECT_EQ(main.PicButton(nullptr, pressed_, 200, 200), kButtonNone);
}

TEST_F(ButtonsTest, NumbersAreDrawnWithoutLeadingZeros) {
    // Zero still shows one digit, zeros inside a number stay, and a negative value draws nothing.
    struct Case {
        int32_t value;
        const char* shown;
    } cases[] = {{0, "0"}, {7, "7"}, {1000000000, "1000000000"}, {2147483647, "2147483647"},
                 {305, "305"}, {-5, ""}};
    int32_t y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        controller_->DrawNumber(c.value, 0, y);
        EXPECT_EQ(DigitsAt(0, y), c.shown);
        // Rows 20 pixels apart keep the 16-pixel digits of one case clear of the next.
        y += 20;
    }
}

TEST_F(ButtonsTest, CardButtonsExistForKindsOneToNineteenOnly) {
    T_VornMain& main = *controller_;
    // Kind k has its picture in slot 54 + k. Slots 54 and 74 are filled as well, so that kinds 0
    // and 20 are refused for their number and not for lack of a picture.
    for (int index : {54, 74, 55}) {
        main.PicTable[static_cast<size_t>(index)] = button_;
    }
    MouseAt(5, 5);
    GData.LeftUp = 1;
    EXPECT_EQ(main.CardButton(0, 0, 0), kButtonNone);
    EXPECT_EQ(main.CardButton(20, 0, 0), kButtonNone);
    EXPECT_EQ(Pixel(5, 5), 0);
    EXPECT_EQ(GData.LeftUp, 1);
    // This uses the click set before the two refused calls, which must have left it alone.
    EXPECT_EQ(main.CardButton(1, 0, 0), kButtonClicked);
}

}  // namespace
