// The buy-or-sell choice, with a package of its three pictures written by the
// test (the box, and the buy and sell buttons inside it).

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boxes_fixture.h"
#include "engine/board_fixtures.h"
#include "engine/formats.h"
#include "game/boxes/select_bargain.h"
#include "platform/text_encoding.h"

namespace boxes_test {
namespace {

vxfmt::Picture Named(const char* utf8Name, uint16_t w, uint16_t h, int32_t ownX, int32_t ownY) {
    vxfmt::Picture picture = boardtest::Block(0x8410, w, h, ownX, ownY);
    picture.name = platform::Utf8ToBig5(utf8Name);
    return picture;
}

class SelectBargainTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        previousDirectory_ = std::filesystem::current_path();
        // The process id keeps test processes running side by side out of each other's folder.
        folder_ = previousDirectory_ / ("test_fixtures/bargain" + std::to_string(getpid()));
        // Inside the 320 wide box the buttons cover x 40 to 139 and 180 to 279, so the middle of
        // one never hits the other.
        vxfmt::Package package;
        package.pictures = {Named("請選擇交易方式 01.TGA", 320, 128, 0, 0),
                            Named("請選擇交易方式_買進.TGA", 100, 40, 40, 60),
                            Named("請選擇交易方式_賣出.TGA", 100, 40, 180, 60)};
        std::filesystem::create_directories(folder_ / "data/Ani");
        const std::vector<uint8_t> bytes = vxfmt::WritePackage(package);
        // The stream is a temporary, so the file is flushed and closed when this statement ends.
        std::ofstream(folder_ / "data/Ani/SelectBargain.Ani", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        // Leave the folder before deleting it; later tests in this process also rely on the old
        // directory.
        std::filesystem::current_path(previousDirectory_);
        std::filesystem::remove_all(folder_);
        ScreenTest::TearDown();
    }

private:
    std::filesystem::path previousDirectory_;
    std::filesystem::path folder_;
};

TEST_F(SelectBargainTest, OnlyBuyOrSellClosesItAndTheirScreenStaysOnTop) {
    for (const bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "buy" : "sell");
        int sells = 0;
        int backgrounds = 0;
        Floor* keypad = nullptr;
        const auto openKeypad = [&keypad] {
            auto screen = std::make_unique<Floor>();
            keypad = screen.get();
            UI_Manage->AddObj(std::move(screen));
        };
        ShowSelectBargain(T_UI_Event(openKeypad), T_UI_Event([&sells] { ++sells; }),
                          T_UI_Event([&backgrounds] { ++backgrounds; }));
        auto* box = TopAs<T_SelectBargain>();
        ASSERT_NE(box, nullptr);

        Headless().QueueClick(5, 5);
        Frames(60);  // it has no count-down
        EXPECT_EQ(Top(), box);
        EXPECT_EQ(backgrounds, 60);

        ClickPicture(buy ? box->BuyPic : box->SellPic, 240, 224);
        Frame();
        // After buying, floor and keypad remain: the box must remove itself, not the screen its
        // callback has just put on top.
        EXPECT_EQ(ObjectCount(), buy ? 2 : 1);
        EXPECT_EQ(Top(), buy ? static_cast<T_UI_Obj*>(keypad) : floor_);
        EXPECT_EQ(sells, buy ? 0 : 1);
        // Clears the stack down to the floor for the sell pass, where keypad stays null.
        if (keypad != nullptr) {
            UI_Manage->DelObj(keypad->Id);
        }
    }
}

}  // namespace
}  // namespace boxes_test
