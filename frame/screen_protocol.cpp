/*
 * Helpers for screens that work on the global manager and on the mouse fields of GData, which
 * screens read as their input.
 */
#include "frame/screen_protocol.h"

#include "engine/vx.h"
#include "frame/fades.h"
#include "frame/global_data.h"

namespace {
constexpr uint8_t kScreenFadeStep = 8;
constexpr int kCountdownTick = 8;
}  // namespace

void RemoveScreen(const T_UI_Obj* instance) {
    if (instance != nullptr && UI_Manage != nullptr) {
        UI_Manage->DelObj(instance->Id);
    }
}

void FadeToTopScreen() {
    FadeOut(kScreenFadeStep);
    if (UI_Manage != nullptr) {
        // Runs between the two fades, so the new top object's first frame is drawn while the
        // picture is faded out.
        UI_Manage->Run();
    }
    FadeIn(kScreenFadeStep);
}

void DrawWithInputHidden(const std::function<void()>& draw) {
    const int32_t mouseX = GData.MouseX;
    const int32_t mouseY = GData.MouseY;
    const int32_t leftDown = GData.LeftDown;
    const int32_t leftUp = GData.LeftUp;
    GData.MouseX = 0;
    GData.MouseY = 0;
    GData.LeftDown = 0;
    GData.LeftUp = 0;
    // Whatever draw itself writes to these four fields is overwritten by the saved values
    // afterwards.
    draw();
    GData.MouseX = mouseX;
    GData.MouseY = mouseY;
    GData.LeftDown = leftDown;
    GData.LeftUp = leftUp;
}

// Started at 3, it returns true on the third frame that has the flag set. LeftUp is cleared on
// running out too.
bool CountDownOrClick(int32_t& periodsLeft) {
    if (zo_Get_Tick_Data()[kCountdownTick] != 0) {
        --periodsLeft;
    }
    if (GData.LeftUp != 0) {
        periodsLeft = 0;
    }
    if (periodsLeft > 0) {
        return false;
    }
    GData.LeftUp = 0;
    return true;
}
