/*
 * Handles the casinos' music and their shared way out. LeaveCasino removes the screen before
 * opening the end-of-turn pause, and fades last so that the fade leads to whatever is then on top.
 */
#include "game/screens/casino_common.h"

#include <cstdio>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/screen_protocol.h"
#include "game/record/game_state.h"
#include "game/rules/turn_machine.h"

namespace {
constexpr int32_t kEndPauseTicks = 6;
}  // namespace

void PlayCasinoMusic(const char* path) {
    zo_MMP3_Load(path);
    if (GameData.SoundOn != 0) {
        zo_MMP3_Play(-1);
    }
}

void LeaveCasino(const T_UI_Obj* casino) {
    RemoveScreen(casino);
    char boardTune[40];
    // The map number is padded to two digits, so map 3 gives Fight03.mp3.
    std::snprintf(boardTune, sizeof boardTune, R"(data\music\Fight%.2d.mp3)", GameData.MapNo);
    PlayCasinoMusic(boardTune);
    EndTurnOnceArrived(kEndPauseTicks);
    FadeToTopScreen();
}

void DrawPicExactly(PicRef pic, int32_t x, int32_t y, int32_t mode, uint32_t colour) {
    if (pic != nullptr) {
        zo_Show_Picture_By_Number(GData.ScreenW, GData.ScreenH, GData.BackBuffer, pic->Number, x, y, colour,
                                  mode, 0);
    }
}
