/*
 * Plays small generated movies through zo_DShow_Play_Movie_Not_Scale and checks what reaches the
 * screen, how long it takes and when it stops. The fixture installs a recording backend whose
 * clock moves only when the player sleeps or presents, so timing is exact and no test really
 * waits. It also registers an event pump that counts its calls and can announce that the program
 * is closing. Backend, screen size and pump are global state, which TearDown puts back for the
 * tests that follow.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/movie_format.h"
#include "engine/vx.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

// Keeps what was presented and runs a virtual clock that Sleep moves on;
// a presentation may be made to take time, like a slow machine.
class RecordingBackend : public platform::Backend {
public:
    uint32_t clock = 1000;
    uint32_t presentCostMs = 0;
    int presents = 0;
    int lastWidth = 0;
    int lastHeight = 0;
    std::vector<uint16_t> lastFrame;

    bool OpenWindow(const std::string&, int, int, bool) override { return true; }
    void CloseWindow() override {}
    bool HasWindow() const override { return false; }
    bool IsFullScreen() const override { return false; }
    void SetFullScreen(bool, int, int) override {}
    bool GetWindowPlacement(platform::WindowPlacement&) const override { return false; }
    void SetWindowPlacement(const platform::WindowPlacement&) override {}
    platform::DisplayMode GetDisplayMode() const override { return {}; }
    void* NativeWindow() const override { return nullptr; }
    void PumpEvents(platform::InputSink&) override {}
    void Present(const uint16_t* pixels, int width, int height) override {
        ++presents;
        lastWidth = width;
        lastHeight = height;
        // The pixels are copied because the caller's buffer may change after the call. Rows are
        // taken to lie back to back, without padding.
        lastFrame.assign(pixels, pixels + static_cast<size_t>(width) * height);
        // The cost is added after recording, so the player sees the delay the next time it reads
        // the clock.
        clock += presentCostMs;
    }
    uint32_t TickCount() override { return clock; }
    void Sleep(uint32_t milliseconds) override { clock += milliseconds; }
    void ShowMessageBox(const std::string&, const std::string&) override {}
};

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

class MoviePlayTest : public testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingBackend>();
        // The plain pointer is kept because ownership moves to the platform on the next line. It
        // is usable only until TearDown installs another backend.
        backend_ = backend.get();
        platform::SetBackend(std::move(backend));
        zo_DShow_Init(kScreenW, kScreenH, nullptr, nullptr);
        zo_Set_Event_Pump(
            [](void* context) {
                MoviePlayTest& test = *static_cast<MoviePlayTest*>(context);
                // With closingAtPump_ at 4 the first three calls return true and the fourth false.
                // The default is far beyond what these movies reach.
                return ++test.pumps_ < test.closingAtPump_;
            },
            this);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // The pump holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        zo_Set_Event_Pump(nullptr, nullptr);
        // One test shrinks the screen to 4 by 2; this brings back 800 by 600.
        zo_DShow_Init(kScreenW, kScreenH, nullptr, nullptr);
        fs::remove_all(folder_);
        platform::UseHeadlessBackend();
    }

    // Writes a movie whose frame i is filled with colour i + 1 and returns
    // its path as the game would write it.
    std::string WriteMovie(uint16_t width, uint16_t height, uint32_t frames, uint16_t frameMs) {
        std::vector<std::vector<uint16_t>> pictures;
        for (uint32_t i = 0; i < frames; ++i) {
            pictures.emplace_back(static_cast<size_t>(width) * height, static_cast<uint16_t>(i + 1));
        }
        return WriteFile(vxfmt::WriteMovie({width, height, frameMs, frames}, pictures, {}));
    }
    std::string WriteFile(const std::vector<uint8_t>& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before its path is used.
        std::ofstream(folder_ + "/test.mov", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The returned path has a backslash and capitals although the file has neither, so playing
        // it also proves that such paths are resolved.
        return folder_ + "\\TEST.MOV";
    }
    // Works only after a presentation; before one the stored frame is empty and the index is
    // unchecked.
    uint16_t Pixel(int x, int y) const { return backend_->lastFrame[static_cast<size_t>(y) * backend_->lastWidth + x]; }

    // One folder per test process: ctest runs the tests of this suite side by side.
    const std::string folder_ = "movie_play_test" + std::to_string(getpid());
    RecordingBackend* backend_ = nullptr;
    int pumps_ = 0;
    // The pump that says the program is closing.
    int closingAtPump_ = 1'000'000;
};

TEST_F(MoviePlayTest, PlaysEveryFrameCentredOnBlackAndReturnsAtTheEnd) {
    const std::string path = WriteMovie(100, 50, 12, 40);
    const uint32_t start = backend_->clock;
    zo_DShow_Play_Movie_Not_Scale(path.c_str());

    EXPECT_EQ(backend_->presents, 12);
    EXPECT_GE(pumps_, 12);
    // 480 ms in all: the last frame too stays up for its full time before the call returns.
    EXPECT_GE(backend_->clock - start, 12u * 40);
    ASSERT_EQ(backend_->lastWidth, kScreenW);
    ASSERT_EQ(backend_->lastHeight, kScreenH);
    // The 100x50 picture occupies x 350..449, y 275..324.
    EXPECT_EQ(Pixel(350, 275), 12);
    EXPECT_EQ(Pixel(449, 324), 12);
    EXPECT_EQ(Pixel(349, 275), 0);
    EXPECT_EQ(Pixel(450, 324), 0);
    EXPECT_EQ(Pixel(400, 274), 0);
    EXPECT_EQ(Pixel(400, 325), 0);
}

TEST_F(MoviePlayTest, MissingOrDamagedMovieReturnsAtOnce) {
    const uint32_t start = backend_->clock;
    zo_DShow_Play_Movie_Not_Scale("data\\movie\\NoSuchMovie.mov");
    zo_DShow_Play_Movie_Not_Scale(nullptr);
    // Eight bytes with a plausible start, cut off inside the header.
    zo_DShow_Play_Movie_Not_Scale(WriteFile({'V', 'M', 'O', 'V', 1, 0, 9, 9}).c_str());
    EXPECT_EQ(backend_->presents, 0);
    EXPECT_EQ(pumps_, 0);
    EXPECT_EQ(backend_->clock, start);
}

TEST_F(MoviePlayTest, PictureLargerThanTheScreenLosesItsEdges) {
    zo_DShow_Init(4, 2, nullptr, nullptr);
    std::vector<uint16_t> picture(6 * 4);
    // Each pixel holds its own index, so the result shows directly which part was cut out. One
    // column and one row are lost on each side, and the first visible pixel is 1·6 + 1 = 7.
    for (size_t i = 0; i < picture.size(); ++i) {
        picture[i] = static_cast<uint16_t>(i);
    }
    zo_DShow_Play_Movie_Not_Scale(WriteFile(vxfmt::WriteMovie({6, 4, 40, 1}, {picture}, {})).c_str());
    ASSERT_EQ(backend_->lastWidth, 4);
    // Rows 1..2 and columns 1..4 of the 6x4 picture.
    const std::vector<uint16_t> expected = {7, 8, 9, 10, 13, 14, 15, 16};
    EXPECT_EQ(backend_->lastFrame, expected);
}

TEST_F(MoviePlayTest, SlowScreenDropsFramesButShowsTheLast) {
    // A presentation costs 100 ms but a frame lasts only 40, so the player falls behind and has to
    // skip frames.
    backend_->presentCostMs = 100;
    const std::string path = WriteMovie(8, 8, 20, 40);
    zo_DShow_Play_Movie_Not_Scale(path.c_str());
    EXPECT_LT(backend_->presents, 20);
    // The 8 by 8 picture covers x 396 to 403 and y 296 to 303, so (400, 300) lies inside it.
    EXPECT_EQ(backend_->lastFrame[static_cast<size_t>(300) * kScreenW + 400], 20);
    // The pump still runs at least once for each of the 20 frames, dropped ones included, so
    // events are handled even when drawing lags.
    EXPECT_GE(pumps_, 20);
}

TEST_F(MoviePlayTest, StopsWhereItIsOnceTheProgramIsClosing) {
    closingAtPump_ = 4;
    const std::string path = WriteMovie(8, 8, 50, 40);
    const uint32_t start = backend_->clock;
    zo_DShow_Play_Movie_Not_Scale(path.c_str());
    EXPECT_EQ(pumps_, 4);
    // The fourth pump ends playback before a fourth picture is shown, so frame 3 stays on screen
    // and no more than three frame times pass.
    EXPECT_EQ(backend_->presents, 3);
    EXPECT_EQ(backend_->lastFrame[static_cast<size_t>(300) * kScreenW + 400], 3);
    EXPECT_LE(backend_->clock - start, 3u * 40);
}

// Runs without the fixture, on the real opening movie found relative to the working directory. Its
// exact length isn't assumed, only lower bounds of more than 10 pictures and 2 seconds on the
// backend's own clock.
TEST(OpeningMovie, PlaysToItsEndOnTheHeadlessBackend) {
    platform::UseHeadlessBackend();
    platform::HeadlessBackend* headless = platform::CurrentHeadless();
    ASSERT_NE(headless, nullptr);
    const uint32_t start = headless->TickCount();
    zo_DShow_Play_Movie_Not_Scale("data\\movie\\opening.mov");
    EXPECT_GT(headless->PresentCount(), 10u);
    EXPECT_EQ(headless->LastFrameWidth(), kScreenW);
    EXPECT_GE(headless->TickCount() - start, 2000u);
}

}  // namespace
