#pragma once
// A screen stack to run boxes and pauses on: the game fixture's engine, back
// buffer, fonts and controller, and a bottom screen standing in for the
// board. Frame() is one pass of the frame pump, 80 ms after the last, so tick
// flag 8 is raised in every frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/input.h"
#include "frame/ui_manage.h"
#include "game/pauses/board_background.h"
#include "game/record/game_state.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/headless.h"

namespace boxes_test {

// The bottom screen: counts its frames and the clicks that reach it, and runs
// what a test gives it each frame (as the board runs its HUD).
class Floor : public T_UI_Obj {
public:
    void Run() override {
        ++Frames;
        if (GData.LeftUp > 0) {
            ++ClicksSeen;
        }
        if (EachFrame) {
            EachFrame();
        }
    }
    int Frames = 0;
    int ClicksSeen = 0;
    std::function<void()> EachFrame;
};

class ScreenTest : public gametest::EngineTest {
protected:
    static constexpr uint32_t kFrameMs = 80;  // one period of tick flag 8

    void SetUp() override {
        EngineTest::SetUp();
        GameData.PlayerCount = 4;
        GameData.CurPlayerNo = 1;
        GameData.NextPlayerNo = 2;
        StartScreens();
    }

    void TearDown() override {
        DrawBoardAsBackground = nullptr;
        QuitFlag = 0;
        ClearFrameInput();
        EngineTest::TearDown();
    }

    // The controller with an empty screen stack but for the stand-in board.
    void StartScreens() {
        if (!controller_) {
            MakeController();
        }
        UI_Manage->Clear();  // whatever the controller opened at its start
        QuitFlag = 0;
        TurnBusy = 0;
        WaitDice = 0;
        auto floor = std::make_unique<Floor>();
        floor_ = floor.get();
        UI_Manage->AddObj(std::move(floor));
        SyncTickFlags();
    }

    static platform::HeadlessBackend& Headless() { return *platform::CurrentHeadless(); }

    // Restarts every tick timer from now, so that from here on every kFrameMs
    // raises tick flag 8 exactly once, whatever the clock did before.
    static void SyncTickFlags() {
        zo_Tick_Data_Full();
        zo_Make_Tick_Data();
        zo_Tick_Data_Clear();
    }

    // One pass of the frame pump. The mouse flags are kept as the top object
    // left them, for the test to look at, before the frame's end clears them.
    void Frame(uint32_t ms = kFrameMs) {
        Headless().AdvanceClock(ms);
        PumpFrameEvents();
        zo_Make_Tick_Data();
        UI_Manage->Run();
        LeftDownAfterRun = GData.LeftDown;
        LeftUpAfterRun = GData.LeftUp;
        ClearFrameInput();
        zo_Tick_Data_Clear();
    }
    // One pass as the program makes it: the controller's frame, which holds
    // input back where the game does and ends the one-frame input itself.
    static void ControllerFrame(uint32_t ms = kFrameMs) {
        Headless().AdvanceClock(ms);
        PumpFrameEvents();
        zo_Make_Tick_Data();
        GameMain->RunFrame();
        zo_Tick_Data_Clear();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    static T_UI_Obj* Top() { return gametest::TopScreenObject(); }
    template <class T>
    static T* TopAs() {
        return dynamic_cast<T*>(Top());
    }
    static int32_t ObjectCount() { return UI_Manage->UI_List.Count; }

    // A click in the middle of a picture drawn at offset (x, y).
    static void ClickPicture(PicRef pic, int32_t x, int32_t y) {
        ASSERT_NE(pic, nullptr);
        Headless().QueueClick(gametest::MiddleX(pic, x), gametest::MiddleY(pic, y));
    }
    static void Press(int32_t x, int32_t y) {
        Headless().QueueMouseMove(x, y);
        Headless().QueueMouseDown(platform::MouseButton::Left);
    }
    static void Release() { Headless().QueueMouseUp(platform::MouseButton::Left); }

    Floor* floor_ = nullptr;
    int32_t LeftDownAfterRun = 0;
    int32_t LeftUpAfterRun = 0;

};

}  // namespace boxes_test
