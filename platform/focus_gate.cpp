#include "platform/focus_gate.h"

#include <utility>

namespace platform {

FocusGate::FocusGate(std::function<void()> askForFocus) : askForFocus_(std::move(askForFocus)) {}

void FocusGate::PictureShown() {
    pictureIntact_ = true;
    awaitingClick_ = false;  // later clicks fall on the picture just shown
}

void FocusGate::PictureDamaged() { pictureIntact_ = false; }

void FocusGate::Activate(InputSink& sink) {
    const bool wasActive = active_;
    active_ = true;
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
    intactAtActivation_ = pictureIntact_;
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

void FocusGate::MouseDown(InputSink& sink, MouseButton button) {
    if (active_) {
        const bool activating = std::exchange(awaitingClick_, false);
        Swallowed(button) = activating && !intactAtActivation_;
        if (!Swallowed(button)) {
            sink.OnMouseDown(button);
        }
        return;
    }
    askForFocus_();
    pressedWhileInactive_ = true;
    if (holding_ || !pictureIntact_) {
        Swallowed(button) = true;
        return;
    }
    holding_ = true;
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
