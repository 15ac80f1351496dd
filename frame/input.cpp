#include "frame/input.h"

#include <utility>

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_mode.h"
#include "platform/termination.h"

uint8_t AppActive = 0xFF;

namespace {

constexpr uint16_t kKeyEnter = 13;

// A press sets Down and Held. A release normally clears them and sets Up, but
// when Down is still set no frame has seen the press: Down and Held stay for
// this frame, so the screens that act on a press or on a held button see the
// click too, and the release is finished by ClearFrameInput.
void Press(int32_t& down, int32_t& held, uint8_t& releasePending) {
    down = 1;
    held = 1;
    releasePending = 0;
}

void Release(int32_t& down, int32_t& up, int32_t& held, uint8_t& releasePending) {
    up = 1;
    if (down != 0) {
        releasePending = 1;
        return;
    }
    held = 0;
}

void ClearIdle() {
    GData.IdleTicks = 0;
    GData.IdleFlag = 0;
}

}  // namespace

void FrameInput::OnMouseMove(int x, int y) {
    GData.MouseX = x;
    GData.MouseY = y;
    ClearIdle();
}

void FrameInput::OnMouseDown(platform::MouseButton button) {
    if (button == platform::MouseButton::Left) {
        Press(GData.LeftDown, GData.LeftHeld, GData.LeftReleasePending);
    } else if (button == platform::MouseButton::Right) {
        Press(GData.RightDown, GData.RightHeld, GData.RightReleasePending);
    }
    ClearIdle();
}

void FrameInput::OnMouseUp(platform::MouseButton button) {
    if (button == platform::MouseButton::Left) {
        Release(GData.LeftDown, GData.LeftUp, GData.LeftHeld, GData.LeftReleasePending);
    } else if (button == platform::MouseButton::Right) {
        Release(GData.RightDown, GData.RightUp, GData.RightHeld, GData.RightReleasePending);
    }
    ClearIdle();
}

void FrameInput::OnKeyDown(uint16_t key, bool alt, bool shift, bool ctrl) {
    GData.KeyCode = key;
    if (key == kKeyEnter && alt && !shift && !ctrl) {
        ChangeScreenMode(GData.NoModeSwitch);
    }
}

// Input the frames have not yet seen when the game goes inactive belongs to
// the past: no frame runs until the game is active again, and a click, a
// key or a button still held would then act long after it was made.
void FrameInput::OnActivate(bool active) {
    AppActive = active ? 0xFF : 0;
    if (!active) {
        ClearFrameInput();
        GData.LeftHeld = 0;
        GData.RightHeld = 0;
    }
}

void FrameInput::OnCloseRequest() { QuitFlag = 0xFF; }

void PumpFrameEvents() {
    static FrameInput input;
    platform::CurrentBackend().PumpEvents(input);
    // A signal or a lost display closes the game as the close button does.
    if (platform::TerminationRequested()) {
        input.OnCloseRequest();
    }
}

void ClearFrameInput() {
    if (std::exchange(GData.LeftReleasePending, 0) != 0) {
        GData.LeftHeld = 0;
    }
    if (std::exchange(GData.RightReleasePending, 0) != 0) {
        GData.RightHeld = 0;
    }
    GData.LeftDown = 0;
    GData.LeftUp = 0;
    GData.RightDown = 0;
    GData.RightUp = 0;
    GData.KeyCode = 0;
}
