/*
 * Plays scripted window events into a FocusGate and compares what comes out with an expected list.
 * Feed turns each step name into a call on the gate, LogSink writes down the events the gate lets
 * through, and a counter takes its requests for the focus. What the gate does with a press depends
 * on the steps before it: whether the window is active, and whether the picture under the pointer
 * was whole when the focus was away. The order of steps within a case is therefore the thing under
 * test.
 */
#include "platform/focus_gate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FocusGate;
using platform::MouseButton;

// Turns each delivered event into a short string, so that a whole case can be compared as one
// list. A left button has no mark and any other gets " R"; the three flags of a key press are left
// out, so a change in them would go unnoticed here.
class LogSink : public platform::InputSink {
public:
    std::vector<std::string> log;
    void OnMouseMove(int x, int y) override { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void OnMouseDown(MouseButton button) override { log.push_back(button == MouseButton::Left ? "down" : "down R"); }
    void OnMouseUp(MouseButton button) override { log.push_back(button == MouseButton::Left ? "up" : "up R"); }
    void OnKeyDown(uint16_t key, bool, bool, bool) override { log.push_back("key " + std::to_string(key)); }
    void OnActivate(bool active) override { log.push_back(active ? "active" : "inactive"); }
    void OnCloseRequest() override { log.push_back("close"); }
};

// Each step is one thing the window reports: "shown" (a frame on screen),
// "damaged" (the whole picture: shown again, resized), "exposed here" /
// "exposed elsewhere" (a part uncovered: the one the presses fall on, or
// another), "gained"/"lost" (the focus), "move", "down", "up", "down R",
// "up R", "key". Presses fall at 10,20.
void Feed(FocusGate& gate, LogSink& sink, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        if (step == "shown") {
            // The picture calls take no sink: they deliver nothing themselves and only alter how
            // presses are treated.
            gate.PictureShown();
        } else if (step == "damaged") {
            gate.PictureDamaged();
        } else if (step == "exposed here") {
            // Covers x 0 to 10 and y 15 to 24, so the press at 10,20 falls in its last column.
            gate.PictureDamaged({.x = 0, .y = 15, .width = 11, .height = 10});
        } else if (step == "exposed elsewhere") {
            // Starts at 11,21, one pixel right of and below the press, so a test of the edges that
            // is off by one would show.
            gate.PictureDamaged({.x = 11, .y = 21, .width = 200, .height = 100});
        } else if (step == "gained") {
            // The sink is needed here because a held click is delivered during this call, right
            // after "active".
            gate.Activate(sink);
        } else if (step == "lost") {
            gate.Deactivate(sink);
        } else if (step == "move") {
            gate.MouseMove(sink, 10, 20);
        } else if (step == "down" || step == "down R") {
            gate.MouseDown(sink, step == "down" ? MouseButton::Left : MouseButton::Right, 10, 20);
        } else if (step == "up" || step == "up R") {
            gate.MouseUp(sink, step == "up" ? MouseButton::Left : MouseButton::Right);
        } else if (step == "key") {
            gate.KeyDown(sink, 27, false, false, false);
        } else {
            // FAIL returns from Feed only; the caller still goes on to compare the log of the
            // steps run so far.
            FAIL() << "unknown step " << step;
        }
    }
}

