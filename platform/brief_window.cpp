/*
 * Opens a borderless window, takes events off the queue until one shows that the desktop noticed
 * it or the deadline passes, then takes the window and the video subsystem down again.
 */
#include "platform/brief_window.h"

#include <SDL.h>

namespace platform {

bool ShowBriefWindow(const BriefWindow& request) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    SDL_Window* window = SDL_CreateWindow(request.title.c_str(), request.x, request.y, request.width, request.height,
                                          SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    if (window != nullptr) {
        const Uint64 deadline = SDL_GetTicks64() + request.maxMilliseconds;
        bool seen = false;
        // Some window managers never focus a new window, so being shown or
        // painted counts as well.
        while (!seen && SDL_GetTicks64() < deadline) {
            SDL_Event event;
            // Waiting at most 50 ms at a time brings the deadline test round even when no event
            // comes.
            if (SDL_WaitEventTimeout(&event, 50) && event.type == SDL_WINDOWEVENT) {
                const Uint8 what = event.window.event;
                seen = what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_SHOWN ||
                       what == SDL_WINDOWEVENT_EXPOSED;
            }
        }
        SDL_DestroyWindow(window);
    }
    // Reached after a failed SDL_CreateWindow too, to balance the SDL_InitSubSystem above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return window != nullptr;
}

}  // namespace platform
