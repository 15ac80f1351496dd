/*
 * Plays the game a frame at a time for the tests: input is written to GData first, one RunFrame
 * acts on it, and the clearing afterwards keeps a click or key from lasting into the next frame.
 */
#include "game/screens_fixture.h"

#include <filesystem>
#include <string>

#include "frame/input.h"
#include "game/story/vorn_talk.h"
#include "platform/png_writer.h"

namespace screentest {

void ScreensTest::SetUp() {
    EngineTest::SetUp();
    MakeController();
    InstallScreenLinks();
}

void ScreensTest::TearDown() {
    if (UI_Manage != nullptr) {
        UI_Manage->Clear();
    }
    EngineTest::TearDown();
}

void ScreensTest::Frame() {
    zo_Make_Tick_Data();
    GameMain->RunFrame();
    zo_Tick_Data_Clear();
}

void ScreensTest::ClickOn(const PictureRecord* pic, int32_t x, int32_t y) {
    // A fatal assertion returns from this helper only, so the calling test runs on without the
    // click.
    ASSERT_NE(pic, nullptr);
    GData.MouseX = MiddleX(pic, x);
    GData.MouseY = MiddleY(pic, y);
    GData.LeftUp = 1;
    Frame();
}

void ScreensTest::PressEscape() {
    GData.KeyCode = 27;
    Frame();
}

void ScreensTest::EscapeThroughTalk(int frames) {
    // The limit ends the loop even if a talk stays open; VornTalk is then still set.
    for (int i = 0; i < frames && VornTalk != nullptr; ++i) {
        PressEscape();
    }
}

int32_t ScreensTest::ObjectCount() const { return UI_Manage->UI_List.Count; }

void ScreensTest::SavePreview(const char* name) const {
    std::filesystem::create_directories("preview");
    platform::WritePngRgb565("preview/" + std::string(name) + ".png", GData.BackBuffer, GData.ScreenW, GData.ScreenH);
}

}  // namespace screentest
