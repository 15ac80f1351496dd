/*
 * Draws shared pictures, digits and buttons into the back buffer and reports a button's mouse
 * state as one of the kButton codes. Drawing and hit testing happen in the same call, so a button
 * must be called in every frame in which it should be seen or clicked. For picture buttons both
 * steps add the picture's own offset, which keeps the clickable area on the drawn one. Except for
 * rectangles, a button clears the release it answers to, so of two overlapping buttons the one
 * called first gets the click.
 */
#include "frame/global_data.h"
#include "frame/particles.h"
#include "game/vorn_main.h"
#include "platform/platform.h"

namespace {

constexpr int kBackground = 31;
constexpr int kCardFace = 54;     // + card kind
constexpr int kCardCaption = 75;  // + card kind
constexpr int kDigit = 97;        // + digit
constexpr int kMouseClick = 107;
constexpr int kCasinoHelp = 117;
constexpr int kCasinoHelpPressed = 118;

constexpr int kQuitBlinkTick = 10;
constexpr int32_t kCardCaptionGap = 96;
constexpr int32_t kDigitWidth = 16;

constexpr int32_t kGlowSound = 36;
constexpr int32_t kPicButtonSound = 24;
constexpr int32_t kQuitSound = 13;

const uint32_t kGlowTint = zo_ARGB(125, 255, 255, 255);
const uint32_t kHiliteTint = zo_ARGB(155, 255, 255, 0);
const uint32_t kRectHighlight = zo_ARGB(85, 255, 255, 255);

// A null picture is skipped, so table entries can be passed on untested. With OwnX 5 and x 100 the
// picture lands at column 105.
void Draw(PicRef pic, int32_t x, int32_t y, uint32_t colour = 0, int32_t mode = 0) {
    if (pic == nullptr) {
        return;
    }
    zo_Show_Picture_By_Number(GData.ScreenW, GData.ScreenH, GData.BackBuffer, pic->Number,
                              x + pic->OwnX, y + pic->OwnY, colour, mode, 0);
}

// Unlike Draw this needs a real picture; both callers test for null first.
bool MouseOver(PicRef pic, int32_t x, int32_t y) {
    return zo_Touch_Picture_By_Number(pic->Number, x + pic->OwnX, y + pic->OwnY, GData.MouseX,
                                      GData.MouseY) != 0;
}

// A button under the mouse: the pressed picture while held, else its look
// (in the given colour and mode); a release over it is a click, used up here.
uint8_t PressedOrHovered(PicRef look, PicRef pressed, int32_t x, int32_t y, uint32_t tint, int32_t mode) {
    // The caller has already found the mouse over the button. The release is tested last and
    // overrides the held state, so a frame with both reports a click. Where the press began plays
    // no part.
    uint8_t result = kButtonHover;
    if (GData.LeftHeld > 0) {
        Draw(pressed, x, y);
        result = kButtonHeld;
    } else {
        Draw(look, x, y, tint, mode);
    }
    if (GData.LeftUp > 0) {
        GData.LeftUp = 0;
        result = kButtonClicked;
    }
    return result;
}

// The common body of the glow and highlight buttons: always drawn, tinted
// under the mouse, the pressed picture while held. Uses up the click.
uint8_t TintButton(PicRef pic, PicRef pressed, int32_t x, int32_t y, uint32_t tint) {
    // Without its picture the button is inert; without the pressed one it merely goes undrawn
    // while held.
    if (pic == nullptr) {
        return kButtonNone;
    }
    if (!MouseOver(pic, x, y)) {
        Draw(pic, x, y);
        return kButtonNone;
    }
    return PressedOrHovered(pic, pressed, x, y, tint, 7);
}

}  // namespace

void T_VornMain::DrawPic(PicRef pic, int32_t x, int32_t y, int32_t mode, int32_t colour) {
    Draw(pic, x, y, static_cast<uint32_t>(colour), mode);
}

uint8_t T_VornMain::PicButton(PicRef hover, PicRef pressed, int32_t x, int32_t y) {
    // Nothing is drawn while the mouse is elsewhere, so the resting look must already be part of
    // what lies beneath.
    if (hover == nullptr || !MouseOver(hover, x, y)) {
        return kButtonNone;
    }
    const uint8_t result = PressedOrHovered(hover, pressed, x, y, 0, 0);
    if (result == kButtonClicked) {
        PlaySound(kPicButtonSound);
    }
    // Hovering alone drops the press too, so nothing tested later in the frame sees it.
    GData.LeftDown = 0;
    return result;
}

uint8_t T_VornMain::GlowButton(PicRef pic, PicRef pressed, int32_t x, int32_t y) {
    const uint8_t result = TintButton(pic, pressed, x, y, kGlowTint);
    if (result == kButtonClicked) {
        PlaySound(kGlowSound);
    }
    return result;
}

