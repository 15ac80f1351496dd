// The real SDL window on a virtual X server each test starts for itself:
// what the game does with requests the server refuses, and when it asks for
// the focus. Everything that opens the display runs in a forked child, so a
// process that the X library ends is seen as such and the test runner goes
// on.

#include <gtest/gtest.h>
// The X library's names (None, Bool, ...) are macros that gtest's headers
// must not see.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lost_display.h"
#include "platform/platform.h"
#include "platform/termination.h"
#include "platform/window_manager.h"
#include "support/read_all.h"
#include "support/reaped.h"

namespace {

using namespace std::chrono_literals;

// The process ends with its parent, so that nothing outlives a test runner
// that was killed (a timeout, say).
void EndWithParent(pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
        ::_exit(1);
    }
}

// A virtual X server on a display it picks itself, killed with the object.
// Its display name is empty, and why in failure, when it did not start.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
            failure_ = "no pipe for the display number";
            return;
        }
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            EndWithParent(parent);
            ::dup2(pipeFds[1], 9);  // the copy is left open across exec
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", "9", "-noreset", "-nolisten", "tcp", "-screen", "0", "640x480x24",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        const std::string number = test_support::ReadAll(pipeFds[0], 30s);
        ::close(pipeFds[0]);
        if (!number.empty() && number.back() == '\n') {
            name_ = ":" + number.substr(0, number.size() - 1);
            return;
        }
        int status = 0;
        const bool ended = pid_ > 0 && test_support::Reaped(pid_, 5s, status);
        pid_ = -1;
        failure_ = ended && WIFEXITED(status) && WEXITSTATUS(status) == 127
                       ? "Xvfb is not installed (scripts/install_packages.sh game tests installs it)"
                       : "the virtual X server did not start";
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            test_support::Reaped(pid_, 5s, status);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Failure() const { return failure_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string failure_;
};

// How a child that used the display ended, and what it wrote to stderr.
struct ChildRun {
    bool ended = false;  // by itself, in time
    int status = 0;
    std::string errors;
};

// Runs <body> in a child process on the display with SDL's X11 video; the
// child's exit status is what <body> returns, unless something ends it
// sooner.
ChildRun RunOnDisplay(const std::string& display, const std::function<int()>& body) {
    ChildRun run;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return run;
    }
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        EndWithParent(parent);
        ::dup2(pipeFds[1], 2);
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::_exit(body());
    }
    ::close(pipeFds[1]);
    if (child < 0) {
        ::close(pipeFds[0]);
        return run;
    }
    run.errors = test_support::ReadAll(pipeFds[0], 30s);
    ::close(pipeFds[0]);
    run.ended = test_support::Reaped(child, 5s, run.status);
    return run;
}

