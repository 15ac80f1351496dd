#include "frame/screen_mode.h"

#include "frame/global_data.h"
#include "frame/input.h"
#include "platform/platform.h"

namespace {
bool placementSaved = false;
platform::WindowPlacement savedPlacement;
}  // namespace

void SaveWindowPlacement() {
    placementSaved = platform::CurrentBackend().GetWindowPlacement(savedPlacement);
}

void RestoreWindowPlacement() {
    if (!placementSaved) {
        return;
    }
    platform::CurrentBackend().SetWindowPlacement(savedPlacement);
    placementSaved = false;
}

void ForgetWindowPlacement() { placementSaved = false; }

void ChangeScreenMode(int32_t noSwitch) {
    if (noSwitch != 0) {
        return;
    }
    platform::Backend& backend = platform::CurrentBackend();
    if (backend.IsFullScreen()) {
        backend.SetFullScreen(false, GData.ScreenW, GData.ScreenH);
        if (placementSaved) {
            RestoreWindowPlacement();
        } else {
            // The first window sits where the full-screen window was placed.
            backend.SetWindowPlacement({0, 0, GData.ScreenW, GData.ScreenH});
        }
    } else {
        SaveWindowPlacement();
        backend.SetFullScreen(true, GData.ScreenW, GData.ScreenH);
    }
    EnsureDisplay16();
    ActivateAfterPendingEvents();
}
