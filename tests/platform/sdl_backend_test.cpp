/*
 * Checks how input, waiting and presentation come through the real SDL backend, and how SDL keys
 * become the game's key codes. The key test calls GameKeyCode directly and needs no window. The
 * others share a fixture that opens a window on the dummy driver; where input matters they push
 * made-up events into SDL's queue, call PumpEvents and compare what LogSink recorded. Since that
 * queue and the current backend are process-wide, the fixture pumps away old events before each
 * test and puts the headless backend in place afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl_keys.h"
#include "platform/test_dirs.h"

namespace {

// Each group of keys gets the codes the game's key handling is written
// for: Enter and Escape (compared by the game), letters and digits as their
// upper-case characters (also on layouts whose keys carry other symbols: by
// the key's place), arrows 37..40, F1..F24 112..135, the keypad by Num Lock,
// and any other key a code that is neither 0 nor Enter's nor Escape's, so that
// "press any key" waits end on it.
TEST(GameKeyCodeTest, EachGroupOfKeysHasItsCodes) {
    struct Case {
        const char* group;
        SDL_Keycode sym;
        SDL_Scancode scancode;
        Uint16 mod;
        uint16_t expected;  // 0: any code but 0, Enter's and Escape's
    };
    // F12 and F13 are both listed because SDL numbers F13 to F24 apart from F1 to F12, while the
    // game's codes run on: 112 + 11 is 123 and 112 + 12 is 124. The keypad rows show what Num Lock
    // does: with it, 1 gives 96 + 1 = 97; without it, 8 gives 38, the same code as the up arrow.
    const Case cases[] = {
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, 13},
        {"Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, 13},
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_ALT, 13},
        {"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, 27},
        {"letters", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, 'A'},
        {"letters", SDLK_z, SDL_SCANCODE_Z, KMOD_SHIFT, 'Z'},
        {"letters", SDLK_q, SDL_SCANCODE_A, KMOD_NONE, 'Q'},      // the symbol counts where it is a letter
        {"letters", 0x0444, SDL_SCANCODE_A, KMOD_NONE, 'A'},      // a Cyrillic layout: by the key's place
        {"letters", 0x03C2, SDL_SCANCODE_W, KMOD_NONE, 'W'},      // a Greek layout
        {"digits", SDLK_0, SDL_SCANCODE_0, KMOD_NONE, '0'},
        {"digits", SDLK_9, SDL_SCANCODE_9, KMOD_NONE, '9'},
        {"digits", 0x00E9, SDL_SCANCODE_2, KMOD_NONE, '2'},       // a French layout's unshifted 2
        {"arrows", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, 37},
        {"arrows", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, 38},
        {"arrows", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, 39},
        {"arrows", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, 40},
        {"function keys", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, 112},
        {"function keys", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, 123},
        {"function keys", SDLK_F13, SDL_SCANCODE_F13, KMOD_NONE, 124},
        {"function keys", SDLK_F24, SDL_SCANCODE_F24, KMOD_NONE, 135},
        {"keypad with Num Lock", SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NUM, 97},
        {"keypad with Num Lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM, 110},
        {"keypad without Num Lock", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE, 36},
        {"keypad without Num Lock", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE, 38},
        {"other keys", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, 0},
        {"other keys", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_NONE, 0},
        {"other keys", SDLK_CALCULATOR, SDL_SCANCODE_CALCULATOR, KMOD_NONE, 0},
        {"other keys", 0x00F1, SDL_SCANCODE_SEMICOLON, KMOD_NONE, 0},  // a Spanish layout's letter beside L
    };
    for (const Case& c : cases) {
        SDL_Keysym key{};
        key.sym = c.sym;
        key.scancode = c.scancode;
        key.mod = c.mod;
        const uint16_t code = platform::GameKeyCode(key);
        const std::string what = std::string(c.group) + ": " + SDL_GetKeyName(c.sym);
        if (c.expected != 0) {
            EXPECT_EQ(code, c.expected) << what;
        } else {
            EXPECT_NE(code, 0) << what;
            EXPECT_NE(code, 13) << what;
            EXPECT_NE(code, 27) << what;
        }
    }
}

// Collects one string per callback, so comparing the whole vector checks order, arguments and the
// absence of further events at once.
class LogSink : public platform::InputSink {
public:
    std::vector<std::string> log;
    void OnMouseMove(int x, int y) override { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void OnMouseDown(platform::MouseButton button) override { log.push_back("down " + Name(button)); }
    void OnMouseUp(platform::MouseButton button) override { log.push_back("up " + Name(button)); }
    void OnKeyDown(uint16_t key, bool alt, bool shift, bool ctrl) override {
        log.push_back("key " + std::to_string(key) + (alt ? " alt" : "") + (shift ? " shift" : "") +
                      (ctrl ? " ctrl" : ""));
    }
    void OnActivate(bool active) override { log.push_back(active ? "active" : "inactive"); }
    void OnCloseRequest() override { log.push_back("close"); }

private:
    static std::string Name(platform::MouseButton button) {
        return button == platform::MouseButton::Left ? "left" : button == platform::MouseButton::Right ? "right" : "middle";
    }
};

// Runs the real backend on SDL's window-less video driver, feeding it SDL
// events as the desktop would.
class SdlBackendTest : public testing::Test {
protected:
    // A failed ASSERT here ends SetUp and makes GoogleTest skip the test body, so the tests may
    // rely on an open window.
    void SetUp() override {
        platform::UseSdlBackend();
        ASSERT_TRUE(platform::CurrentBackend().OpenWindow("Vorn", 800, 600, false))
            << "SDL's window-less video driver did not open: " << SDL_GetError();
        LogSink drain;  // whatever the window's creation queued
        platform::CurrentBackend().PumpEvents(drain);
    }
    void TearDown() override { platform::UseHeadlessBackend(); }

    // Takes the event by value: the time stamp goes on a copy, SDL_PushEvent copies that into its
    // queue, and the caller may change its own event and push it again.
    static void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }

    // Built before SetUp runs and destroyed after TearDown, so the dummy driver setting is in
    // force both when the window is opened and when the backend is replaced.
    platform_test::ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
};

TEST_F(SdlBackendTest, DesktopEventsReachTheSinkInOrder) {
    SDL_Window* window = static_cast<SDL_Window*>(platform::CurrentBackend().NativeWindow());
    ASSERT_NE(window, nullptr);
    const Uint32 windowId = SDL_GetWindowID(window);

    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.x = 120;
    event.motion.y = 345;
    Push(event);
    // Cleared between kinds of event because SDL_Event is a union: the fields of the motion would
    // otherwise show through in the button event.
    event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = windowId;
    event.button.button = SDL_BUTTON_RIGHT;
    event.button.state = SDL_PRESSED;
    Push(event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    Push(event);
    event = {};
    event.type = SDL_KEYDOWN;
    event.key.windowID = windowId;
    event.key.state = SDL_PRESSED;
    // Marks the press as an auto-repeat; it is expected in the log like a first press.
    event.key.repeat = 1;
    event.key.keysym.sym = SDLK_RETURN;
    event.key.keysym.scancode = SDL_SCANCODE_RETURN;
    event.key.keysym.mod = KMOD_LALT;
    Push(event);
    event.type = SDL_KEYUP;  // releases are not the game's business
    Push(event);
    event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
    event = {};
    event.type = SDL_QUIT;
    Push(event);

    LogSink sink;
    platform::CurrentBackend().PumpEvents(sink);
    // Seven events went in and six lines come out, as the key release leaves none. The focus loss
    // is pushed after the key, so the key still counts as input of the active window.
    const std::vector<std::string> expected = {"move 120,345", "down right", "up right", "key 13 alt", "inactive",
                                               "close"};
    EXPECT_EQ(sink.log, expected);
}

// The window's focus events pass the backend's focus gate: a click that
// reached the inactive window acts after the focus has come, in its place
// among the events; a key there does not.
TEST_F(SdlBackendTest, InputOfTheInactiveWindowWaitsForTheFocusOrIsDropped) {
    platform::Backend& backend = platform::CurrentBackend();
    const std::vector<uint16_t> frame(800 * 600, 0x001F);
    backend.Present(frame.data(), 800, 600);
    const Uint32 windowId = SDL_GetWindowID(static_cast<SDL_Window*>(backend.NativeWindow()));
    auto windowEvent = [&](SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = static_cast<Uint8>(what);
        Push(event);
    };
    auto button = [&](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = windowId;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        Push(event);
    };
    // The key and the click are pushed after the loss of focus and pumped together with it, so
    // this pump has one line to report: the key is dropped and the click is held back.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = windowId;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(key);
    button(SDL_MOUSEBUTTONDOWN);
    button(SDL_MOUSEBUTTONUP);
    LogSink sink;
    backend.PumpEvents(sink);
    EXPECT_EQ(sink.log, std::vector<std::string>{"inactive"});

    // The click was taken from SDL's queue by the pump above, so the backend itself has to keep it
    // until now. It must come after "active", and no "key 27" may appear, as the key was dropped
    // and not delayed.
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    backend.PumpEvents(sink);
    // The sink was not cleared, so the "inactive" of the first pump leads the list.
    const std::vector<std::string> expected = {"inactive", "active", "down left", "up left"};
    EXPECT_EQ(sink.log, expected);
    // On a desktop the click that brings the window to the front reaches it.
    EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
}

TEST_F(SdlBackendTest, WaitingEndsWithAnEventAndLeavesItQueued) {
    platform::Backend& backend = platform::CurrentBackend();
    // Relies on the queue that SetUp emptied; a leftover event would end this wait early with
    // true.
    EXPECT_FALSE(backend.WaitForEvents(20)) << "nothing arrived";

    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(backend.NativeWindow()));
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(event);
    const Uint32 start = SDL_GetTicks();
    EXPECT_TRUE(backend.WaitForEvents(60000));
    // The bound is half the limit given to the wait, so a wait that merely ran out fails here.
    // Unsigned subtraction keeps the difference right even if the tick count wraps.
    EXPECT_LT(SDL_GetTicks() - start, 30000u) << "the key ended the wait";
    LogSink sink;
    backend.PumpEvents(sink);
    EXPECT_EQ(sink.log, std::vector<std::string>{"key 27"});
}

TEST_F(SdlBackendTest, PresentsFramesAndSwitchesScreenModes) {
    platform::Backend& backend = platform::CurrentBackend();
    const std::vector<uint16_t> frame(800 * 600, 0x07E0);
    backend.Present(frame.data(), 800, 600);
    // The same picture goes out a second time. Nothing is asserted about either call, so they show
    // only that presenting runs through, also when the picture has not changed.
    backend.Present(frame.data(), 800, 600);

    EXPECT_FALSE(backend.IsFullScreen());
    backend.SetFullScreen(true, 800, 600);
    EXPECT_TRUE(backend.IsFullScreen());
    backend.SetFullScreen(false, 800, 600);
    EXPECT_FALSE(backend.IsFullScreen());
    // After the round trip through full screen the window must have its 800 by 600 size again.
    platform::WindowPlacement placement;
    ASSERT_TRUE(backend.GetWindowPlacement(placement));
    EXPECT_EQ(placement.width, 800);
    EXPECT_EQ(placement.height, 600);

    LogSink sink;
    backend.PumpEvents(sink);
    ASSERT_FALSE(sink.log.empty());
    // Only the last entry is compared, so the two switches may log other activation changes before
    // it.
    EXPECT_EQ(sink.log.back(), "active") << "the game is active after a switch";
    EXPECT_GT(backend.GetDisplayMode().width, 0);
}

}  // namespace
