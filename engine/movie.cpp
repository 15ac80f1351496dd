// Movie playback: a blocking loop of its own that shows each frame unscaled in
// the middle of a black screen, straight through the backend (the game's back
// buffer keeps its picture for the scene that follows), and keeps the
// window's events flowing through the game's pump.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "engine/movie_format.h"
#include "engine/vx.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

constexpr int32_t kMaxScreenSide = 4096;

struct MoviePlayer {
    int32_t screenWidth = 800;
    int32_t screenHeight = 600;
    zo_PumpFn pump = nullptr;
    void* pumpContext = nullptr;
};

MoviePlayer& Player() {
    static MoviePlayer player;
    return player;
}

// A missing or malformed movie is reported once on stderr and not played.
bool LoadMovie(const char* path, vxfmt::Movie& movie) {
    if (path == nullptr || !platform::FileExists(path)) {
        return false;
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = platform::ReadWholeFile(path);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "movie: %s\n", error.what());
        return false;
    }
    std::string reason;
    if (!vxfmt::ReadMovie(std::move(bytes), movie, &reason)) {
        std::fprintf(stderr, "movie: %s: %s\n", path, reason.c_str());
        return false;
    }
    return true;
}

// Copies a frame into the middle of the screen; a frame larger than the
// screen loses its edges rather than being scaled.
void PlaceCentred(const std::vector<uint16_t>& frame, int32_t frameWidth, int32_t frameHeight,
                  std::vector<uint16_t>& screen, int32_t screenWidth, int32_t screenHeight) {
    const int32_t left = (screenWidth - frameWidth) / 2;
    const int32_t top = (screenHeight - frameHeight) / 2;
    const int32_t srcX = std::max(0, -left);
    const int32_t srcY = std::max(0, -top);
    const int32_t width = std::min(frameWidth - srcX, screenWidth - std::max(0, left));
    const int32_t height = std::min(frameHeight - srcY, screenHeight - std::max(0, top));
    for (int32_t row = 0; row < height; ++row) {
        const auto from = frame.begin() + static_cast<std::ptrdiff_t>(srcY + row) * frameWidth + srcX;
        const auto to =
            screen.begin() + static_cast<std::ptrdiff_t>(std::max(0, top) + row) * screenWidth + std::max(0, left);
        std::copy_n(from, width, to);
    }
}

// False once the program is closing.
bool PumpEvents() {
    const MoviePlayer& player = Player();
    return player.pump == nullptr || player.pump(player.pumpContext);
}

// Waits until `elapsedMs` have passed since `start` on the game's clock.
void WaitUntil(uint32_t start, uint64_t elapsedMs) {
    for (;;) {
        const uint32_t now = platform::GetTickCount() - start;
        if (now >= elapsedMs) {
            return;
        }
        platform::CurrentBackend().Sleep(static_cast<uint32_t>(elapsedMs - now));
    }
}

}  // namespace

void zo_Set_Event_Pump(zo_PumpFn pump, void* context) {
    Player().pump = pump;
    Player().pumpContext = context;
}

int32_t zo_DShow_Init(int32_t width, int32_t height, void* /*device*/, void* /*surface*/) {
    if (width > 0 && width <= kMaxScreenSide && height > 0 && height <= kMaxScreenSide) {
        Player().screenWidth = width;
        Player().screenHeight = height;
    }
    return 1;
}

void zo_DShow_Play_Movie_Not_Scale(const char* path) {
    vxfmt::Movie movie;
    if (!LoadMovie(path, movie)) {
        return;
    }
    const vxfmt::MovieHeader& header = movie.Header();
    const MoviePlayer& player = Player();
    std::vector<uint16_t> frame;
    std::vector<uint16_t> screen(static_cast<size_t>(player.screenWidth) * player.screenHeight, 0);
    platform::Backend& backend = platform::CurrentBackend();

    if (!movie.Soundtrack().empty()) {
        platform::CurrentAudio().PlaySoundtrack(movie.Soundtrack());
    }
    const uint32_t start = platform::GetTickCount();
    for (uint32_t i = 0; i < header.frameCount; ++i) {
        if (!PumpEvents()) {
            break;
        }
        movie.DecodeFrame(i, frame);
        const uint64_t frameEnds = static_cast<uint64_t>(i + 1) * header.frameMs;
        // A machine that falls behind drops frames to stay with the sound,
        // but the last frame is always shown.
        const bool late = platform::GetTickCount() - start >= frameEnds;
        if (!late || i + 1 == header.frameCount) {
            PlaceCentred(frame, header.width, header.height, screen, player.screenWidth, player.screenHeight);
            backend.Present(screen.data(), player.screenWidth, player.screenHeight);
        }
        WaitUntil(start, frameEnds);
    }
    platform::CurrentAudio().StopSoundtrack();
}

void zo_DShow_Free() {}
