#pragma once
// What becomes of the window's input around a change of focus. The game runs
// no frame while it is inactive, so input that reached the window then would
// wait in the input fields and act whenever the game next became active. The
// gate stands between the window's events and the game:
// - keys and clicks that reach the window while the game is inactive are
//   dropped, except the activating click;
// - the activating click (the press that brings the game back, on its
//   window) acts, in its place among the events, once the game is active
//   again; a press while inactive also asks for the focus, which on an X
//   server without a window manager nothing else would give back;
// - an activating click acts only where it fell on the game's picture: a
//   window shown again or resized while the game drew nothing shows no
//   buttons until the next frame, nor does a part of it uncovered then, so
//   a click there is dropped together with its release. A click elsewhere
//   fell on a picture the player saw, even when bringing the window to the
//   front uncovered another part of it before the press arrived.

#include <functional>
#include <vector>

#include "platform/platform.h"

namespace platform {

// A rectangle of the frame, in frame pixels.
struct FrameArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class FocusGate {
public:
    // askForFocus asks the desktop to give the window the input focus.
    explicit FocusGate(std::function<void()> askForFocus);

    // The window shows a whole frame of the game.
    void PictureShown();
    // The window's picture is spoilt until the next frame is shown: all of
    // it, or the part given (in frame pixels).
    void PictureDamaged();
    void PictureDamaged(const FrameArea& part);

    // The window gained or lost the focus (or the game is to be active after
    // a switch of screen modes).
    void Activate(InputSink& sink);
    void Deactivate(InputSink& sink);
    bool Active() const { return active_; }

    void MouseMove(InputSink& sink, int x, int y);
    // x, y: where the press fell, in frame pixels.
    void MouseDown(InputSink& sink, MouseButton button, int x, int y);
    void MouseUp(InputSink& sink, MouseButton button);
    void KeyDown(InputSink& sink, uint16_t key, bool alt, bool shift, bool ctrl);

private:
    struct HeldEvent {
        enum class Kind { Move, Down, Up } kind;
        MouseButton button;
        int x;
        int y;
    };

    // What of the picture is spoilt since the last frame was shown.
    struct Damage {
        bool whole = true;  // nothing shown yet
        std::vector<FrameArea> parts;
        bool Covers(int x, int y) const;
    };

    bool& Swallowed(MouseButton button) { return swallowed_[static_cast<int>(button)]; }

    std::function<void()> askForFocus_;
    bool active_ = true;
    Damage damage_;
    // Set at activation until the next frame is shown: the first press in
    // that time is the activating click, which acts only where the picture
    // was whole at the activation.
    bool awaitingClick_ = false;
    Damage damageAtActivation_;
    bool pressedWhileInactive_ = false;
    // The activating click and what followed it, until the focus comes.
    bool holding_ = false;
    std::vector<HeldEvent> held_;
    // Presses that were not let through; their releases are dropped too.
    bool swallowed_[3] = {false, false, false};
};

}  // namespace platform