bool ExitedWith(const ChildRun& run, int code) {
    return run.ended && WIFEXITED(run.status) && WEXITSTATUS(run.status) == code;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The game's window, opened as the game opens it, and the connection SDL
// holds to the display for it.
struct GameWindow {
    SDL_Window* window = nullptr;
    Display* display = nullptr;
    Window xwindow = None;
};

bool OpenGameWindow(GameWindow& out) {
    if (!platform::UseSdlBackend() || !platform::CurrentBackend().OpenWindow("Vorn", 320, 240, false)) {
        return false;
    }
    out.window = static_cast<SDL_Window*>(platform::CurrentBackend().NativeWindow());
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (out.window == nullptr || !SDL_GetWindowWMInfo(out.window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    out.display = info.info.x11.display;
    out.xwindow = info.info.x11.window;
    return true;
}

// Asks the server to focus a window that is not mapped, which it refuses
// (BadMatch), and waits for its answer.
void RequestTheServerRefuses(Display* display) {
    const Window unmapped = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XSetInputFocus(display, unmapped, RevertToNone, CurrentTime);
    XSync(display, False);
    XDestroyWindow(display, unmapped);
    XSync(display, False);
}

// A stand-in window manager in a process of its own on the display, killed
// with the object: it takes over the mapping of the root's children, runs
// <setUp> and then hands each event it receives to <onEvent>. Running()
// is false when it did not start.
class StandInManager {
public:
    using SetUp = std::function<void(Display*)>;
    using OnEvent = std::function<void(Display*, const XEvent&)>;

    StandInManager(const std::string& displayName, const SetUp& setUp, const OnEvent& onEvent) {
        const pid_t parent = ::getpid();
        int readyFds[2];
        if (::pipe2(readyFds, O_CLOEXEC) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            EndWithParent(parent);
            ::close(readyFds[0]);
            Display* display = XOpenDisplay(displayName.c_str());
            if (display == nullptr) {
                ::_exit(1);
            }
            XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
            setUp(display);
            XSync(display, False);
            static_cast<void>(::write(readyFds[1], "y", 1));
            ::close(readyFds[1]);
            for (;;) {
                XEvent event;
                XNextEvent(display, &event);
                onEvent(display, event);
                XSync(display, False);
            }
        }
        ::close(readyFds[1]);
        char ready = 0;
        running_ = pid_ > 0 && ::read(readyFds[0], &ready, 1) == 1;
        ::close(readyFds[0]);
    }
    ~StandInManager() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            test_support::Reaped(pid_, 5s, status);
        }
    }
    StandInManager(const StandInManager&) = delete;
    StandInManager& operator=(const StandInManager&) = delete;

    bool Running() const { return running_; }

private:
    pid_t pid_ = -1;
    bool running_ = false;
};

constexpr int kCarriedOn = 42;
constexpr int kNoWindow = 43;
constexpr int kHelperEnded = 44;
constexpr int kAskedToEnd = 45;

// Input that goes nowhere: only whether the game is asked to end matters.
class NoInput : public platform::InputSink {
public:
    void OnMouseMove(int /*x*/, int /*y*/) override {}
    void OnMouseDown(platform::MouseButton /*button*/) override {}
    void OnMouseUp(platform::MouseButton /*button*/) override {}
    void OnKeyDown(uint16_t /*key*/, bool /*alt*/, bool /*shift*/, bool /*ctrl*/) override {}
    void OnActivate(bool /*active*/) override {}
    void OnCloseRequest() override {}
};

// Destroys a window from a connection of its own, as another program does.
bool DestroyFromAnotherProgram(Window window) {
    Display* other = XOpenDisplay(nullptr);
    if (other == nullptr) {
        return false;
    }
    XDestroyWindow(other, window);
    XCloseDisplay(other);
    return true;
}

class ProtocolErrorOnXServer : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Xvfb().Failure().empty()) << Xvfb().Failure(); }
    const VirtualDisplay& Xvfb() const { return xvfb_; }

private:
    VirtualDisplay xvfb_;
};

// A request the server refuses on the game's own connection is reported in
// one line and the game plays on, also after a call that set a handler of
// its own for a while and put back the game's.
TEST_F(ProtocolErrorOnXServer, RefusedRequestOnGameConnectionIsReportedAndGamePlaysOn) {
    const ChildRun run = RunOnDisplay(Xvfb().Name(), [] {
        GameWindow game;
        if (!OpenGameWindow(game)) {
            return kNoWindow;
        }
        RequestTheServerRefuses(game.display);
        platform::WindowManagerOf(game.window);  // catches errors of its own while it reads
        RequestTheServerRefuses(game.display);
        return kCarriedOn;
    });
    EXPECT_TRUE(ExitedWith(run, kCarriedOn)) << "the game ended on a refused request; it said:\n" << run.errors;
    const std::vector<std::string> lines = Lines(run.errors);
    ASSERT_EQ(lines.size(), 2u) << run.errors;
    for (const std::string& line : lines) {
        EXPECT_NE(line.find("carries on"), std::string::npos) << line;
        EXPECT_NE(line.find("X_SetInputFocus (code 42.0)"), std::string::npos) << line;
        EXPECT_NE(line.find("BadMatch"), std::string::npos) << line;
        EXPECT_NE(line.find("(code 8)"), std::string::npos) << line;
    }
}

// A manager that starts together with the game: SDL saw no manager when it
// started, so it asks for the focus as soon as its window is mapped, while
// the manager has framed the window but not yet shown the frame. The server
// refuses that request; the window opens all the same and the game plays on.
TEST_F(ProtocolErrorOnXServer, ManagerStartingAsTheWindowOpensDoesNotEndTheGame) {
    // Frames each window that asks to be mapped and maps the window inside
    // it, leaving the frame itself unmapped.
    const StandInManager manager(Xvfb().Name(), [](Display*) {}, [](Display* display, const XEvent& event) {
        if (event.type == MapRequest) {
            const Window frame = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 400, 300, 0, 0, 0);
            XReparentWindow(display, event.xmaprequest.window, frame, 0, 20);
            XMapWindow(display, event.xmaprequest.window);
        }
    });
    const bool managing = manager.Running();
    const ChildRun run = managing ? RunOnDisplay(Xvfb().Name(), [] {
        GameWindow game;
        return OpenGameWindow(game) ? kCarriedOn : kNoWindow;
    })
                                  : ChildRun{};
    ASSERT_TRUE(managing) << "the stand-in manager did not start";
    EXPECT_TRUE(ExitedWith(run, kCarriedOn)) << "status " << run.status << "; it said:\n" << run.errors;
    EXPECT_EQ(run.errors.find("X Error of failed request"), std::string::npos) << run.errors;
}

