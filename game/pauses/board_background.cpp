#include "game/pauses/board_background.h"

T_UI_Event BoardBackground() {
    return T_UI_Event([] {
        // Looked up when called, not when bound: the board screen may be
        // installed after the callback was made.
        if (DrawBoardAsBackground != nullptr) {
            DrawBoardAsBackground();
        }
    });
}
