#pragma once
// The window's input handlers. They write only the input fields of GData
// (and AppActive); the per-frame code reads them. Alt+Enter switches between
// full screen and a window. The same handlers run from the frame pump and
// from every blocking loop (fades, movies), so input is never lost.

#include <cstdint>

#include "platform/platform.h"

// 0xFF while the application is active (has the focus), 0 while it is not.
// Frames run only while it is non-zero.
extern uint8_t AppActive;

class FrameInput : public platform::InputSink {
public:
    void OnMouseMove(int x, int y) override;
    void OnMouseDown(platform::MouseButton button) override;
    void OnMouseUp(platform::MouseButton button) override;
    void OnKeyDown(uint16_t key, bool alt, bool shift, bool ctrl) override;
    void OnActivate(bool active) override;
    void OnCloseRequest() override;
};

// Delivers every pending window event to the input handlers.
void PumpFrameEvents();

// The end of every frame: a Down, Up or key is seen during exactly one frame.
// Held flags last until the release, or until the end of the frame that saw
// both the press and the release of a click made between two frames.
void ClearFrameInput();