uint8_t T_VornMain::HiliteButton(PicRef pic, PicRef pressed, int32_t x, int32_t y) {
    return TintButton(pic, pressed, x, y, kHiliteTint);
}

uint8_t T_VornMain::RectButton(int32_t x, int32_t y, int32_t w, int32_t h) {
    ButtonData.Kind = 0;
    ButtonData.Buffer = GData.BackBuffer;
    ButtonData.BufWidth = GData.ScreenW;
    ButtonData.BufHeight = GData.ScreenH;
    ButtonData.MouseX = GData.MouseX;
    ButtonData.MouseY = GData.MouseY;
    ButtonData.X = x;
    ButtonData.Y = y;
    ButtonData.Highlight = static_cast<int32_t>(kRectHighlight);
    ButtonData.LeftDown = GData.LeftDown;
    ButtonData.LeftUp = GData.LeftUp;
    ButtonData.RightDown = GData.RightDown;
    ButtonData.RightUp = GData.RightUp;
    ButtonData.LeftHeld = GData.LeftHeld;
    ButtonData.RightHeld = GData.RightHeld;
    // Only the copy's click is used up: a rectangle button leaves the
    // release for whatever is tested after it.
    return ButtonTest(ButtonData, w, h, 1);
}

void T_VornMain::DrawBackground() {
    Draw(PicTable[kBackground], 0, 0);
    // Particles come after the background, which would otherwise cover them.
    DrawParticles();
}

void T_VornMain::DrawParticles() {
    if (Particle_Manage != nullptr) {
        Particle_Manage->Run();
    }
}

uint8_t T_VornMain::CardButton(int32_t kind, int32_t x, int32_t y) {
    // Kinds run from 1 to 19, and 0 marks an empty slot. Kind 3 takes face 57 and caption 78.
    if (kind <= 0 || kind >= 20) {
        return kButtonNone;
    }
    PicRef face = PicTable[static_cast<size_t>(kCardFace + kind)];
    // The face doubles as the pressed picture, so holding the button only removes the tint.
    const uint8_t result = HiliteButton(face, face, x, y);
    Draw(PicTable[static_cast<size_t>(kCardCaption + kind)], x, y + kCardCaptionGap);
    return result;
}

void T_VornMain::DrawNumber(int32_t value, int32_t x, int32_t y) {
    // Zero needs its own case because the loop below draws nothing until it meets a digit above 0.
    if (value == 0) {
        Draw(PicTable[kDigit], x, y);
    }
    int32_t column = 0;
    bool started = false;
    // Starts at the highest power of ten an int32_t holds and skips leading zeros. 1205 draws 1,
    // 2, 0 and 5 at x, x + 16, x + 32 and x + 48. The digits of a negative value are never above
    // 0, so it draws nothing.
    for (int32_t divisor = 1000000000; divisor > 0; divisor /= 10) {
        const int32_t digit = value / divisor % 10;
        if (digit > 0) {
            started = true;
        }
        if (started) {
            Draw(PicTable[static_cast<size_t>(kDigit + digit)], x + kDigitWidth * column, y);
            ++column;
        }
    }
}

void T_VornMain::DrawMouseClick(int32_t x, int32_t y) {
    // 100 ms a frame, swinging out and back: 0 1 2 1.
    constexpr int kFrameOfPhase[4] = {0, 1, 2, 1};
    // At 250 ms the phase is 2 and picture 109 shows; at 300 ms phase 3 goes back to picture 108.
    const uint32_t phase = platform::GetTickCount() / 100 % 4;
    Draw(PicTable[static_cast<size_t>(kMouseClick + kFrameOfPhase[phase])], x, y);
}

uint8_t T_VornMain::QuitButton(int32_t x, int32_t y) {
    if (zo_Get_Tick_Data()[kQuitBlinkTick] != 0) {
        // The blink advances on the tick whether or not the mouse is here; the remainder keeps it
        // a valid index into the two frames.
        ++QuitBlink;
    }
    QuitBlink %= 2;
    // This call supplies the hit test and the click; the plain picture drawn next goes over its
    // tinted one.
    const uint8_t result = HiliteButton(QuitPics[QuitBlink], QuitPics[QuitBlink], x, y);
    // The frames alternate only while the mouse is over the button.
    Draw(result == kButtonHover ? QuitPics[QuitBlink] : QuitPics[0], x, y);
    if (result == kButtonClicked) {
        PlaySound(kQuitSound);
    }
    return result;
}

uint8_t T_VornMain::DarkCasinoButton(int32_t x, int32_t y) {
    const uint8_t result = HiliteButton(PicTable[kCasinoHelp], PicTable[kCasinoHelpPressed], x, y);
    if (result == kButtonClicked) {
        PlaySound(kPicButtonSound);
    }
    return result;
}
