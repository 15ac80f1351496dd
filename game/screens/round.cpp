/*
 * Plays a banner over a frozen picture: fade in, hold, fade out, then it removes itself. Each Run
 * redraws from the frozen picture, darkens it, draws the banner and only then advances the timing,
 * so a change of Alpha shows on the next frame. Phase, Alpha and Hold carry the state between
 * frames.
 */
#include "game/screens/round.h"

#include <cstdio>
#include <memory>

#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "game/screens/frozen_picture.h"
#include "game/screens/screen_pictures.h"
#include "game/vorn_main.h"

T_Round* Round = nullptr;

namespace {

constexpr int kHoldTick = 8;
constexpr int kFadeTick = 6;
constexpr uint8_t kHoldPeriods = 6;
constexpr int16_t kOpaque = 255;
// The darkening starts only once the banner is this opaque, so it peaks
// at 155 when the banner is solid.
constexpr int16_t kDarkeningDelay = 100;
constexpr int32_t kBannerX = 0;
constexpr int32_t kBannerY = 200;
constexpr int32_t kBlendByColourAlpha = 3;

}  // namespace

T_Round::T_Round() {
    LoadPackageUnlessKnown("ROUND01.jpg", R"(data\Ani\Round.Ani)");
    for (int k = 0; k < kRounds; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "ROUND%02d.jpg", k + 1);
        Banners[k] = ScreenPicture(name);
    }
    FreezeScreen();
}

T_Round::~T_Round() { Round = nullptr; }

void T_Round::Run() {
    if (QuitFlag != 0) {
        return;
    }
    ThawScreen();
    // Alpha 180 gives darkness 80; up to 100 it stays 0, which keeps a negative value out of the
    // cast to a byte.
    const int16_t darkness = Alpha > kDarkeningDelay ? static_cast<int16_t>(Alpha - kDarkeningDelay) : 0;
    VeilScreen(zo_ARGB(static_cast<uint8_t>(darkness), 0, 0, 0));
    if (RoundNo >= 1 && RoundNo <= kRounds) {
        GameMain->DrawPic(Banners[RoundNo - 1], kBannerX, kBannerY, kBlendByColourAlpha,
                          static_cast<int32_t>(zo_ARGB(static_cast<uint8_t>(Alpha), 0, 0, 0)));
    }
    const uint8_t* ticks = zo_Get_Tick_Data();
    if (ticks[kHoldTick] != 0 && Hold > 0) {
        --Hold;
    }
    // When Hold reaches 0 on a frame that also has the fade tick, the fade-out starts in that same
    // frame.
    if (Hold != 0 || ticks[kFadeTick] == 0) {
        return;
    }
    if (Phase == 1) {
        // With Step 35 the eighth tick gives 280, cut to 255. The signed 16-bit type leaves room
        // to pass either end before the cut. A Step of 0 would leave the banner up until
        // CloseRound is called.
        Alpha = static_cast<int16_t>(Alpha + Step);
        if (Alpha > kOpaque) {
            Alpha = kOpaque;
            Hold = kHoldPeriods;
            Phase = 0;
        }
    } else {
        Alpha = static_cast<int16_t>(Alpha - Step);
        if (Alpha < 0) {
            Alpha = 0;
            CloseRound();  // frees this banner
        }
    }
}

void OpenRound(uint8_t roundNo, uint8_t step) {
    if (Round != nullptr || roundNo > T_Round::kRounds) {
        return;
    }
    T_Round* round = AddScreen(Round, std::make_unique<T_Round>());
    round->RoundNo = roundNo;
    round->Phase = 1;
    round->Alpha = 0;
    round->Hold = 0;
    round->Step = step;
}

void CloseRound() { RemoveScreen(Round); }
