// The message boxes: the timed, click and question forms, where they stand,
// how they stack, and the quit request.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "boxes_fixture.h"
#include "game/boxes/msg_box.h"
#include "game/boxes/msg_box2.h"
#include "game/boxes/msg_box3.h"
#include "game/boxes/request_quit.h"
#include "game/record/game_tables.h"

namespace boxes_test {
namespace {

using MsgBoxTest = ScreenTest;

// Puts the three message boxes through shared checks: a table holds, for each box, closures that
// open its forms and the numbers in which the boxes differ, and many tests loop over it. A test
// opens a box, queues mouse input, runs frames on the virtual clock and looks at what is on top of
// the screen stack. Frame() shows which mouse flags the box itself used up, while
// ControllerFrame() goes through the controller, where input is held back between frames. The
// stack and floor_ live on from one kind to the next, so a pass must end with floor_ on top and
// the button up.
struct BoxKind {
    const char* name;
    std::function<void(T_UI_Event background)> showTimed;  // for MsgBoxTime periods
    std::function<void(T_UI_Event onOK, T_UI_Event onNO)> showQuestion;
    std::function<void()> showClick;  // null for the tall box, which has no click form
    int32_t x, y;
    int32_t buttonRowY;
    bool pressEatsRelease;
};

// x and y are where a box stands when its caller gives no position, and buttonRowY counts down
// from y: the small box has its buttons drawn at 224 + 80 = 304, the tall one at 124 + 272 = 396.
// The tall box's pressEatsRelease is not read, because the one test that uses it skips kinds
// without a click form.
const std::vector<BoxKind>& BoxKinds() {
    static const std::vector<BoxKind> kinds{
        {"MsgBox", [](T_UI_Event bg) { ShowMsgBoxTime("t", MsgBoxTime, -1, -1, bg); },
         [](T_UI_Event ok, T_UI_Event no) { ShowMsgBoxOKNO("q", ok, no, {}); },
         [] { ShowMsgBox("c", {}); }, 240, 224, 80, false},
        {"MsgBox2", [](T_UI_Event bg) { ShowMsgBox2Time("t", MsgBoxTime, bg); },
         [](T_UI_Event ok, T_UI_Event no) { ShowMsgBox2OKNO("q", ok, no, {}); }, nullptr, 240,
         124, 272, false},
        {"MsgBox3", [](T_UI_Event bg) { ShowMsgBox3Time("t", MsgBoxTime, bg); },
         [](T_UI_Event ok, T_UI_Event no) { ShowMsgBox3OKNO("q", ok, no, {}); },
         [] { ShowMsgBox3("c", {}); }, 240, 124, 156, true},
    };
    return kinds;
}

TEST_F(MsgBoxTest, TimedBoxRunsOutAfterItsCountdownPaintingTheBackgroundEveryFrame) {
    for (const BoxKind& kind : BoxKinds()) {
        SCOPED_TRACE(kind.name);
        int backgrounds = 0;
        kind.showTimed(T_UI_Event([&backgrounds] { ++backgrounds; }));
        auto* box = TopAs<T_MsgBoxBase>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->X, kind.x);
        EXPECT_EQ(box->Y, kind.y);

        // Each Frame() moves the clock by 80 ms, one period of tick flag 8, so frames and
        // countdown steps match one to one.
        Frames(MsgBoxTime - 1);
        EXPECT_EQ(Top(), box);
        Frame();
        EXPECT_EQ(Top(), floor_) << "gone after exactly MsgBoxTime periods";
        // The frame in which the box goes still paints the background, so the count equals
        // MsgBoxTime and not one less.
        EXPECT_EQ(backgrounds, MsgBoxTime);
        // floor_ is shared by the whole loop, so 0 here also says that the earlier kinds never let
        // it run, not even in their closing frame.
        EXPECT_EQ(floor_->Frames, 0);
    }
}

TEST_F(MsgBoxTest, TimedBoxCountsOnlyPeriodsOfTickFlag8) {
    ShowMsgBoxTime("t", 2, -1, -1, {});
    // 40 ms and 39 ms make 79, one short of a period. The next millisecond completes the first of
    // the two periods, and the full frame after it the second, which closes the box.
    Frame(kFrameMs / 2);
    Frame(kFrameMs / 2 - 1);
    EXPECT_NE(Top(), floor_) << "not a whole period yet";
    Frame(1);
    EXPECT_NE(Top(), floor_);
    Frame();
    EXPECT_EQ(Top(), floor_);
}

TEST_F(MsgBoxTest, ClickEndsTimedBoxAndIsUsedUp) {
    for (const BoxKind& kind : BoxKinds()) {
        SCOPED_TRACE(kind.name);
        kind.showTimed({});
        // The click falls into the fourth period, so it is what closes the box only as long as
        // MsgBoxTime is greater than 4.
        Frames(3);
        Headless().QueueClick(5, 5);  // anywhere
        Frame();
        EXPECT_EQ(Top(), floor_);
        EXPECT_EQ(LeftUpAfterRun, 0);
    }
}

TEST_F(MsgBoxTest, TimedBoxPlacement) {
    struct Case {
        int32_t x, y, wantX, wantY;
    };
    // Both -1 and 0 select the default, each axis for itself: {100, 0} keeps x = 100 and takes y =
    // 224, {0, 50} takes x = 240 and keeps y = 50.
    for (const Case& c : {Case{-1, -1, 240, 224}, Case{-1, 196, 240, 196},
                          Case{100, 0, 100, 224}, Case{0, 50, 240, 50}}) {
        // The boxes are not closed between cases; they pile up, and TopAs finds the newest.
        ShowMsgBoxTime("t", MsgBoxTime, c.x, c.y, {});
        const auto* box = TopAs<T_MsgBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->X, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(box->Y, c.wantY) << c.x << "," << c.y;
    }
}

TEST_F(MsgBoxTest, ClickBoxClosesOnThePress) {
    for (const BoxKind& kind : BoxKinds()) {
        if (!kind.showClick) {
            continue;
        }
        SCOPED_TRACE(kind.name);
        kind.showClick();
        Frames(MsgBoxTime + 1);  // no count-down: it waits
        EXPECT_NE(Top(), floor_);
        Press(5, 5);
        Frame();
        EXPECT_EQ(Top(), floor_);
        EXPECT_EQ(LeftDownAfterRun, 0);
        // The release gets a frame of its own, so that it is not still queued when the box is
        // opened again below.
        Release();
        Frame();

        // A press, release and press again within one frame: the medium box
        // uses up that release as well, the small one leaves it.
        kind.showClick();
        Press(5, 5);
        Release();
        Headless().QueueMouseDown(platform::MouseButton::Left);
        Frame();
        EXPECT_EQ(Top(), floor_);
        EXPECT_EQ(LeftUpAfterRun, kind.pressEatsRelease ? 0 : 1);
        // The second press is still down here; without this release the next kind would start with
        // the button held.
        Release();
        Frame();
    }
}

// The press that closes a click box is the box's: its release, however long
// after, reaches nothing beneath, and the next click counts at once.
TEST_F(MsgBoxTest, TheReleaseOfThePressThatClosesAClickBoxReachesNothingBeneath) {
    for (const BoxKind& kind : BoxKinds()) {
        if (!kind.showClick) {
            continue;
        }
        // With 0 the release comes in the very next frame; with 10 the button stays down for
        // another 10 * 80 = 800 ms, longer than the half second for which a timed box holds clicks
        // back.
        for (const int heldFrames : {0, 10}) {
            SCOPED_TRACE(std::string(kind.name) + ", held " + std::to_string(heldFrames) + " frames");
            kind.showClick();
            Press(5, 5);
            // Frame() would not do here, as it runs the screens directly and bypasses the
            // controller's hold-back.
            ControllerFrame();
            ASSERT_EQ(Top(), floor_);
            for (int i = 0; i < heldFrames; ++i) {
                ControllerFrame();
            }
            // ClicksSeen adds up over all passes, so the checks compare with its value just before
            // the release.
            const int seen = floor_->ClicksSeen;
            Release();
            ControllerFrame();
            EXPECT_EQ(floor_->ClicksSeen, seen);

            Press(5, 5);
            ControllerFrame();
            Release();
            ControllerFrame();
            EXPECT_EQ(floor_->ClicksSeen, seen + 1) << "the next click";
        }
    }
}

TEST_F(MsgBoxTest, QuestionAnswersRunTheirCallbackAndCloseTheBox) {
    for (const BoxKind& kind : BoxKinds()) {
        for (const bool answerOK : {true, false}) {
            SCOPED_TRACE(std::string(kind.name) + (answerOK ? " OK" : " NO"));
            int ok = 0;
            int no = 0;
            kind.showQuestion(T_UI_Event([&ok] { ++ok; }), T_UI_Event([&no] { ++no; }));
            auto* box = TopAs<T_MsgBoxBase>();
            ASSERT_NE(box, nullptr);

            Headless().QueueClick(5, 5);  // outside both buttons
            Frames(MsgBoxTime + 1);       // and no count-down
            EXPECT_EQ(Top(), box);

            // For the small box this gives 224 + 80 = 304, with OK drawn at x = 240 + 224 = 464
            // and NO at 240 + 272 = 512.
            const int32_t row = kind.y + kind.buttonRowY;
            if (answerOK) {
                ClickPicture(box->OkLitPic, kind.x + 224, row);
            } else {
                ClickPicture(box->NoLitPic, kind.x + 272, row);
            }
            Frame();
            EXPECT_EQ(Top(), floor_);
            EXPECT_EQ(ok, answerOK ? 1 : 0);
            EXPECT_EQ(no, answerOK ? 0 : 1);
        }
    }
}

TEST_F(MsgBoxTest, NoWithoutCallbackJustCloses) {
    int ok = 0;
    ShowMsgBoxOKNO("q", T_UI_Event([&ok] { ++ok; }), {}, {});
    const auto* box = TopAs<T_MsgBox>();
    ASSERT_NE(box, nullptr);
    ClickPicture(box->NoLitPic, 240 + 272, 224 + 80);
    Frame();
    EXPECT_EQ(Top(), floor_);
    EXPECT_EQ(ok, 0);
}

// Answering may clear every screen and open the title screen (id 1): the box
// must leave no trace and the new screen must stay.
TEST_F(MsgBoxTest, AnswerThatClearsEveryScreenLeavesTheNewScreen) {
    // Set from inside the callback, so a null value after the frame means that the answer did not
    // run.
    Floor* title = nullptr;
    ShowMsgBoxOKNO("q", T_UI_Event([&title] {
                       // This takes the box off the stack while its own answer is still running,
                       // and floor_ with it, which is why the checks below go by title.
                       UI_Manage->Clear();
                       auto screen = std::make_unique<Floor>();
                       title = screen.get();
                       UI_Manage->AddObj(std::move(screen));
                   }),
                   {}, {});
    const auto* box = TopAs<T_MsgBox>();
    ASSERT_NE(box, nullptr);
    ClickPicture(box->OkLitPic, 240 + 224, 224 + 80);
    Frame();
    ASSERT_NE(title, nullptr);
    // A count of 1 rules out both a box left behind and a new screen removed in the box's place.
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_EQ(Top(), title);
    EXPECT_EQ(title->Id, 1);
}

TEST_F(MsgBoxTest, BoxesOpenedTogetherShowNewestFirstAndOnlyTheTopOneCounts) {
    ShowMsgBoxTime("first", 5, -1, -1, {});
    ShowMsgBox("second", {});
    ShowMsgBox3("third", {});
    // The cast is not tested for null, so this may be called only while a box is on top; the last
    // check compares Top() instead.
    const auto topText = [] { return TopAs<T_MsgBoxBase>()->Text; };

    EXPECT_EQ(topText(), "third");
    Frames(3);
    Press(5, 5);
    Frame();
    EXPECT_EQ(topText(), "second");
    Release();  // a click box waits for a press; the release passes it by
    Frames(2);
    EXPECT_EQ(topText(), "second");
    Press(5, 5);
    Frame();

    // Eight frames have passed, but the timed box counts only while on top.
    EXPECT_EQ(topText(), "first");
    // The timed box still has its five periods to go: it survives four frames and closes in the
    // fifth. The button is held down throughout, which alone does not end it.
    Frames(4);
    EXPECT_EQ(topText(), "first");
    Frame();
    EXPECT_EQ(Top(), floor_);
    Release();
    Frame();
}

// A timed box that runs out may vanish under a click meant for it: whatever
// screen lies beneath, the left button acts on nothing for half a second.
TEST_F(MsgBoxTest, ATimedBoxThatRunsOutHoldsTheNextClicksBackForHalfASecond) {
    for (const BoxKind& kind : BoxKinds()) {
        SCOPED_TRACE(kind.name);
        kind.showTimed({});
        // The bound makes a box that never runs out fail the test instead of looping forever.
        for (int frame = 0; Top() != floor_; ++frame) {
            ASSERT_LE(frame, MsgBoxTime);
            ControllerFrame();
        }
        const int seen = floor_->ClicksSeen;
        Headless().QueueClick(5, 5);
        // The clock moves before the queued click is delivered, so this click arrives 100 ms after
        // the box went and the next one at 100 + 300 = 400 ms.
        ControllerFrame(100);
        Headless().QueueClick(5, 5);
        ControllerFrame(300);
        EXPECT_EQ(floor_->ClicksSeen, seen) << "clicks 0.1 s and 0.4 s after it ran out";
        // An empty frame brings the time to 600 ms, past the half second, before the click that
        // has to count is queued.
        ControllerFrame(200);
        Headless().QueueClick(5, 5);
        ControllerFrame();
        EXPECT_EQ(floor_->ClicksSeen, seen + 1) << "a click 0.68 s after";
    }
}

// Closing a box with a click leaves the next click to the screen beneath.
TEST_F(MsgBoxTest, ABoxClosedByAClickHoldsNoClickBack) {
    for (const BoxKind& kind : BoxKinds()) {
        SCOPED_TRACE(kind.name);
        std::vector<std::pair<const char*, std::function<void()>>> closings = {
            {"timed, clicked away",
             [&kind] {
                 kind.showTimed({});
                 Headless().QueueClick(5, 5);
             }},
            {"question, answered",
             [&kind] {
                 kind.showQuestion({}, {});
                 // The picture is read from the box just opened, so the question must be shown
                 // first.
                 ClickPicture(TopAs<T_MsgBoxBase>()->NoLitPic, kind.x + 272, kind.y + kind.buttonRowY);
             }},
        };
        if (kind.showClick) {
            closings.emplace_back("click to continue, pressed", [&kind] {
                kind.showClick();
                Headless().QueueClick(5, 5);
            });
        }
        for (const auto& [what, openAndClick] : closings) {
            SCOPED_TRACE(what);
            openAndClick();
            ControllerFrame();
            ASSERT_EQ(Top(), floor_);
            // Read after the closing frame, so that only the second click is measured. It comes 80
            // ms later, well inside the half second a timed-out box would block.
            const int seen = floor_->ClicksSeen;
            Headless().QueueClick(5, 5);
            ControllerFrame();
            EXPECT_EQ(floor_->ClicksSeen, seen + 1);
        }
    }
}

TEST_F(MsgBoxTest, QuitRequestFreezesEveryBox) {
    int backgrounds = 0;
    // With a countdown of 1 the box would normally be gone after a single frame, so three frames
    // and a click show that neither way of closing works while QuitFlag is set.
    ShowMsgBoxTime("t", 1, -1, -1, T_UI_Event([&backgrounds] { ++backgrounds; }));
    RequestQuit();
    EXPECT_EQ(QuitFlag, 0xFF);
    Headless().QueueClick(5, 5);
    Frames(3);
    EXPECT_NE(Top(), floor_);
    EXPECT_EQ(backgrounds, 0);
}

}  // namespace
}  // namespace boxes_test
