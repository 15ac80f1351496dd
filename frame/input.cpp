#include "frame/input.h"

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_mode.h"
#include "platform/termination.h"

uint8_t AppActive = 0xFF;

namespace {

constexpr uint16_t kKeyEnter = 13;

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
        GData.LeftDown = 1;
        GData.LeftHeld = 1;
    } else if (button == platform::MouseButton::Right) {
        GData.RightDown = 1;
        GData.RightHeld = 1;
    }
    ClearIdle();
}

void FrameInput::OnMouseUp(platform::MouseButton button) {
    if (button == platform::MouseButton::Left) {
        GData.LeftUp = 1;
        GData.LeftDown = 0;
        GData.LeftHeld = 0;
    } else if (button == platform::MouseButton::Right) {
        GData.RightUp = 1;
        GData.RightDown = 0;
        GData.RightHeld = 0;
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
    GData.LeftDown = 0;
    GData.LeftUp = 0;
    GData.RightDown = 0;
    GData.RightUp = 0;
    GData.KeyCode = 0;
}
