/*
 * Holds a single kept picture: each freeze overwrites the last, while thawing leaves it intact and
 * can be repeated every frame. Both copies do nothing unless both buffers exist.
 */
#include "game/screens/frozen_picture.h"

#include "engine/vx.h"
#include "frame/global_data.h"

namespace {

// Two bytes per pixel, matching the row pitch of ScreenW * 2 in VeilScreen.
int32_t ScreenBytes() { return GData.ScreenW * GData.ScreenH * 2; }

bool BuffersReady() { return GData.BackBuffer != nullptr && GData.SnapBuffer != nullptr; }

}  // namespace

void FreezeScreen() {
    if (BuffersReady()) {
        MoveMemory(GData.SnapBuffer, GData.BackBuffer, ScreenBytes());
    }
}

void ThawScreen() {
    if (BuffersReady()) {
        MoveMemory(GData.BackBuffer, GData.SnapBuffer, ScreenBytes());
    }
}

void VeilScreen(uint32_t colour) {
    zo_Clipper_Alpha_Fill(GData.ScreenW, GData.ScreenH, GData.BackBuffer, GData.ScreenW * 2, 0, 0, GData.ScreenW,
                          GData.ScreenH, colour, 0);
}
