#pragma once
// T_MainMenu: the title screen. The title music plays over the falling leaves;
// New plays the prologue and then opens the new-game settings, Load opens the
// load screen over the title, Quit asks before the program closes. Every game
// that ends or is abandoned comes back here.

#include <cstdint>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

// The load screen lives in a module of its own and hands its open routine
// over here; until it does, the Load button does nothing.
struct T_MainMenuLinks {
    void (*OpenLoadGame)() = nullptr;
};

inline T_MainMenuLinks MainMenuLinks;

class T_MainMenu : public T_UI_Obj {
public:
    // Loads the title packages the store does not know yet, looks up the
    // pictures and starts the title music (playing only with the sound on).
    T_MainMenu();
    ~T_MainMenu() override;
    void Run() override;

    PicRef NewPic = nullptr;
    PicRef NewHoverPic = nullptr;
    PicRef LoadPic = nullptr;
    PicRef LoadHoverPic = nullptr;
    PicRef QuitPic = nullptr;
    PicRef QuitHoverPic = nullptr;
    PicRef BackgroundPic = nullptr;
    PicRef OverlayPic = nullptr;
    PicRef BannerPic = nullptr;
};

// The title screen while it exists, else null.
extern T_MainMenu* MainMenu;

// Opens the title with a fade; does nothing while it exists.
void OpenMainMenu();

// The prologue that New plays before the settings.
inline constexpr const char* kPrologueScript = R"(data\dat\stroy01.txt)";
