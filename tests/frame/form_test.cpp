#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/vx.h"
#include "frame/form.h"
#include "frame/game_hooks.h"
#include "frame/global_data.h"
#include "frame/input.h"
#include "frame/quit_flag.h"
#include "frame/text.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "support/read_all.h"

namespace {

using namespace std::chrono_literals;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

class FormTest : public testing::Test {
protected:
    void SetUp() override {
        platform::UseHeadlessBackend();
        headless = platform::CurrentHeadless();
        ASSERT_NE(headless, nullptr);
        configDir = std::filesystem::temp_directory_path() /
                     ("vorn_form_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(configDir);
        std::filesystem::create_directories(configDir);
        ::setenv("VORN_CONFIG_DIR", configDir.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("VORN_CONFIG_DIR");
        std::filesystem::remove_all(configDir);
        MakeGameController = nullptr;
        QuitFlag = 0;
        AppActive = 0xFF;
        GData = GLOBAL_DATA{};
    }

    platform::HeadlessBackend* headless = nullptr;
    std::filesystem::path configDir;
};

TEST_F(FormTest, WithoutAGameEveryFramePresentsAndThePathFileIsRewritten) {
    std::ofstream(configDir / platform::kPathFileName) << "stale line one\nstale line two\n";
    VornRunOptions options;
    options.frameLimit = 5;
    EXPECT_EQ(RunVorn(options), 0);
    EXPECT_EQ(headless->PresentCount(), 5u);
    EXPECT_EQ(headless->LastFrameWidth(), 800);
    EXPECT_EQ(headless->LastFrameHeight(), 600);
    EXPECT_EQ(ReadFile(configDir / platform::kPathFileName),
              "path=" + std::filesystem::current_path().string() + "\r\n");
    EXPECT_FALSE(headless->HasWindow()) << "shut down";
    EXPECT_EQ(GData.BackBuffer, nullptr);
    EXPECT_TRUE(headless->MessageBoxes().empty());
}

// Counts its frames and quits in its third.
class FakeGame : public GameController {
public:
    static inline int made = 0;
    static inline int frames = 0;
    static inline bool sawFonts = false;
    static std::unique_ptr<GameController> Make() {
        ++made;
        sawFonts = TextObj != nullptr && GData.FontUI1212 != nullptr && GData.BackBuffer != nullptr;
        return std::make_unique<FakeGame>();
    }
    void RunFrame() override {
        if (++frames == 3) {
            QuitFlag = 0xFF;
        }
    }
};

TEST_F(FormTest, GameRunsOnlyWhileActiveAndQuitEndsThePump) {
    FakeGame::made = 0;
    FakeGame::frames = 0;
    MakeGameController = &FakeGame::Make;
    int passes = 0;
    VornRunOptions options;
    options.frameLimit = 100;
    options.afterFrame = [&] {
        ++passes;
        if (passes == 1) {
            headless->QueueActivate(false);
        } else if (passes == 3) {
            headless->QueueActivate(true);
        }
    };
    EXPECT_EQ(RunVorn(options), 0);
    EXPECT_EQ(FakeGame::made, 1);
    EXPECT_TRUE(FakeGame::sawFonts) << "the game is made last, after text and buffers";
    EXPECT_EQ(FakeGame::frames, 3);
    // Passes 1, 4 and 5 ran the game; the fifth set the quit flag and ended
    // the pump before its afterFrame.
    EXPECT_EQ(passes, 4);
    EXPECT_FALSE(headless->HasWindow());
}

// A game whose frames take a given time of the clock (as a presentation that
// waits for the display does) and that counts the frames that saw the
// count-down flag.
class TimedGame : public GameController {
public:
    static inline platform::HeadlessBackend* backend = nullptr;
    static inline uint32_t frameCostMs = 0;
    static inline int frames = 0;
    static inline int countdownTicks = 0;
    static std::unique_ptr<GameController> Make() { return std::make_unique<TimedGame>(); }
    void RunFrame() override {
        ++frames;
        countdownTicks += zo_Get_Tick_Data()[8] != 0 ? 1 : 0;
        backend->AdvanceClock(frameCostMs);
    }
};

// The pump gives the machine its time back between passes, at no cost to
// the tick flags' cadence: 100 passes on the virtual clock.
TEST_F(FormTest, PassesWaitForTheNextFrameOrTickEvent) {
    struct Case {
        const char* what;
        bool active;
        uint32_t frameCostMs;
        uint32_t passMs;  // what each pass takes in all
    };
    const Case cases[] = {
        {"a quick frame waits for the next sixtieth of a second", true, 0, 16},
        {"a frame that waited for the display waits no more", true, 20, 20},
        {"inactive, each pass waits for the next tick event", false, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::UseHeadlessBackend();
        headless = platform::CurrentHeadless();
        TimedGame::backend = headless;
        TimedGame::frameCostMs = c.frameCostMs;
        TimedGame::frames = 0;
        TimedGame::countdownTicks = 0;
        MakeGameController = &TimedGame::Make;
        AppActive = 0xFF;
        if (!c.active) {
            headless->QueueActivate(false);
        }
        zo_Tick_Data_Full();  // timers start afresh on this clock
        const uint32_t start = headless->TickCount();
        VornRunOptions options;
        options.frameLimit = 100;
        EXPECT_EQ(RunVorn(options), 0);
        const uint32_t elapsed = headless->TickCount() - start;
        EXPECT_EQ(elapsed, 100 * c.passMs);
        // Inactive from the start, the game draws its first frame only.
        EXPECT_EQ(TimedGame::frames, c.active ? 100 : 1);
        if (c.active) {
            EXPECT_NEAR(TimedGame::countdownTicks, elapsed / zo_Tick_Period(8), 1) << "flag 8 keeps its pace";
        }
    }
}

TEST_F(FormTest, InputEndsTheWaitOfAnInactivePump) {
    MakeGameController = &TimedGame::Make;
    TimedGame::backend = headless;
    TimedGame::frameCostMs = 0;
    TimedGame::frames = 0;
    headless->QueueActivate(false);
    zo_Tick_Data_Full();
    int passes = 0;
    uint32_t queuedAt = 0;
    uint32_t activeFrameAt = 0;
    VornRunOptions options;
    options.frameLimit = 30;
    options.afterFrame = [&] {
        if (++passes == 10) {
            headless->QueueActivate(true);
            queuedAt = headless->TickCount();
        }
        if (TimedGame::frames == 2 && activeFrameAt == 0) {
            activeFrameAt = headless->TickCount();
        }
    };
    EXPECT_EQ(RunVorn(options), 0);
    EXPECT_GT(queuedAt, 0u);
    EXPECT_EQ(activeFrameAt, queuedAt) << "the next pass came at once and ran a frame";
    EXPECT_EQ(TimedGame::frames, 1 + 20) << "the first pass drew, the next nine waited";
}

TEST_F(FormTest, MissingFontReportsTheErrorAndRunsOnWithoutAGame) {
    FakeGame::made = 0;
    MakeGameController = &FakeGame::Make;
    const std::filesystem::path built = std::filesystem::current_path();
    std::filesystem::current_path(configDir);  // no data\font here
    VornRunOptions options;
    options.frameLimit = 3;
    const int exitCode = RunVorn(options);
    std::filesystem::current_path(built);
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(headless->MessageBoxes().size(), 1u);
    EXPECT_EQ(headless->MessageBoxes()[0].second, "File not found\n" + (configDir / "data/font/CQ2424.Fnt").string())
        << "the box names the missing file by its full path";
    EXPECT_EQ(FakeGame::made, 0) << "start-up stopped at the fonts";
    EXPECT_EQ(headless->PresentCount(), 3u) << "the window keeps showing frames until closed";
}

// A path file that is a link (to a file of the player's, say) is replaced by
// a file of its own; what the link pointed to stays as it was.
TEST_F(FormTest, PathFileReplacesALinkAndLeavesItsTargetAlone) {
    const std::filesystem::path target = configDir / "notes.txt";
    std::ofstream(target) << "the player's own notes\n";
    std::filesystem::create_symlink(target, configDir / platform::kPathFileName);
    VornRunOptions options;
    options.frameLimit = 1;
    EXPECT_EQ(RunVorn(options), 0);
    EXPECT_EQ(ReadFile(target), "the player's own notes\n");
    EXPECT_FALSE(std::filesystem::is_symlink(configDir / platform::kPathFileName));
    EXPECT_EQ(ReadFile(configDir / platform::kPathFileName), "path=" + std::filesystem::current_path().string() + "\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(configDir), {}), 2) << "no temporary file left";
}

TEST_F(FormTest, UnwritablePathFileStopsBeforeAnyWindowAndSaysWhy) {
    const std::filesystem::path blocker = configDir / "not_a_directory";
    std::ofstream(blocker) << "x";
    ::setenv("VORN_CONFIG_DIR", blocker.c_str(), 1);
    VornRunOptions options;
    options.frameLimit = 3;
    EXPECT_EQ(RunVorn(options), 1);
    ASSERT_EQ(headless->MessageBoxes().size(), 1u);
    EXPECT_EQ(headless->MessageBoxes()[0].second, "Cannot create directory: Not a directory\n" + blocker.string())
        << "a plain file stands where the folder should be";
    EXPECT_EQ(headless->PresentCount(), 0u);
    EXPECT_FALSE(headless->HasWindow());
}

// Writes one line to a file of /proc; false when it cannot.
bool WriteProcFile(const char* file, const std::string& line) {
    std::ofstream out(file);
    out << line;
    out.close();
    return static_cast<bool>(out);
}

// Gives the calling (single-threaded) process a mount namespace of its own
// in which it may mount: directly as root, otherwise inside a user namespace
// that maps the user to itself.
bool OwnMountNamespace() {
    if (::unshare(CLONE_NEWNS) == 0) {
        return true;
    }
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteProcFile("/proc/self/setgroups", "deny") &&
           WriteProcFile("/proc/self/uid_map", uid + " " + uid + " 1") &&
           WriteProcFile("/proc/self/gid_map", gid + " " + gid + " 1");
}

// The game's start on a config folder that is a file system of its own, in
// a child process with a mount namespace of its own. The text of the error
// box; "skip" where the system allows no such mount.
std::string PathFileBoxOnFileSystem(const std::filesystem::path& folder, unsigned long flags, const char* options) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return "skip";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string said = "skip";
        if (OwnMountNamespace() && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("tmpfs", folder.c_str(), "tmpfs", flags, options) == 0) {
            ::setenv("VORN_CONFIG_DIR", folder.c_str(), 1);
            platform::UseHeadlessBackend();
            VornRunOptions run;
            run.frameLimit = 1;
            RunVorn(run);
            const auto& boxes = platform::CurrentHeadless()->MessageBoxes();
            said = boxes.empty() ? "no box" : boxes[0].second;
        }
        static_cast<void>(::write(pipeEnds[1], said.data(), said.size()));
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    const std::string said = test_support::ReadAll(pipeEnds[0], 30s);
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return said;
}

TEST_F(FormTest, APathFileThatCannotBeWrittenSaysWhy) {
    const std::string pathFile = (configDir / platform::kPathFileName).string();
    const struct {
        const char* what;
        unsigned long flags;
        const char* options;
        std::string box;
    } cases[] = {
        {"no space left", 0, "nr_inodes=1", "Cannot write file: No space left on device\n" + pathFile},
        {"a read-only file system", MS_RDONLY, "", "Cannot write file: Read-only file system\n" + pathFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string said = PathFileBoxOnFileSystem(configDir, c.flags, c.options);
        if (said == "skip") {
            GTEST_SKIP() << "no mount namespace here for " << c.what;
        }
        EXPECT_EQ(said, c.box);
    }
}

}  // namespace