// A press on the inactive window asks for the focus. If it fell on a whole part of the picture it
// is held, and the moves and release after it are held with it. For "shown, lost, down, move, up,
// gained" the log reads inactive, active, down, move 10,20, up, with one request. Losing the focus
// again discards the held click.
TEST(FocusGateTest, LetsTheActivatingClickActOnlyWhereItFellOnTheGamesPicture) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        // The full log in order, including the "active" and "inactive" notices, so an extra event
        // fails a case just as a missing one does.
        std::vector<std::string> delivered;
        // Counts presses made while inactive, even those that are then dropped: two clicks before
        // the focus give 2, though only the first is delivered. A press after "gained" asks for
        // nothing.
        int focusRequests;
    };
    // A new gate counts as active, so a case needs "lost" before clicks are held back. Damage
    // matters only if it comes between "lost" and "gained", and lasts until the next "shown":
    // "lost, damaged, gained, down" drops the press, while "lost, gained, damaged, down" delivers
    // it. Until a first "shown" the entire picture counts as damaged, which is why a press beside
    // the exposed part is dropped in that case.
    const Case cases[] = {
        {"while active everything passes",
         {"shown", "move", "down", "up", "key", "down R", "up R"},
         {"move 10,20", "down", "up", "key 27", "down R", "up R"},
         0},
        {"keys and releases that reach an inactive window are dropped",
         {"shown", "lost", "key", "up", "gained", "key"},
         {"inactive", "active", "key 27"},
         0},
        // No window manager: the press comes first and asks for the focus;
        // the click and the moves after it act once the focus has come.
        {"a click on the inactive picture asks for the focus and acts after it",
         {"shown", "lost", "down", "move", "up", "gained"},
         {"inactive", "active", "down", "move 10,20", "up"},
         1},
        {"the release may come after the focus",
         {"shown", "lost", "down", "gained", "up"},
         {"inactive", "active", "down", "up"},
         1},
        {"only the first click is held; the next waits for nothing",
         {"shown", "lost", "down", "up", "down", "up", "gained"},
         {"inactive", "active", "down", "up"},
         2},
        {"a click on a window uncovered while inactive only brings the game back",
         {"shown", "lost", "damaged", "down", "up", "gained", "down", "up"},
         {"inactive", "active", "down", "up"},
         1},
        {"its release is dropped too when the focus comes before it",
         {"shown", "lost", "damaged", "down", "gained", "up", "down", "up"},
         {"inactive", "active", "down", "up"},
         1},
        {"a click on the part uncovered while inactive only brings the game back",
         {"shown", "lost", "exposed here", "down", "up", "gained", "down", "up"},
         {"inactive", "active", "down", "up"},
         1},
        // A manager that brings the window to the front on the press, which
        // uncovers another part of it, and passes the press on before the
        // focus.
        {"a click beside the part uncovered acts",
         {"shown", "lost", "exposed elsewhere", "down", "up", "gained"},
         {"inactive", "active", "down", "up"},
         1},
        {"before the first frame no part is whole",
         {"exposed elsewhere", "lost", "down", "up", "gained", "down", "up"},
         {"inactive", "active", "down", "up"},
         1},
        {"a click held when the focus went elsewhere never acts",
         {"shown", "lost", "down", "up", "lost", "gained", "shown", "down", "up"},
         {"inactive", "inactive", "active", "down", "up"},
         1},
        // A window manager: the focus comes first, then the click.
        {"the click that brought the game to the front acts",
         {"shown", "lost", "gained", "damaged", "down", "up"},
         {"inactive", "active", "down", "up"},
         0},
        {"also beside a part uncovered before the focus came",
         {"shown", "lost", "exposed elsewhere", "gained", "exposed here", "down", "up"},
         {"inactive", "active", "down", "up"},
         0},
        {"but not on that part",
         {"shown", "lost", "exposed here", "gained", "down", "up", "shown", "down", "up"},
         {"inactive", "active", "down", "up"},
         0},
        {"unless the picture was spoilt while the game was inactive",
         {"shown", "lost", "damaged", "gained", "down", "up", "shown", "down", "up"},
         {"inactive", "active", "down", "up"},
         0},
        {"once a frame is shown, a click is an ordinary one",
         {"shown", "lost", "damaged", "gained", "shown", "down", "up"},
         {"inactive", "active", "down", "up"},
         0},
        {"a second focus event while active changes nothing",
         {"shown", "gained", "damaged", "down", "up"},
         {"active", "down", "up"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int requests = 0;
        // A new gate and sink for each case keep held clicks and damage from leaking into the next
        // one. The callback refers to requests, which is declared first and so outlives the gate.
        FocusGate gate([&] { ++requests; });
        LogSink sink;
        Feed(gate, sink, c.steps);
        EXPECT_EQ(sink.log, c.delivered);
        EXPECT_EQ(requests, c.focusRequests);
    }
}

}  // namespace
