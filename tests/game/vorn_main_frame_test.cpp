/*
 * Runs the controller on the headless backend with its screen links replaced by functions that
 * only count or record. Those functions write to one shared record, which the fixture clears on
 * both sides of a test. A test adds further links if it needs them, then makes the controller,
 * sets the global input or tick flags by hand and runs single frames. Results are read from the
 * record, the globals and the backend's count of presented frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/particles.h"
#include "game/record/game_state.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/headless.h"

namespace {

// What the screen links saw.
struct Calls {
    int titles = 0;
    int options = 0;
    std::string talk;
    // Kept so that a test decides when the scene ends.
    T_UI_Event talkEnd;
    bool board = false;
};
Calls calls;

void CountTitle() { ++calls.titles; }
void CountOption() { ++calls.options; }
bool BoardOpen() { return calls.board; }
bool RecordTalk(const std::string& file, T_UI_Event, T_UI_Event onEnd) {
    calls.talk = file;
    calls.talkEnd = std::move(onEnd);
    return true;
}

class ControllerTest : public gametest::EngineTest {
protected:
    // The links must be in place before MakeController, since making the controller can already
    // open the title. StartTalk is left to the test that wants an opening scene.
    void SetUp() override {
        EngineTest::SetUp();
        calls = Calls{};
        ControllerLinks.OpenMainMenu = &CountTitle;
        ControllerLinks.OpenOption = &CountOption;
        ControllerLinks.BoardScreenExists = &BoardOpen;
    }
    void TearDown() override {
        EngineTest::TearDown();
        calls = Calls{};
    }
};

TEST_F(ControllerTest, TheOpeningSceneLeadsToTheTitle) {
    ControllerLinks.StartTalk = &RecordTalk;
    MakeController();
    EXPECT_EQ(calls.talk, R"(data\dat\start01.txt)");
    EXPECT_EQ(calls.titles, 0);
    calls.talkEnd.Call();
    EXPECT_EQ(calls.titles, 1);
    EXPECT_EQ(GameData.SoundOn, 255);
    EXPECT_EQ(GameMain, controller_.get());
    EXPECT_NE(UI_Manage, nullptr);
    EXPECT_NE(Particle_Manage, nullptr);
}

TEST_F(ControllerTest, WithoutAnOpeningSceneTheTitleOpensAtOnce) {
    MakeController();
    EXPECT_EQ(calls.titles, 1);
    controller_.reset();
    EXPECT_EQ(GameMain, nullptr);
    EXPECT_EQ(UI_Manage, nullptr);
    EXPECT_EQ(Particle_Manage, nullptr);
}

// Counts its runs; the newest screen object is the only one that runs.
class CountingScreen : public T_UI_Obj {
public:
    explicit CountingScreen(int& runs) : runs_(runs) {}
    void Run() override { ++runs_; }

private:
    // Refers to a counter local to the test, so no frame may run this screen once that test body
    // has returned.
    int& runs_;
};

TEST_F(ControllerTest, AFrameRunsTheTopScreenPresentsAndForgetsTheFrameInput) {
    T_VornMain& main = MakeController();
    int runs = 0;
    UI_Manage->AddObj(std::make_unique<CountingScreen>(runs));
    platform::HeadlessBackend& backend = *platform::CurrentHeadless();
    const uint64_t presented = backend.PresentCount();
    GData.LeftDown = GData.LeftUp = GData.RightDown = GData.RightUp = 1;
    GData.LeftHeld = 1;
    GData.KeyCode = 'A';
    main.RunFrame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(backend.PresentCount(), presented + 1);
    EXPECT_EQ(GData.LeftDown + GData.LeftUp + GData.RightDown + GData.RightUp + GData.KeyCode, 0);
    EXPECT_EQ(GData.LeftHeld, 1);

    // With the flag up, a frame neither runs the screen nor presents, so both counts stay put. The
    // flag is global and has to go back to 0 for later tests.
    QuitFlag = 0xFF;
    main.RunFrame();
    QuitFlag = 0;
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(backend.PresentCount(), presented + 1);
}

TEST_F(ControllerTest, EscapeOpensTheOptionsOnlyWhileTheBoardExists) {
    T_VornMain& main = MakeController();
    GData.KeyCode = 27;
    main.RunFrame();
    EXPECT_EQ(calls.options, 0);
    calls.board = true;
    // The frame before used up the key, so it is pressed again.
    GData.KeyCode = 27;
    main.RunFrame();
    EXPECT_EQ(calls.options, 1);
    main.RunFrame();  // the key lasted one frame
    EXPECT_EQ(calls.options, 1);
}

TEST_F(ControllerTest, TheMouseRestingSevenPeriodsRaisesTheIdleFlag) {
    T_VornMain& main = MakeController();
    for (int period = 1; period <= 7; ++period) {
        // Checked before each frame: the flag is still down after six periods and goes up in the
        // seventh.
        EXPECT_EQ(GData.IdleFlag, 0);
        zo_Tick_Data_Clear();
        zo_Get_Tick_Data()[8] = 1;
        main.RunFrame();
    }
    zo_Tick_Data_Clear();
    EXPECT_EQ(GData.IdleFlag, 0xFF);
    // Raising the flag also restarts the count from 0.
    EXPECT_EQ(GData.IdleTicks, 0);
    main.RunFrame();  // frames without the period do not count
    EXPECT_EQ(GData.IdleTicks, 0);
}

}  // namespace
