/*
 * Checks the backend that stands in for a desktop: input is scripted through queue calls, time is
 * moved by hand, and frames and message boxes are kept for inspection. Queued input reaches a sink
 * when PumpEvents is called, and RecordingSink turns the callbacks into text that the tests
 * compare whole. Most tests build their own backend; those that go through free functions such as
 * GetTickCount and ReportRuntimeError first install a process-wide one with UseHeadlessBackend and
 * reach it through CurrentHeadless.
 */
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "platform/errors.h"
#include "platform/test_dirs.h"

namespace {

// Writes every event as a line, so order and arguments compare as one text.
class RecordingSink : public platform::InputSink {
public:
    std::string log;
    void OnMouseMove(int x, int y) override { Add("move " + std::to_string(x) + "," + std::to_string(y)); }
    void OnMouseDown(platform::MouseButton button) override { Add("down " + Name(button)); }
    void OnMouseUp(platform::MouseButton button) override { Add("up " + Name(button)); }
    void OnKeyDown(uint16_t key, bool alt, bool shift, bool ctrl) override {
        // Modifiers follow the code in the fixed order alt, shift, ctrl and are left out when not
        // held, so key 13 with alt and ctrl logs "key 13 alt ctrl".
        Add("key " + std::to_string(key) + (alt ? " alt" : "") + (shift ? " shift" : "") + (ctrl ? " ctrl" : ""));
    }
    void OnActivate(bool active) override { Add(active ? "active" : "inactive"); }
    void OnCloseRequest() override { Add("close"); }

private:
    void Add(const std::string& line) { log += line + "\n"; }
    static std::string Name(platform::MouseButton button) {
        switch (button) {
        case platform::MouseButton::Left: return "left";
        case platform::MouseButton::Right: return "right";
        case platform::MouseButton::Middle: return "middle";
        }
        return "?";
    }
};

TEST(HeadlessTest, ScriptedInputArrivesInOrderOnTheNextPump) {
    platform::HeadlessBackend backend;
    RecordingSink sink;
    // One click is queued as three events: the move to the point, then left down and left up.
    backend.QueueClick(10, 20);
    backend.QueueMouseDown(platform::MouseButton::Right);
    backend.QueueMouseUp(platform::MouseButton::Middle);
    backend.QueueKey(13, true, false, true);
    backend.QueueActivate(false);
    backend.QueueCloseRequest();
    EXPECT_EQ(sink.log, "");
    backend.PumpEvents(sink);
    EXPECT_EQ(sink.log,
              "move 10,20\ndown left\nup left\ndown right\nup middle\n"
              "key 13 alt ctrl\ninactive\nclose\n");
    sink.log.clear();
    backend.PumpEvents(sink);
    EXPECT_EQ(sink.log, "") << "events are delivered once";
}

TEST(HeadlessTest, EventsQueuedDuringAPumpWaitForTheNext) {
    // Queues a further key from inside the callback, while PumpEvents is still delivering. If a
    // pump also took events added during its run, this sink would keep it going: 27 would bring
    // 28, then 29 and so on.
    struct Requeue : RecordingSink {
        platform::HeadlessBackend* backend = nullptr;
        void OnKeyDown(uint16_t key, bool alt, bool shift, bool ctrl) override {
            RecordingSink::OnKeyDown(key, alt, shift, ctrl);
            backend->QueueKey(static_cast<uint16_t>(key + 1));
        }
    };
    platform::HeadlessBackend backend;
    Requeue sink;
    sink.backend = &backend;
    backend.QueueKey(27);
    backend.PumpEvents(sink);
    EXPECT_EQ(sink.log, "key 27\n");
    backend.PumpEvents(sink);
    EXPECT_EQ(sink.log, "key 27\nkey 28\n");
}

TEST(HeadlessTest, ClockMovesOnlyWhenAdvancedAndWraps) {
    platform::HeadlessBackend backend;
    const uint32_t start = backend.TickCount();
    EXPECT_EQ(backend.TickCount(), start);
    backend.AdvanceClock(250);
    // Sleep moves the scripted clock just as AdvanceClock does: 250 + 10 gives the 260 expected
    // below.
    backend.Sleep(10);
    EXPECT_EQ(backend.TickCount(), start + 260);
    backend.SetClock(0xFFFFFFF0u);
    // 0xFFFFFFF0 + 0x20 is 0x100000010; the 32-bit count keeps the low part, 0x10.
    backend.AdvanceClock(0x20);
    EXPECT_EQ(backend.TickCount(), 0x10u);
}

TEST(HeadlessTest, UseHeadlessBackendInstallsAFreshOne) {
    platform::UseHeadlessBackend();
    platform::CurrentHeadless()->SetClock(5000);
    EXPECT_EQ(platform::GetTickCount(), 5000u);
    // The second call replaces the backend, so the clock set on the first one is gone.
    platform::UseHeadlessBackend();
    EXPECT_NE(platform::GetTickCount(), 5000u);
}

TEST(HeadlessTest, WindowSwitchKeepsPlacementAndReactivates) {
    platform::HeadlessBackend backend;
    platform::WindowPlacement placement;
    EXPECT_FALSE(backend.GetWindowPlacement(placement));
    ASSERT_TRUE(backend.OpenWindow("Vorn", 800, 600, true));
    EXPECT_TRUE(backend.HasWindow());
    EXPECT_TRUE(backend.IsFullScreen());
    backend.SetFullScreen(false, 800, 600);
    EXPECT_FALSE(backend.IsFullScreen());
    backend.SetWindowPlacement({.x = 40, .y = 30, .width = 800, .height = 600});
    ASSERT_TRUE(backend.GetWindowPlacement(placement));
    EXPECT_EQ(placement.x, 40);
    EXPECT_EQ(placement.y, 30);
    RecordingSink sink;
    backend.PumpEvents(sink);
    // The log holds a single activation although the window was opened and then switched; the
    // placement change adds no event.
    EXPECT_EQ(sink.log, "active\n");
    backend.CloseWindow();
    EXPECT_FALSE(backend.HasWindow());
}

TEST(HeadlessTest, PresentKeepsTheLastFrameAndWritesItAsPng) {
    platform::HeadlessBackend backend;
    platform_test::TempDir dir;
    EXPECT_FALSE(backend.WriteLastFramePng(dir / "none.png"));

    const int width = 300;  // rows of 901 bytes: the image needs several stored blocks
    const int height = 80;
    std::vector<uint16_t> frame(static_cast<size_t>(width) * height, 0xF800);
    backend.Present(frame.data(), width, height);
    frame.assign(frame.size(), 0xFFFF);
    backend.Present(frame.data(), width, height);
    EXPECT_EQ(backend.PresentCount(), 2u);
    EXPECT_EQ(backend.LastFrame(), frame);
    EXPECT_EQ(backend.LastFrameWidth(), width);
    EXPECT_EQ(backend.LastFrameHeight(), height);

    ASSERT_TRUE(backend.WriteLastFramePng(dir / "frame.png"));
    std::ifstream file(dir / "frame.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // 33 bytes are the 8-byte signature plus the 25-byte IHDR chunk (length 4, type 4, data 13,
    // checksum 4); stopping here on a shorter file keeps the substr calls below within the text.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // Width and height are big-endian 32-bit numbers: 0x012C is 300 and 0x50 is 80. The explicit
    // length 8 is needed because the text contains zero bytes.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x01\x2C\0\0\0\x50", 8));
    EXPECT_EQ(png.substr(24, 2), std::string("\x08\x02", 2));  // 8-bit RGB
    // Uncompressed: every pixel's three bytes are in the file.
    EXPECT_GT(png.size(), static_cast<size_t>(width) * height * 3);
    // The closing chunk is 12 bytes, length, type and checksum with no data, so its type starts 8
    // bytes before the end.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

TEST(HeadlessTest, ErrorsAreReportedInTheStandardBox) {
    platform::UseHeadlessBackend();
    platform::ReportRuntimeError(platform::InOutError("File not found", "data\\dat\\x.dat"));
    platform::ReportRuntimeError(platform::ConvertError("\"\xA4\xA4\" is not a number from -2147483648 to 2147483647"));
    const auto& boxes = platform::CurrentHeadless()->MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], std::make_pair(std::string("Error"), std::string("File not found\ndata\\dat\\x.dat")))
        << "the box names the file";
    EXPECT_EQ(boxes[1].second, "\"\xE4\xB8\xAD\" is not a number from -2147483648 to 2147483647") << "Big5 shown as UTF-8";
}

}  // namespace
