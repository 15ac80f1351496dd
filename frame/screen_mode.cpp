#include "frame/screen_mode.h"

#include "frame/global_data.h"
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
        // Set while still full screen: the window comes back there at once.
        RestoreWindowPlacement();
        backend.SetFullScreen(false, GData.ScreenW, GData.ScreenH);
    } else {
        SaveWindowPlacement();
        backend.SetFullScreen(true, GData.ScreenW, GData.ScreenH);
    }
    EnsureDisplay16();
    // The backend reports the game active again once the switch has settled.
}
