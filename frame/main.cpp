// Vorn01, the game program. Only one copy runs per program file name: a
// second start ends at once, before any window exists, and says nothing.
// Without a display to show it on the game says so and ends with status 1.
#include <optional>

#include "frame/form.h"
#include "frame/game_hooks.h"
#include "game/save_slots.h"
#include "game/vorn_main.h"
#include "platform/platform.h"
#include "platform/single_instance.h"
#include "platform/termination.h"

int main() {
    // Before anything starts a thread of its own.
    const platform::TerminationWatch termination;
    const std::optional<platform::SingleInstanceLock> lock = platform::SingleInstanceLock::Acquire();
    if (!lock) {
        return 0;
    }
    // With the lock held no other copy of this program is saving: a new file
    // left beside a slot comes from a save that was killed half way. (A copy
    // under another file name that is saving just then loses its new file
    // and says that its save failed; its slot stays as it was.)
    RemoveInterruptedSaves();
    MakeGameController = &MakeVornMain;
    if (!platform::UseSdlBackend()) {
        return 1;
    }
    return RunVorn();
}
