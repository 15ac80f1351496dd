#pragma once
// What the two information screens share in their tests: one frame of the
// top screen, a click, and where the click marker lands.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "frame/global_data.h"
#include "frame/particles.h"
#include "frame/ui_manage.h"
#include "game/record/game_state.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/files.h"
#include "platform/headless.h"

namespace infotest {

inline constexpr int kMarkerFirst = 107;  // PicTable: the click marker's three frames
inline constexpr int kMarkerFrames = 3;

inline std::vector<uint16_t> Frame() {
    UI_Manage->Run();
    return {GData.BackBuffer, GData.BackBuffer + static_cast<size_t>(GData.ScreenW) * GData.ScreenH};
}

// A left click (press and release) somewhere on the screen, run for a frame.
inline void ClickAt(int32_t x, int32_t y) {
    GData.MouseX = x;
    GData.MouseY = y;
    GData.LeftDown = 1;
    GData.LeftUp = 1;
    UI_Manage->Run();
    GData.LeftDown = 0;
}

struct Box {
    int32_t left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;  // right, bottom inclusive
    bool Empty() const { return right < 0; }
};

// Where the top screen's frame changes when the click marker is drawn,
// i.e. the marker's place as the screen puts it.
inline Box MarkerBox() {
    if (platform::HeadlessBackend* headless = platform::CurrentHeadless()) {
        headless->SetClock(0);  // the marker's first frame in both pictures
    }
    // The falling leaves would move between the two pictures.
    Tzo_ParticleObj_Manage* const weather = std::exchange(Particle_Manage, nullptr);
    const std::vector<uint16_t> with = Frame();
    std::array<PicRef, kMarkerFrames> saved{};
    for (int i = 0; i < kMarkerFrames; ++i) {
        saved[i] = std::exchange(GameMain->PicTable[kMarkerFirst + i], nullptr);
    }
    const std::vector<uint16_t> without = Frame();
    for (int i = 0; i < kMarkerFrames; ++i) {
        GameMain->PicTable[kMarkerFirst + i] = saved[i];
    }
    Particle_Manage = weather;
    Box box;
    for (int32_t y = 0; y < GData.ScreenH; ++y) {
        for (int32_t x = 0; x < GData.ScreenW; ++x) {
            const size_t at = static_cast<size_t>(y) * GData.ScreenW + x;
            if (with[at] != without[at]) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

// The marker drawn by the controller at (x, y) covers from its picture's own
// offset on; its box starts there at the latest.
inline void ExpectMarkerAt(int32_t x, int32_t y) {
    const PicRef marker = GameMain->PicTable[kMarkerFirst];
    ASSERT_NE(marker, nullptr) << "the click marker is not loaded";
    const Box box = MarkerBox();
    ASSERT_FALSE(box.Empty()) << "no click marker drawn";
    EXPECT_GE(box.left, x + marker->OwnX);
    EXPECT_GE(box.top, y + marker->OwnY);
    EXPECT_LE(box.right, x + marker->OwnX + marker->Width - 1);
    EXPECT_LE(box.bottom, y + marker->OwnY + marker->Height - 1);
}

// A four-seat game started on the built board GetParam() (1 or 2); failed
// when the boards are not built.
class OnBuiltBoard : public gametest::EngineTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::FileExists(R"(data\map\map002.map)")) << "data/map/map002.map is not built: the content builder failed";
        EngineTest::SetUp();
        gametest::NewGame setup;
        setup.mapNo = static_cast<uint8_t>(GetParam());
        setup.seats = {{0, false}, {3, true}, {5, true}, {7, true}};
        gametest::PrepareNewGame(setup);
        MakeController().StartGame(0);
    }
    void TearDown() override {
        GData.MouseX = GData.MouseY = 0;
        GData.LeftUp = GData.LeftDown = 0;
        EngineTest::TearDown();
    }
};

}  // namespace infotest
