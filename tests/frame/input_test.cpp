/*
 * Follows input from the window's events to the fields that a frame's screens read. A test queues
 * events on the headless backend, PumpFrameEvents delivers them into GData, AppActive and
 * QuitFlag, and ClearFrameInput then ends the frame: one-frame events go, held buttons stay. Other
 * tests cover the switch between window and full screen and the loss of activity. All this state
 * is global, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/global_data.h"
#include "frame/input.h"
#include "frame/quit_flag.h"
#include "frame/screen_mode.h"
#include "platform/headless.h"

namespace {

using platform::MouseButton;

class InputTest : public testing::Test {
protected:
    void SetUp() override {
        platform::UseHeadlessBackend();
        headless = platform::CurrentHeadless();
        ASSERT_NE(headless, nullptr);
        GData = GLOBAL_DATA{};
        GData.ScreenW = 800;
        GData.ScreenH = 600;
        GData.IdleTicks = 5;
        GData.IdleFlag = 0xFF;
        // The remembered placement lives outside GData and would survive from an earlier test; the
        // check for a centred first window would then depend on the order of the tests.
        ForgetWindowPlacement();
    }
    void TearDown() override {
        GData = GLOBAL_DATA{};
        QuitFlag = 0;
        // 0xFF stands for active and 0 for inactive, so a test that ends inactive does not leave
        // the next one that way.
        AppActive = 0xFF;
    }

    platform::HeadlessBackend* headless = nullptr;
};

TEST_F(InputTest, MouseEventsWriteTheButtonFieldsAndClearIdleness) {
    struct Fields {
        int32_t leftDown, leftUp, leftHeld, rightDown, rightUp, rightHeld;
    };
    const struct {
        const char* name;
        // A plain function pointer, to which only lambdas without captures convert; that is why
        // the backend is passed in as an argument.
        void (*queue)(platform::HeadlessBackend&);
        Fields expected;
    } cases[] = {
        {"left press", [](platform::HeadlessBackend& h) { h.QueueMouseDown(MouseButton::Left); },
         {1, 0, 1, 0, 0, 0}},
        {"left press and release in one frame",
         [](platform::HeadlessBackend& h) {
             h.QueueMouseDown(MouseButton::Left);
             h.QueueMouseUp(MouseButton::Left);
         },
         {1, 1, 1, 0, 0, 0}},
        {"right press", [](platform::HeadlessBackend& h) { h.QueueMouseDown(MouseButton::Right); },
         {0, 0, 0, 1, 0, 1}},
        {"right press and release",
         [](platform::HeadlessBackend& h) {
             h.QueueMouseDown(MouseButton::Right);
             h.QueueMouseUp(MouseButton::Right);
         },
         {0, 0, 0, 1, 1, 1}},
        {"middle button", [](platform::HeadlessBackend& h) { h.QueueMouseDown(MouseButton::Middle); },
         {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The cases share one backend, whose queue the previous pump has emptied; only the fields
        // need a fresh start. The idle values and MouseX are non-zero so that clearing them, or
        // leaving them alone, can be seen.
        GData = GLOBAL_DATA{};
        GData.IdleTicks = 5;
        GData.IdleFlag = 0xFF;
        GData.MouseX = 7;
        c.queue(*headless);
        PumpFrameEvents();
        const Fields seen = {GData.LeftDown, GData.LeftUp,  GData.LeftHeld,
                             GData.RightDown, GData.RightUp, GData.RightHeld};
        EXPECT_EQ(std::vector<int32_t>({seen.leftDown, seen.leftUp, seen.leftHeld, seen.rightDown,
                                        seen.rightUp, seen.rightHeld}),
                  std::vector<int32_t>({c.expected.leftDown, c.expected.leftUp, c.expected.leftHeld,
                                        c.expected.rightDown, c.expected.rightUp, c.expected.rightHeld}))
            << c.name;
        // Holds for the middle button too: it sets no button field but still counts as activity.
        EXPECT_EQ(GData.IdleTicks, 0) << c.name;
        EXPECT_EQ(GData.IdleFlag, 0) << c.name;
        EXPECT_EQ(GData.MouseX, 7) << c.name << ": buttons do not move the mouse";
    }
}

TEST_F(InputTest, MoveSetsThePositionAndTheFrameEndClearsOneFrameEventsOnly) {
    headless->QueueMouseMove(321, 123);
    headless->QueueMouseDown(MouseButton::Right);
    headless->QueueMouseDown(MouseButton::Left);
    headless->QueueKey('A');
    PumpFrameEvents();
    EXPECT_EQ(GData.MouseX, 321);
    EXPECT_EQ(GData.MouseY, 123);
    EXPECT_EQ(GData.KeyCode, 'A');
    // Set by hand, because a queued release would also bear on the held fields, which must still
    // be 1 after the frame ends.
    GData.LeftUp = 1;
    GData.RightUp = 1;
    ClearFrameInput();
    // These are flags and a key code, none of them negative here, so a sum of 0 means that each
    // one is 0.
    EXPECT_EQ(GData.LeftDown + GData.LeftUp + GData.RightDown + GData.RightUp + GData.KeyCode, 0);
    EXPECT_EQ(GData.LeftHeld, 1) << "held lasts until the release";
    EXPECT_EQ(GData.RightHeld, 1);
}

// A click whose press and release both come between two frames is seen by
// the next frame as pressed, held and released at once, and by the frame
// after as over; a press a frame has seen is released as usual.
TEST_F(InputTest, AClickWithinOneFrameShowsItsPressAndReleaseToThatFrameOnly) {
    struct Flags {
        int32_t down, up, held;
    };
    // Read GData at the time of the call, so the same lambda serves for the state during the frame
    // and after it.
    const auto left = [] { return Flags{GData.LeftDown, GData.LeftUp, GData.LeftHeld}; };
    const auto right = [] { return Flags{GData.RightDown, GData.RightUp, GData.RightHeld}; };
    const struct {
        const char* name;
        std::vector<std::vector<bool>> frames;  // per frame: true a press, false a release
        bool rightButton;
        Flags lastFrame;   // as the last frame's screens see them
        Flags afterwards;  // once that frame has ended
    } cases[] = {
        {"quick left click", {{true, false}}, false, {1, 1, 1}, {0, 0, 0}},
        {"quick right click", {{true, false}}, true, {1, 1, 1}, {0, 0, 0}},
        {"press, then release a frame later", {{true}, {false}}, false, {0, 1, 0}, {0, 0, 0}},
        {"click and press again in one frame", {{true, false, true}}, false, {1, 1, 1}, {0, 0, 1}},
        {"two quick clicks in one frame", {{true, false, true, false}}, false, {1, 1, 1}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        GData = GLOBAL_DATA{};
        const MouseButton button = c.rightButton ? MouseButton::Right : MouseButton::Left;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            if (f > 0) {
                // Ends the frame before, but never the last one, whose fields are still to be
                // read. In the press-then-release case this drops LeftDown; the release that
                // follows then clears held at once, since a frame has seen the press, and the last
                // frame reads 0, 1, 0.
                ClearFrameInput();
            }
            for (const bool press : c.frames[f]) {
                press ? headless->QueueMouseDown(button) : headless->QueueMouseUp(button);
            }
            PumpFrameEvents();
        }
        // The two lambdas have different types; both convert to the same function pointer type,
        // which is what seen becomes.
        const auto seen = c.rightButton ? right : left;
        const Flags during = seen();
        EXPECT_EQ(std::vector<int32_t>({during.down, during.up, during.held}),
                  std::vector<int32_t>({c.lastFrame.down, c.lastFrame.up, c.lastFrame.held}))
            << c.name;
        // A release held back for the frame takes effect here. After press, release, press the
        // button is down again, so held must stay 1 while down and up go to 0.
        ClearFrameInput();
        const Flags after = seen();
        EXPECT_EQ(std::vector<int32_t>({after.down, after.up, after.held}),
                  std::vector<int32_t>({c.afterwards.down, c.afterwards.up, c.afterwards.held}))
            << c.name;
        // A second frame end without new events must change nothing: a held-back release acts once
        // and cannot end a later press.
        ClearFrameInput();
        EXPECT_EQ(seen().held, c.afterwards.held) << c.name << ": held lasts until a release";
    }
}

TEST_F(InputTest, OnlyAltEnterSwitchesAndOnlyWhenNotLocked) {
    const struct {
        uint16_t key;
        bool alt, shift, ctrl;
        int32_t lock;
        bool switches;
    } cases[] = {
        {13, true, false, false, 0, true},   {13, true, true, false, 0, false},
        {13, true, false, true, 0, false},   {13, false, false, false, 0, false},
        {13, true, false, false, -1, false}, {'A', true, false, false, 0, false},
    };
    headless->OpenWindow("Vorn", 800, 600, true);
    for (const auto& c : cases) {
        // Compared with the state before the key rather than a fixed one, because the first case
        // leaves full screen and the later ones start from a window.
        const bool fullBefore = headless->IsFullScreen();
        GData.NoModeSwitch = c.lock;
        headless->QueueKey(c.key, c.alt, c.shift, c.ctrl);
        PumpFrameEvents();
        // The key reaches the screens in every case, even when Alt+Enter also switches the mode.
        EXPECT_EQ(GData.KeyCode, c.key);
        EXPECT_EQ(headless->IsFullScreen() != fullBefore, c.switches)
            << "key " << c.key << " alt " << c.alt << " shift " << c.shift << " ctrl " << c.ctrl
            << " lock " << c.lock;
    }
}

TEST_F(InputTest, WindowPlacementIsRestoredFromTheLastSwitchToFullScreen) {
    headless->OpenWindow("Vorn", 800, 600, true);
    platform::WindowPlacement placement;

    ChangeScreenMode(0);
    ASSERT_FALSE(headless->IsFullScreen());
    ASSERT_TRUE(headless->GetWindowPlacement(placement));
    // (1024 - 800) / 2 = 112 across and (768 - 600) / 2 = 84 down.
    EXPECT_EQ(placement.x, 112) << "the first window stands in the middle of the 1024x768 display";
    EXPECT_EQ(placement.y, 84);

    // Away from the centre on purpose, so a restored position cannot be mistaken for a freshly
    // centred one.
    headless->SetWindowPlacement({140, 60, 800, 600});  // the player moves the window
    // Going to full screen is the moment the position is remembered; the next switch back puts the
    // window there.
    ChangeScreenMode(0);
    ASSERT_TRUE(headless->IsFullScreen());
    ChangeScreenMode(0);
    ASSERT_FALSE(headless->IsFullScreen());
    ASSERT_TRUE(headless->GetWindowPlacement(placement));
    EXPECT_EQ(placement.x, 140);
    EXPECT_EQ(placement.y, 60);
}

TEST_F(InputTest, AppIsActiveAfterASwitchEvenIfFocusWasLostOnTheWay) {
    headless->OpenWindow("Vorn", 800, 600, true);
    // Both events are in the queue before the pump, so the loss of focus arrives right behind the
    // switch that caused it.
    headless->QueueKey(13, true);
    headless->QueueActivate(false);  // what a window manager may send during the switch
    PumpFrameEvents();
    // The state is checked only after a second pump, which gives the switch time to settle.
    PumpFrameEvents();
    EXPECT_EQ(AppActive, 0xFF) << "active once the switch has settled";

    // With no switch under way, losing focus counts again: the override must not keep the game
    // active for good.
    headless->QueueActivate(false);
    PumpFrameEvents();
    EXPECT_EQ(AppActive, 0);
    headless->QueueActivate(true);
    PumpFrameEvents();
    EXPECT_EQ(AppActive, 0xFF);
}

// No frame runs while the game is inactive: what the frames have not seen
// when it goes inactive would otherwise act when it is active again.
TEST_F(InputTest, GoingInactiveForgetsInputNoFrameHasSeen) {
    // One button is left down and the other is pressed and released, so both an open press and a
    // finished click are waiting when the game goes inactive.
    headless->QueueMouseDown(MouseButton::Left);
    headless->QueueMouseDown(MouseButton::Right);
    headless->QueueMouseUp(MouseButton::Right);
    headless->QueueKey(27);
    // Queued last, so that the fields are already filled when the deactivation arrives and has to
    // empty them.
    headless->QueueActivate(false);
    PumpFrameEvents();
    EXPECT_EQ(AppActive, 0);
    EXPECT_EQ(GData.LeftDown, 0);
    EXPECT_EQ(GData.LeftHeld, 0) << "its release would reach an inactive game";
    EXPECT_EQ(GData.RightUp, 0);
    EXPECT_EQ(GData.KeyCode, 0);
    // Becoming active must not bring the forgotten input back either.
    headless->QueueActivate(true);
    PumpFrameEvents();
    EXPECT_EQ(GData.LeftDown + GData.LeftUp + GData.LeftHeld + GData.RightDown + GData.RightUp + GData.KeyCode, 0);
}

TEST_F(InputTest, CloseButtonAsksToQuit) {
    headless->QueueCloseRequest();
    PumpFrameEvents();
    // The same value with which a game ends the pump of RunVorn, so the close button and a quit
    // from within the game leave by the same way.
    EXPECT_EQ(QuitFlag, 0xFF);
}

}  // namespace
