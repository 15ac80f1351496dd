/*
 * Checks that a movie survives WriteMovie and ReadMovie unchanged, that repeated frames take
 * little room, and that cut or damaged files are refused. SampleMovie joins a few small frames and
 * a minimal soundtrack into one valid file, which the damage tests then shorten or overwrite at
 * fixed offsets. Frames are decoded in order into one shared buffer, because a frame may keep
 * pixels of the frame before it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/movie_format.h"

namespace {

using vxfmt::MovieHeader;

constexpr uint16_t kW = 24;
constexpr uint16_t kH = 10;

// Frames that exercise every kind of run: noise (copies), a flat picture
// (fills), a repeat of the frame before (keeps) and a small change.
std::vector<std::vector<uint16_t>> SampleFrames() {
    std::vector<uint16_t> noise(kW * kH);
    // A fixed seed makes the noise the same on each run. The unsigned arithmetic wraps by
    // definition, and the upper half of the state is used as the pixel.
    uint32_t state = 12345;
    for (uint16_t& pixel : noise) {
        state = state * 1103515245u + 12345u;
        pixel = static_cast<uint16_t>(state >> 16);
    }
    std::vector<uint16_t> flat(kW * kH, 0x07E0);
    std::vector<uint16_t> changed = flat;
    // Two neighbouring pixels in row 3 differ from the frame before, so the changed stretch has
    // unchanged pixels on both sides.
    changed[kW * 3 + 5] = 0xF800;
    changed[kW * 3 + 6] = 0x001F;
    return {noise, flat, flat, changed};
}

// Just the tags of a WAV header; sizes and format fields stay zero, and the reader must accept
// that.
std::vector<uint8_t> SampleSoundtrack() {
    std::vector<uint8_t> wav(44, 0);
    std::memcpy(wav.data(), "RIFF", 4);
    std::memcpy(wav.data() + 8, "WAVEfmt ", 8);
    return wav;
}

std::vector<uint8_t> SampleMovie() {
    const auto frames = SampleFrames();
    return vxfmt::WriteMovie(MovieHeader{kW, kH, 40, static_cast<uint32_t>(frames.size())}, frames,
                             SampleSoundtrack());
}

TEST(MovieFormat, FramesAndSoundtrackComeBackAsWritten) {
    const auto frames = SampleFrames();
    vxfmt::Movie movie;
    std::string error;
    ASSERT_TRUE(vxfmt::ReadMovie(SampleMovie(), movie, &error)) << error;
    EXPECT_EQ(movie.Header().width, kW);
    EXPECT_EQ(movie.Header().height, kH);
    EXPECT_EQ(movie.Header().frameMs, 40);
    ASSERT_EQ(movie.Header().frameCount, frames.size());
    const std::vector<uint8_t> soundtrack = SampleSoundtrack();
    EXPECT_TRUE(std::equal(soundtrack.begin(), soundtrack.end(), movie.Soundtrack().begin(),
                           movie.Soundtrack().end()));
    // This buffer carries over from one call to the next, so the loop has to start at frame 0 and
    // skip none.
    std::vector<uint16_t> pixels;
    for (uint32_t i = 0; i < frames.size(); ++i) {
        movie.DecodeFrame(i, pixels);
        EXPECT_EQ(pixels, frames[i]) << "frame " << i;
    }
}

TEST(MovieFormat, RepeatedFramesCodeSmall) {
    const std::vector<std::vector<uint16_t>> still(50, std::vector<uint16_t>(kW * kH, 0x1234));
    const auto bytes = vxfmt::WriteMovie(MovieHeader{kW, kH, 40, 50}, still, {});
    // Raw, the 50 frames would take 50·240·2 = 24000 bytes. The limit is 420: the 20-byte header
    // and 8 bytes a frame, 4 of which are the frame's size field.
    EXPECT_LT(bytes.size(), 20u + 50 * 8);
}

TEST(MovieFormat, EveryTruncationIsRejected) {
    const std::vector<uint8_t> whole = SampleMovie();
    for (size_t size = 0; size < whole.size(); ++size) {
        vxfmt::Movie movie;
        EXPECT_FALSE(vxfmt::ReadMovie({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)}, movie))
            << "cut at " << size;
    }
}

TEST(MovieFormat, DamagedFilesAreRejectedWhole) {
    const std::vector<uint8_t> good = SampleMovie();
    // Header 20, soundtrack 44 and the first frame's size field 4 put the first run at byte 68.
    const size_t firstRun = 20 + SampleSoundtrack().size() + 4;
    struct Damage {
        const char* what;
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    // Values are low byte first: {0x01, 0x08} is a width of 2049, and {0xFF, 0x3F} is a run of
    // 16383 pixels in a frame of 240. Five frames are claimed where four are stored.
    const Damage damages[] = {
        {"magic", 0, {'X'}},
        {"version", 4, {2, 0}},
        {"zero width", 6, {0, 0}},
        {"width over the limit", 6, {0x01, 0x08}},
        {"zero height", 8, {0, 0}},
        {"zero frame time", 10, {0, 0}},
        {"zero frames", 12, {0, 0, 0, 0}},
        {"more frames than present", 12, {5, 0, 0, 0}},
        {"soundtrack past the end", 16, {0xFF, 0xFF, 0, 0}},
        {"soundtrack no WAV", 20, {'J', 'U', 'N', 'K'}},
        {"unknown run", firstRun + 1, {0xC0}},
        {"run longer than the frame", firstRun, {0xFF, 0x3F}},
        {"frame size past the end", firstRun - 4, {0xFF, 0xFF, 0xFF, 0x00}},
    };
    for (const Damage& damage : damages) {
        std::vector<uint8_t> bytes = good;
        // Overwrites without changing the length, so the damaged field alone is to blame for the
        // refusal.
        std::copy(damage.bytes.begin(), damage.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(damage.offset));
        vxfmt::Movie movie;
        EXPECT_FALSE(vxfmt::ReadMovie(bytes, movie)) << damage.what;
    }
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    vxfmt::Movie movie;
    EXPECT_FALSE(vxfmt::ReadMovie(longer, movie)) << "a byte after the last frame";
}

}  // namespace
