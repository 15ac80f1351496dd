#pragma once
// T_Round: the banner of a casino round. It darkens the frozen picture of the
// casino, fades the banner in, holds it, fades it out and removes itself; it
// ignores the mouse and the keyboard.

#include <cstdint>

#include "engine/vx.h"
#include "frame/ui_manage.h"

class T_Round : public T_UI_Obj {
public:
    static constexpr uint8_t kRounds = 10;

    T_Round();
    ~T_Round() override;
    void Run() override;

    PictureRecord* Banners[kRounds] = {};  // rounds 1 to 10
    uint8_t Phase = 0;    // 1 fading in, 0 holding and fading out
    uint8_t RoundNo = 0;  // 0 runs the darkening without a banner
    int16_t Alpha = 0;    // the banner's opacity, 0 to 255
    uint8_t Hold = 0;     // tick-8 periods left before the fade-out
    uint8_t Step = 0;     // opacity change per tick-6 period
};

// The banner on screen, null when none.
extern T_Round* Round;

// Opens the banner of round 0..10 unless one is up already; `step` is the
// opacity change per tick-6 period (the casinos use 10 for the first round
// and 35 for later ones).
void OpenRound(uint8_t roundNo, uint8_t step);
// Removes the banner, if any.
void CloseRound();
