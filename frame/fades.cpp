#include "frame/fades.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/input.h"
#include "frame/quit_flag.h"
#include "platform/platform.h"

namespace {

constexpr std::array<uint8_t, 8> kFadeOutTable = {8, 16, 32, 64, 128, 172, 210, 255};
constexpr std::array<uint8_t, 9> kFadeInTable = {255, 210, 172, 128, 64, 32, 16, 8, 0};
constexpr int kFadeTick = 8;
constexpr int kFadeTick2 = 9;
// Alpha of a fade-in that has drawn nothing yet.
constexpr int32_t kNothingDrawn = 12345;

class FadeWork {
public:
    FadeWork()
        : width_(GData.ScreenW), height_(GData.ScreenH),
          pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

    void CopyBackBuffer() {
        if (GData.BackBuffer != nullptr) {
            std::copy_n(GData.BackBuffer, pixels_.size(), pixels_.begin());
        }
    }

    void Veil(uint8_t alpha) {
        zo_Clipper_Alpha_Fill(width_, height_, pixels_.data(), width_ * 2, 0, 0, width_, height_,
                              zo_ARGB(alpha, 0, 0, 0), 0);
    }

    void Overlay(const uint16_t* picture, uint8_t alpha) {
        const int32_t rect[4] = {0, 0, width_, height_};
        zo_Clipper_Alpha_ColorKey_Blt(width_, height_, pixels_.data(), picture, width_ * 2,
                                      width_ * 2, 0, 0, rect, alpha);
    }

    void Present() const { PresentBuffer(pixels_.data(), width_, height_); }

private:
    int32_t width_;
    int32_t height_;
    std::vector<uint16_t> pixels_;
};

// Runs passes until redraw() reports the fade finished. redraw() is called on
// passes whose tick flag is set.
void RunFade(FadeWork& work, int tickIndex, bool showBeforeFirstRedraw,
             const std::function<bool()>& redraw) {
    bool shown = showBeforeFirstRedraw;
    bool finished = false;
    while (!finished) {
        PumpFrameEvents();
        if (QuitFlag != 0) {
            return;  // the program is closing: nobody waits for the picture
        }
        zo_Make_Tick_Data();
        const bool tick = zo_Get_Tick_Data()[tickIndex] != 0;
        if (tick) {
            finished = redraw();
            shown = true;
        }
        if (shown) {
            work.Present();
        }
        zo_Tick_Data_Clear();
        if (!tick) {
            // Waits a fraction of the tick period between passes: the pace
            // comes from the tick flag anyway, the machine gets its time back,
            // and a virtual clock (which only moves when someone waits) needs
            // a handful of passes per tick instead of one per millisecond.
            platform::CurrentBackend().Sleep(std::max<uint32_t>(1, zo_Tick_Period(tickIndex) / 8));
        }
    }
}

void FadeOutBy(int tickIndex) {
    FadeWork work;
    work.CopyBackBuffer();
    size_t next = 0;
    uint8_t alpha = 0;
    RunFade(work, tickIndex, true, [&] {
        work.CopyBackBuffer();
        work.Veil(alpha);
        alpha = kFadeOutTable[next++];
        return alpha == 255;
    });
}

void FadeInBy(int tickIndex, uint8_t step, const uint16_t* picture) {
    FadeWork work;
    int32_t alpha = kNothingDrawn;
    if (picture == nullptr) {
        size_t next = 0;
        RunFade(work, tickIndex, false, [&] {
            work.CopyBackBuffer();
            if (alpha == kNothingDrawn) {
                alpha = 255;
            }
            work.Veil(static_cast<uint8_t>(alpha));
            alpha = kFadeInTable[next++];
            return alpha == 0;
        });
        return;
    }
    // A step of 0 would never reach opacity 0.
    const int32_t fall = std::max<int32_t>(step, 1);
    RunFade(work, tickIndex, false, [&] {
        work.CopyBackBuffer();
        if (alpha == kNothingDrawn) {
            alpha = 255;
        }
        alpha = alpha > fall ? alpha - fall : 0;
        work.Overlay(picture, static_cast<uint8_t>(alpha));
        return alpha == 0;
    });
}

}  // namespace

// Every caller fades out without a picture, so step and picture are unused.
void FadeOut(uint8_t /*step*/, const uint16_t* /*picture*/) { FadeOutBy(kFadeTick); }
void FadeOut2(uint8_t /*step*/, const uint16_t* /*picture*/) { FadeOutBy(kFadeTick2); }
void FadeIn(uint8_t step, const uint16_t* picture) { FadeInBy(kFadeTick, step, picture); }
void FadeIn2(uint8_t step, const uint16_t* picture) { FadeInBy(kFadeTick2, step, picture); }
