/*
 * Decides which mouse and key events reach the game as its window loses and regains the focus.
 * Frames shown and damage reported keep damage_ current, and MouseDown tests a press against it. A
 * press let through while inactive waits in held_, with the moves and releases that follow, until
 * Activate replays them or Deactivate discards them. A refused press marks its button, so that
 * MouseUp drops the matching release.
 */
#include "platform/focus_gate.h"

#include <utility>

namespace platform {

FocusGate::FocusGate(std::function<void()> askForFocus) : askForFocus_(std::move(askForFocus)) {}

bool FocusGate::Damage::Covers(int x, int y) const {
    if (whole) {
        return true;
    }
    for (const FrameArea& part : parts) {
        // The right and bottom edges lie outside: a part with x 10 and width 5 covers 10 to 14.
        if (x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height) {
            return true;
        }
    }
    return false;
}

void FocusGate::PictureShown() {
    damage_ = {.whole = false, .parts = {}};
    awaitingClick_ = false;  // later clicks fall on the picture just shown
}

void FocusGate::PictureDamaged() {
    damage_.whole = true;
    damage_.parts.clear();
}

void FocusGate::PictureDamaged(const FrameArea& part) {
    if (!damage_.whole && part.width > 0 && part.height > 0) {
        damage_.parts.push_back(part);
    }
}

void FocusGate::Activate(InputSink& sink) {
    const bool wasActive = active_;
    active_ = true;
    // The sink hears of the activation first, so the held events below reach a game that is
    // already active.
    sink.OnActivate(true);
    if (wasActive) {
        return;
    }
    if (holding_) {
        holding_ = false;
        for (const HeldEvent& event : std::exchange(held_, {})) {
            switch (event.kind) {
            case HeldEvent::Kind::Move: sink.OnMouseMove(event.x, event.y); break;
            case HeldEvent::Kind::Down: sink.OnMouseDown(event.button); break;
            case HeldEvent::Kind::Up: sink.OnMouseUp(event.button); break;
            }
        }
        return;
    }
    // A press that asked for the focus was the activating click already.
    awaitingClick_ = !std::exchange(pressedWhileInactive_, false);
    // A copy, because damage reported between here and the first press must not count against that
    // press.
    damageAtActivation_ = damage_;
}

void FocusGate::Deactivate(InputSink& sink) {
    active_ = false;
    awaitingClick_ = false;
    holding_ = false;
    held_.clear();
    pressedWhileInactive_ = false;
    sink.OnActivate(false);
}

void FocusGate::MouseMove(InputSink& sink, int x, int y) {
    if (holding_) {
        held_.push_back({HeldEvent::Kind::Move, MouseButton::Left, x, y});
        return;
    }
    sink.OnMouseMove(x, y);
}

void FocusGate::MouseDown(InputSink& sink, MouseButton button, int x, int y) {
    if (active_) {
        const bool activating = std::exchange(awaitingClick_, false);
        Swallowed(button) = activating && damageAtActivation_.Covers(x, y);
        if (!Swallowed(button)) {
            sink.OnMouseDown(button);
        }
        return;
    }
    askForFocus_();
    pressedWhileInactive_ = true;
    // Only one press is held: a second one before the focus comes is swallowed, and its release
    // with it.
    if (holding_ || damage_.Covers(x, y)) {
        Swallowed(button) = true;
        return;
    }
    holding_ = true;
    // No position is stored, as OnMouseDown takes none; the pointer's place reaches the sink
    // through MouseMove, which passes moves on even while inactive.
    held_.push_back({HeldEvent::Kind::Down, button, 0, 0});
}

void FocusGate::MouseUp(InputSink& sink, MouseButton button) {
    if (std::exchange(Swallowed(button), false)) {
        return;
    }
    if (holding_) {
        held_.push_back({HeldEvent::Kind::Up, button, 0, 0});
    } else if (active_) {
        sink.OnMouseUp(button);
    }
}

void FocusGate::KeyDown(InputSink& sink, uint16_t key, bool alt, bool shift, bool ctrl) {
    if (active_) {
        sink.OnKeyDown(key, alt, shift, ctrl);
    }
}

}  // namespace platform