// Another program destroys the game's window: the game is asked to end, as
// when its display goes away, whether it learns of it from its own drawing
// failing or, waiting for input, from the server's news. It says so once;
// neither the requests still made on the window nor closing it are worth a
// word more, and the process ends by itself.
TEST_F(ProtocolErrorOnXServer, WindowDestroyedByAnotherProgramEndsTheGame) {
    struct Case {
        const char* game;
        bool drawing;
        bool hidden;  // minimised, say: SDL then asks nothing of the window
    };
    for (const Case c : {Case{"drawing", true, false}, Case{"waiting for input", false, false},
                         Case{"hidden, waiting for input", false, true}}) {
        const ChildRun run = RunOnDisplay(Xvfb().Name(), [&c] {
            // As in the game: one that does not close in time is ended.
            const platform::TerminationWatch termination;
            GameWindow game;
            if (!OpenGameWindow(game)) {
                return kNoWindow;
            }
            platform::Backend& backend = platform::CurrentBackend();
            NoInput input;
            if (c.hidden) {
                SDL_HideWindow(game.window);
                XSetInputFocus(game.display, PointerRoot, RevertToPointerRoot, CurrentTime);
                XSync(game.display, False);
                backend.PumpEvents(input);
            }
            if (!DestroyFromAnotherProgram(game.xwindow)) {
                return kNoWindow;
            }
            std::vector<uint16_t> frame(320 * 240);
            const auto deadline = std::chrono::steady_clock::now() + 5s;
            for (uint16_t n = 1; !platform::TerminationRequested() && std::chrono::steady_clock::now() < deadline;
                 ++n) {
                if (c.drawing) {
                    // Closes as soon as a presentation fails, before SDL has
                    // heard that the window went.
                    std::fill(frame.begin(), frame.end(), n);
                    backend.Present(frame.data(), 320, 240);
                    XSync(game.display, False);
                } else {
                    backend.WaitForEvents(100);
                    backend.PumpEvents(input);
                }
            }
            const bool asked = platform::TerminationRequested();
            platform::SetBackend(nullptr);  // closes the window and the video system
            return asked ? kAskedToEnd : kCarriedOn;
        });
        EXPECT_TRUE(ExitedWith(run, kAskedToEnd)) << c.game << ": status " << run.status << "; it said:\n" << run.errors;
        EXPECT_EQ(run.errors, "The game's window was destroyed by another program.\n") << c.game;
    }
}

