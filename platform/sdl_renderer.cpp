#include "platform/sdl_renderer.h"

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace platform {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // glGetString's name for the driver's renderer string

// True when the current OpenGL context is drawn by the processor (Mesa's
// llvmpipe, softpipe or the classic software rasteriser). Such a driver
// spreads a frame's copy and scaling over every core, through shader code of
// its own, and costs several times what SDL's software renderer takes for
// the same picture.
bool GlDrawsOnTheProcessor() {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr || SDL_GL_GetCurrentContext() == nullptr) {
        return false;
    }
    const unsigned char* name = getString(kGlRenderer);
    if (name == nullptr) {
        return false;
    }
    const char* text = reinterpret_cast<const char*>(name);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (std::strstr(text, software) != nullptr) {
            return true;
        }
    }
    return false;
}

// True when the machine has a device a GPU driver draws through: a render
// node, or the device of the one driver that may come without one. Without
// either, OpenGL can only be drawn by the processor, and asking SDL for it
// anyway would load it, make the window again for it and throw both away;
// on a virtual X server that detour now and then never came back.
bool MachineHasGpuDevice() {
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidiactl", error)) {
        return true;
    }
    std::filesystem::directory_iterator entry("/dev/dri", error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

}  // namespace

SDL_Renderer* CreateFrameRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = nullptr;
    if (MachineHasGpuDevice()) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        SDL_RendererInfo info{};
        if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
            std::strncmp(info.name, "opengl", 6) == 0 && GlDrawsOnTheProcessor()) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (renderer == nullptr) {
        // Straight into the window's own pixels: left to itself SDL would
        // hand them to an OpenGL renderer again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

}  // namespace platform
