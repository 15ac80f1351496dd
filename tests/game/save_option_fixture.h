#pragma once
// A running game on the built boards with its board screen open and the save
// slots in a folder of the test's own (VORN_SAVE_DIR), plus clicks on the
// pictures of the options, save and load screens.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "game/boxes/msg_box_base.h"
#include "game/record/game_data.h"
#include "game/rules/stock_market_model.h"
#include "game/screens/game_play.h"
#include "game/support/game_fixture.h"
#include "platform/text_encoding.h"

namespace saveopt_test {

// The slot buttons, by slot 1..3, drawn at (kSlotX, kSlotY) plus their own
// place.
constexpr int32_t kSlotX = 272;
constexpr int32_t kSlotY = 16;
constexpr const char* kSlotPictures[] = {"", "存讀遊戲_03.tga", "存讀遊戲_04.tga", "存讀遊戲_05.tga"};

class RunningGame : public gametest::BuiltBoardTest {
protected:
    void SetUp() override {
        BuiltBoardTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        saveDir_ = std::filesystem::current_path() / ("test_fixtures/saves" + std::to_string(getpid()));
        std::filesystem::remove_all(saveDir_);
        UseSaveDir(saveDir_);
        // The market as a new game sets it up, so the game saved is whole.
        SetUpNewMarket();
        OpenGamePlay();
        ASSERT_NE(GamePlay, nullptr);
    }

    void TearDown() override {
        if (UI_Manage != nullptr) {
            UI_Manage->Clear();
        }
        unsetenv("VORN_SAVE_DIR");
        if (!saveDir_.empty()) {
            std::filesystem::remove_all(saveDir_);
        }
        BuiltBoardTest::TearDown();
    }

    static void UseSaveDir(const std::filesystem::path& dir) { setenv("VORN_SAVE_DIR", dir.c_str(), 1); }

    // One frame of the top screen with a click in the middle of a picture
    // drawn at (offsetX, offsetY) plus its own place.
    static void Click(const char* utf8Name, int32_t offsetX, int32_t offsetY) {
        const PictureRecord* pic = zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5(utf8Name).c_str());
        ASSERT_NE(pic, nullptr) << utf8Name;
        GData.MouseX = gametest::MiddleX(pic, offsetX);
        GData.MouseY = gametest::MiddleY(pic, offsetY);
        GData.LeftUp = 1;
        UI_Manage->Run();
    }

    // One frame of the save or load screen with a click on slot 1..3.
    static void ClickSlot(int slot) { Click(kSlotPictures[slot], kSlotX, kSlotY); }

    static std::vector<uint8_t> ImageOf(const T_GameData& record) {
        const GameDataImage image = SaveImageOf(record);
        return {image.begin(), image.end()};
    }

    static T_UI_Obj* Top() { return gametest::TopScreenObject(); }

    // The text of the box on top, in UTF-8; empty when no box is on top.
    static std::string TopBoxText() {
        const auto* box = dynamic_cast<const T_MsgBoxBase*>(Top());
        return box != nullptr ? platform::Big5ToUtf8(box->Text) : std::string();
    }

    std::filesystem::path SlotFile(int slot) const { return saveDir_ / ("vornsave" + std::to_string(slot)); }

    static std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::filesystem::path& path, const void* data, size_t size) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    std::filesystem::path saveDir_;
};

}  // namespace saveopt_test
