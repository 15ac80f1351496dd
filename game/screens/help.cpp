/*
 * Shows one rules page over a still picture of the screen beneath until a click. The constructor
 * takes that picture, and each Run puts it back before veiling it, so the veil does not darken
 * further from frame to frame.
 */
#include "game/screens/help.h"

#include <memory>

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "game/screens/frozen_picture.h"
#include "game/screens/screen_pictures.h"
#include "game/vorn_main.h"

T_Help* Help = nullptr;

namespace {

constexpr int32_t kMarkerX = 720;
constexpr int32_t kMarkerY = 488;

}  // namespace

T_Help::T_Help() {
    LoadPackageUnlessKnown("Help_小瑪麗.TGA", R"(data\Ani\Help.Ani)");
    Pages[0] = ScreenPicture("Help_小瑪麗.TGA");
    Pages[1] = ScreenPicture("Help_壓大小.TGA");
    Pages[2] = ScreenPicture("Help_暗黑賭場.TGA");
    FreezeScreen();
}

T_Help::~T_Help() { Help = nullptr; }

void T_Help::Run() {
    if (QuitFlag != 0) {
        return;
    }
    ThawScreen();
    VeilScreen(zo_ARGB(105, 45, 25, 0));
    if (Page >= 1 && Page <= 3) {
        GameMain->DrawPic(Pages[Page - 1], 0, 0, 0, 0);
    }
    GameMain->DrawMouseClick(kMarkerX, kMarkerY);
    // The click only closes the page; the casino beneath never sees it.
    if (GData.LeftUp != 0) {
        GData.LeftUp = 0;
        // Must stay the last step, since it removes the very object that is running.
        CloseHelp();
    }
}

void OpenHelp(uint8_t page) {
    if (Help != nullptr) {
        return;
    }
    // Page is 0 until set here, after construction.
    AddScreen(Help, std::make_unique<T_Help>())->Page = page;
}

void CloseHelp() { RemoveScreen(Help); }
