#pragma once
// A small borderless window that is shown until the desktop first activates,
// shows or paints it, for tools that only need to appear briefly.

#include <cstdint>
#include <string>

namespace platform {

struct BriefWindow {
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Closes by then even when the desktop never says anything about it.
    uint32_t maxMilliseconds = 1000;
};

// Shows the window and returns once it has been activated, shown or exposed
// (or the time is up). False, without waiting, when there is no display.
bool ShowBriefWindow(const BriefWindow& window);

}  // namespace platform