// A process the game forks (SDL shows its error boxes from one) opens a
// connection of its own: its errors keep the handling it had, which reports
// them and ends that process.
TEST_F(ProtocolErrorOnXServer, ForkedHelperKeepsItsOwnHandling) {
    const ChildRun run = RunOnDisplay(Xvfb().Name(), [] {
        GameWindow game;
        if (!OpenGameWindow(game)) {
            return kNoWindow;
        }
        const pid_t helper = ::fork();
        if (helper == 0) {
            Display* own = XOpenDisplay(nullptr);
            if (own == nullptr) {
                ::_exit(kNoWindow);
            }
            RequestTheServerRefuses(own);
            ::_exit(kCarriedOn);
        }
        int status = 0;
        if (helper < 0 || !test_support::Reaped(helper, 10s, status)) {
            return kNoWindow;
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == kCarriedOn ? kCarriedOn : kHelperEnded;
    });
    EXPECT_TRUE(ExitedWith(run, kHelperEnded)) << "status " << run.status << "; it said:\n" << run.errors;
    EXPECT_NE(run.errors.find("X_SetInputFocus"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("carries on"), std::string::npos) << run.errors;
}

// The game asks for the focus only for a window the server can focus: one
// that is viewable, not one the manager hid by unmapping its frame.
TEST(FocusOnXServer, OnlyViewableWindowMayTakeFocus) {
    const VirtualDisplay xvfb;
    ASSERT_TRUE(xvfb.Failure().empty()) << xvfb.Failure();
    struct Case {
        const char* window;
        int expected;  // the child's status: 1 may take the focus, 0 not
        std::function<void(const GameWindow&)> arrange;
    };
    const Case cases[] = {
        {"shown", 1, [](const GameWindow&) {}},
        {"hidden", 0, [](const GameWindow& game) { SDL_HideWindow(game.window); }},
        {"in an unmapped frame", 0,
         [](const GameWindow& game) {
             const Window frame =
                 XCreateSimpleWindow(game.display, DefaultRootWindow(game.display), 0, 0, 400, 300, 0, 0, 0);
             XReparentWindow(game.display, game.xwindow, frame, 10, 20);
             XMapWindow(game.display, game.xwindow);
         }},
    };
    for (const Case& c : cases) {
        const ChildRun run = RunOnDisplay(xvfb.Name(), [&c] {
            GameWindow game;
            if (!OpenGameWindow(game)) {
                return kNoWindow;
            }
            c.arrange(game);
            XSync(game.display, False);
            return platform::MayTakeFocus(game.window) ? 1 : 0;
        });
        EXPECT_TRUE(ExitedWith(run, c.expected)) << c.window << ": status " << run.status << "\n" << run.errors;
    }
}

// A stand-in manager names itself as real ones do: on the root, a window of
// its own that names itself too.
void NameManager(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Window own = XCreateSimpleWindow(display, root, -10, -10, 1, 1, 0, 0, 0);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto* ownData = reinterpret_cast<const unsigned char*>(&own);
    XChangeProperty(display, own, check, XA_WINDOW, 32, PropModeReplace, ownData, 1);
    XChangeProperty(display, root, check, XA_WINDOW, 32, PropModeReplace, ownData, 1);
}

// A stand-in for a manager that frames each window and, like some do,
// learns of a place only from the standard move request
// (_NET_MOVERESIZE_WINDOW): a framed window that moves itself is left
// where the manager put it. It names itself on the root, says it takes the
// request, and frames the first window 2 px wide with a 22 px title bar.
// Its list of what it supports is as long as real managers keep, with the
// request far down it.
struct MoveRequestManager {
    static constexpr int kSide = 2;
    static constexpr int kTitle = 22;
    static constexpr int kSupported = 80;
    static constexpr int kMoveRequestAt = 70;
    Window client = None;
    Window frame = None;

    static void SetUp(Display* display) {
        const Window root = DefaultRootWindow(display);
        NameManager(display);
        std::vector<Atom> supported;
        for (int n = 0; n < kSupported; ++n) {
            supported.push_back(n == kMoveRequestAt ? XInternAtom(display, "_NET_MOVERESIZE_WINDOW", False)
                                                    : XInternAtom(display, ("_STAND_IN_" + std::to_string(n)).c_str(),
                                                                  False));
        }
        XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(supported.data()), kSupported);
    }

    void OnEvent(Display* display, const XEvent& event) {
        if (event.type == MapRequest && frame == None) {
            client = event.xmaprequest.window;
            XWindowAttributes attributes;
            XGetWindowAttributes(display, client, &attributes);
            frame = XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 30,
                                        static_cast<unsigned>(attributes.width + 2 * kSide),
                                        static_cast<unsigned>(attributes.height + kTitle + kSide), 0, 0, 0);
            const long sizes[4] = {kSide, kSide, kTitle, kSide};
            XChangeProperty(display, client, XInternAtom(display, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(sizes), 4);
            XReparentWindow(display, client, frame, kSide, kTitle);
            XMapWindow(display, client);
            XMapWindow(display, frame);
        } else if (event.type == ClientMessage && event.xclient.window == client &&
                   event.xclient.message_type == XInternAtom(display, "_NET_MOVERESIZE_WINDOW", False)) {
            XMoveWindow(display, frame, static_cast<int>(event.xclient.data.l[1]),
                        static_cast<int>(event.xclient.data.l[2]));
        }
    }
};

// The game's own move of its framed window (the first window out of full
// screen is put in the middle so) goes to the manager as the standard move
// request: a manager that records places only from it would otherwise
// start the player's first drag from where the window stood before.
TEST(MoveOnXServer, FramedWindowIsMovedThroughTheManagersRequest) {
    const VirtualDisplay xvfb;
    ASSERT_TRUE(xvfb.Failure().empty()) << xvfb.Failure();
    MoveRequestManager stand;
    const StandInManager manager(xvfb.Name(), &MoveRequestManager::SetUp,
                                 [&stand](Display* display, const XEvent& event) { stand.OnEvent(display, event); });
    const bool managing = manager.Running();
    constexpr int kMoved = 1;
    constexpr int kNotFramed = 2;
    constexpr int kStayed = 3;
    const ChildRun run = managing ? RunOnDisplay(xvfb.Name(), [] {
        GameWindow game;
        if (!OpenGameWindow(game)) {
            return kNoWindow;
        }
        platform::ShownWindow shown;
        const auto framed = [&] { return platform::ReadShownWindow(game.window, shown) && shown.framed; };
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!framed() && std::chrono::steady_clock::now() < end) {
            SDL_Delay(20);
        }
        if (!shown.framed) {
            return kNotFramed;
        }
        const platform::WindowPlacement wanted{.x = 100, .y = 80, .width = 320, .height = 240};
        platform::CurrentBackend().SetWindowPlacement(wanted);
        const auto moveEnd = std::chrono::steady_clock::now() + 3s;
        while (std::chrono::steady_clock::now() < moveEnd) {
            if (platform::ReadShownWindow(game.window, shown) && shown.area == wanted) {
                return kMoved;
            }
            SDL_Delay(20);
        }
        return kStayed;
    })
                                  : ChildRun{};
    ASSERT_TRUE(managing) << "the stand-in manager did not start";
    EXPECT_TRUE(ExitedWith(run, kMoved)) << "status " << run.status << " (2: never framed, 3: not moved); it said:\n"
                                         << run.errors;
}

