#pragma once
// The title, set-up and end-of-game screens on the headless backend with the
// built packages: the controller is made without an opening scene, then the
// real screen links are installed, as the program has them.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/ui_manage.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"

namespace screentest {

class ScreensTest : public gametest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One whole frame of the game: the top screen object runs, the frame's
    // input is cleared afterwards.
    void Frame();
    // A click (release) on the middle of `pic` drawn at offset (x, y), then a frame.
    void ClickOn(const PictureRecord* pic, int32_t x, int32_t y);
    // Escape pressed, then a frame.
    void PressEscape();
    // Presses Escape until no talk is open (at most `frames` frames).
    void EscapeThroughTalk(int frames = 60);
    // Screen objects in the manager.
    int32_t ObjectCount() const;
    // Writes the back buffer to preview/<name>.png in the build folder.
    void SavePreview(const char* name) const;
};

using gametest::MiddleX;
using gametest::MiddleY;

}  // namespace screentest
