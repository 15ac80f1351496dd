/*
 * Runs the blocking screen fades against a backend that records what they do: P for a pump, F for
 * a frame shown and S for a sleep, together with the first pixel of each frame. The fixture
 * supplies a tiny white back buffer through GData and lines up the tick timers, so the number of
 * redraws and the sequence of colours can be predicted. Expected colours are computed with the
 * engine's own blend calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/vx.h"
#include "frame/fades.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame_test_backend.h"

namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kRed = 0xF800;

// Lays black at the given alpha over one pixel, which is what a fade step should show. Using the
// engine's own fill keeps its rounding out of the test.
uint16_t Veiled(uint16_t pixel, uint8_t alpha) {
    uint16_t buffer[1] = {pixel};
    zo_Clipper_Alpha_Fill(1, 1, buffer, 2, 0, 0, 1, 1, zo_ARGB(alpha, 0, 0, 0), 0);
    return buffer[0];
}

// The same for a dissolve: one pixel of the picture blended over the one beneath it.
uint16_t Dissolved(uint16_t under, uint16_t picture, uint8_t alpha) {
    uint16_t buffer[1] = {under};
    const int32_t rect[4] = {0, 0, 1, 1};
    zo_Clipper_Alpha_ColorKey_Blt(1, 1, buffer, &picture, 2, 2, 0, 0, rect, alpha);
    return buffer[0];
}

// Consecutive equal frames collapsed: what the eye sees change.
std::vector<uint16_t> Changes(const std::vector<uint16_t>& frames) {
    std::vector<uint16_t> changes;
    // White, white, red, white becomes white, red, white: a colour that comes back later is kept,
    // since only neighbours are compared.
    for (uint16_t frame : frames) {
        if (changes.empty() || changes.back() != frame) {
            changes.push_back(frame);
        }
    }
    return changes;
}

class FadeTest : public testing::Test {
protected:
    void SetUp() override {
        // A fresh tracing backend with its own clock and an empty record for each test.
        backend = &UseTracingBackend();
        backend->OpenWindow("Vorn", 800, 600, false);
        GData.ScreenW = 4;
        GData.ScreenH = 2;
        // GData borrows the fixture's vector of 4 x 2 = 8 pixels, so the pointer must not outlive
        // the test.
        GData.BackBuffer = back.data();
        GData.Is565 = 1;
        zo_CheckMMX_Bit16(1);
        StartBetweenTicks();
    }

    // Right after every tick fired, so that a fade begins between ticks. (Each
    // test has a fresh clock, so the timers are restarted rather than waited for.)
    void StartBetweenTicks() {
        backend->AdvanceClock(10000);
        // All timers restart now, so the first tick comes a full period later. The record is
        // cleared last, so that it holds nothing but the fade itself.
        zo_Tick_Data_Full();
        zo_Make_Tick_Data();
        zo_Tick_Data_Clear();
        backend->trace.clear();
        backend->firstPixels.clear();
    }
    void TearDown() override {
        QuitFlag = 0;
        // The globals outlive the fixture. Resetting them drops the pointer to the back buffer,
        // and the plain headless backend takes over for the tests that follow.
        GData = GLOBAL_DATA{};
        platform::UseHeadlessBackend();
    }

    // Passes with a redraw: every pass pumps once, and only passes without a
    // redraw sleep.
    int Redraws() const {
        // A pass without a redraw leaves both a P and an S, so the difference counts the passes
        // that did redraw.
        return static_cast<int>(std::count(backend->trace.begin(), backend->trace.end(), 'P') -
                                std::count(backend->trace.begin(), backend->trace.end(), 'S'));
    }

    TracingBackend* backend = nullptr;
    std::vector<uint16_t> back = std::vector<uint16_t>(8, kWhite);
};

TEST_F(FadeTest, FadeOutDrawsEightVeilsAndEndsOnTheDarkestButOne) {
    // Both must draw the same pictures; they differ only in the tick they wait for.
    for (auto fade : {&FadeOut, &FadeOut2}) {
        StartBetweenTicks();
        fade(8, nullptr);
        EXPECT_EQ(Redraws(), 8);
        // The plain white picture comes first, from the passes before the first tick. Eight
        // redraws yield seven new colours, since one of them changes nothing visible and Changes
        // folds it away. The last veil is 210, not 255, so the fade does not end in full black.
        std::vector<uint16_t> expected = {kWhite};
        for (uint8_t alpha : {8, 16, 32, 64, 128, 172, 210}) {
            expected.push_back(Veiled(kWhite, alpha));
        }
        EXPECT_EQ(Changes(backend->firstPixels), expected);
        EXPECT_EQ(backend->trace.front(), 'P');
        EXPECT_EQ(backend->trace[1], 'F') << "the picture is shown from the first pass";
        EXPECT_EQ(back, std::vector<uint16_t>(8, kWhite)) << "the back buffer is left alone";
    }
}

TEST_F(FadeTest, FadeInShowsNothingBeforeItsFirstTickThenNineVeils) {
    FadeIn(8, nullptr);
    EXPECT_EQ(Redraws(), 9);
    const size_t firstFrame = backend->trace.find('F');
    ASSERT_NE(firstFrame, std::string::npos);
    // At least one sleep before the first frame shows that the fade waited for its tick without
    // presenting the still unveiled picture.
    EXPECT_NE(backend->trace.substr(0, firstFrame).find('S'), std::string::npos)
        << "passes before the first tick present nothing";
    std::vector<uint16_t> expected;
    // The veils of the way out in reverse, but starting from full black. Nine redraws give eight
    // different colours.
    for (uint8_t alpha : {255, 210, 172, 128, 64, 32, 16, 8}) {
        expected.push_back(Veiled(kWhite, alpha));
    }
    EXPECT_EQ(Changes(backend->firstPixels), expected);
}

TEST_F(FadeTest, FadeOutAndFadeInArePacedByDifferentTicks) {
    const uint32_t start = platform::GetTickCount();
    FadeOut(8, nullptr);
    const uint32_t byTick8 = platform::GetTickCount() - start;
    StartBetweenTicks();
    const uint32_t start2 = platform::GetTickCount();
    FadeOut2(8, nullptr);
    const uint32_t byTick9 = platform::GetTickCount() - start2;
    // Eight redraws, the first one period after the start.
    EXPECT_NEAR(byTick8, 8 * zo_Tick_Period(8), zo_Tick_Period(8) / 2);
    EXPECT_NEAR(byTick9, 8 * zo_Tick_Period(9), zo_Tick_Period(9) / 2);
}

TEST_F(FadeTest, CrossDissolveDrawsThePictureAtFallingOpacityDownToZero) {
    const std::vector<uint16_t> picture(8, kRed);
    const struct {
        uint8_t step;
        int redraws;
    } cases[] = {{20, 13}, {255, 1}};
    for (const auto& c : cases) {
        backend->trace.clear();
        backend->firstPixels.clear();
        // With all flags pending, the first pass redraws at once instead of sleeping until a tick.
        zo_Tick_Data_Full();
        FadeIn(c.step, picture.data());
        EXPECT_EQ(Redraws(), c.redraws) << "step " << int{c.step};
        EXPECT_EQ(backend->trace.substr(0, 2), "PF") << "a full tick redraws on the first pass";
        EXPECT_EQ(backend->firstPixels.back(), kWhite) << "the last frame is the new picture alone";
    }
    backend->firstPixels.clear();
    zo_Tick_Data_Full();
    FadeIn(20, picture.data());
    std::vector<uint16_t> expected;
    // The counter is an int because 15 - 20 must go below zero to end the loop; as a byte it would
    // wrap to 251.
    for (int alpha = 235; alpha > 0; alpha -= 20) {
        expected.push_back(Dissolved(kWhite, kRed, static_cast<uint8_t>(alpha)));
    }
    expected.push_back(kWhite);
    // Neighbouring opacities may round to the same 565 colour, so the expected list is folded in
    // the same way as the recorded one.
    EXPECT_EQ(Changes(backend->firstPixels), Changes(expected));
}

// The window closed (or the game was asked to end) while a fade runs: every
// kind of fade gives up at its next pass, so closing never waits for one.
TEST_F(FadeTest, CloseRequestEndsAFadeAtItsNextPass) {
    const std::vector<uint16_t> picture(8, kRed);
    const struct {
        const char* name;
        void (*fade)(uint8_t, const uint16_t*);
        const uint16_t* picture;
    } cases[] = {{"FadeOut", &FadeOut, nullptr}, {"FadeIn", &FadeIn, nullptr}, {"dissolve", &FadeIn, picture.data()}};
    for (const auto& c : cases) {
        StartBetweenTicks();
        // The round before left the flag at 0xFF, which would end the next fade before its close
        // request was tested.
        QuitFlag = 0;
        backend->QueueCloseRequest();
        // A dissolve with step 1 would need 255 redraws, so a fade that ignored the request would
        // leave a long trace.
        c.fade(1, c.picture);
        // A lone P means that the pass which pumped the request returned straight away, without
        // showing a frame or sleeping.
        EXPECT_EQ(backend->trace, "P") << c.name;
        EXPECT_EQ(QuitFlag, 0xFF) << c.name;
    }
}

}  // namespace