// A stand-in for a manager with a full-screen state that frames the shown
// window (with a 20 px title bar) before it names itself on the root, as
// one that starts after the game may. The first request to move the
// window reaches it just after it has laid the window out for full screen
// (it read the window's own full-screen state): it moves the frame as
// asked and only then names itself. From then on it moves the frame where
// each request asks.
struct LateNamingManager {
    static constexpr int kTitle = 20;
    Window client = None;
    Window frame = None;
    bool named = false;

    void SetUp(Display* display) {
        const Window root = DefaultRootWindow(display);
        XWindowAttributes attributes;
        XGetWindowAttributes(display, client, &attributes);
        frame = XCreateSimpleWindow(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                                    static_cast<unsigned>(attributes.height + kTitle), 0, 0, 0);
        XSelectInput(display, frame, SubstructureRedirectMask);
        XReparentWindow(display, client, frame, 0, kTitle);
        XMapWindow(display, frame);
    }


    void OnEvent(Display* display, const XEvent& event) {
        if (event.type == MapRequest) {
            XMapWindow(display, event.xmaprequest.window);
        } else if (event.type == ConfigureRequest && event.xconfigurerequest.window == client) {
            if (!named) {
                XMoveWindow(display, client, 0, 0);  // full screen: no title bar
            }
            XMoveWindow(display, frame, event.xconfigurerequest.x, event.xconfigurerequest.y);
            if (!named) {
                NameManager(display);
                named = true;
            }
        }
    }
};

// The game's full screen, moved by the game for a manager that had framed
// it but not yet named itself, is put back over the display once that
// manager turns out to have a full-screen state of its own.
TEST(FullScreenOnXServer, ManagerFramingBeforeNamingItselfLeavesTheDisplayCovered) {
    const VirtualDisplay xvfb;
    ASSERT_TRUE(xvfb.Failure().empty()) << xvfb.Failure();
    constexpr int kCovered = 1;
    constexpr int kNoManager = 2;
    constexpr int kUncovered = 3;
    const std::string displayName = xvfb.Name();
    const ChildRun run = RunOnDisplay(displayName, [&displayName] {
        if (!platform::UseSdlBackend() || !platform::CurrentBackend().OpenWindow("Vorn", 320, 240, true)) {
            return kNoWindow;
        }
        auto* window = static_cast<SDL_Window*>(platform::CurrentBackend().NativeWindow());
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
            return kNoWindow;
        }
        LateNamingManager stand;
        stand.client = info.info.x11.window;
        const StandInManager manager(
            displayName, [&stand](Display* display) { stand.SetUp(display); },
            [&stand](Display* display, const XEvent& event) { stand.OnEvent(display, event); });
        if (!manager.Running()) {
            return kNoManager;
        }
        const platform::WindowPlacement display{.x = 0, .y = 0, .width = 640, .height = 480};
        NoInput input;
        platform::ShownWindow shown;
        const auto end = std::chrono::steady_clock::now() + 6s;
        while (std::chrono::steady_clock::now() < end) {
            platform::CurrentBackend().WaitForEvents(20);
            platform::CurrentBackend().PumpEvents(input);
            if (platform::WindowManagerOf(window) == platform::WindowManager::FullScreen &&
                platform::ReadShownWindow(window, shown) && shown.area == display) {
                return kCovered;
            }
        }
        return kUncovered;
    });
    EXPECT_TRUE(ExitedWith(run, kCovered)) << "status " << run.status << " (2: no manager, 3: display not covered); "
                                           << "it said:\n" << run.errors;
}

}  // namespace
