#include "game/screens/main_menu.h"

#include <memory>

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "game/boxes/msg_box.h"
#include "game/boxes/request_quit.h"
#include "game/record/game_state.h"
#include "game/screens/new_game_set.h"
#include "game/screens/screen_pictures.h"
#include "game/story/vorn_talk.h"
#include "platform/errors.h"
#include "platform/text_encoding.h"

T_MainMenu* MainMenu = nullptr;

namespace {

// Every button picture carries its own place; the title draws them all from here.
constexpr int32_t kButtonsX = 50;
constexpr int32_t kButtonsY = 480;
constexpr int32_t kBannerX = 10;
constexpr int32_t kBannerY = 576;
constexpr int32_t kBackgroundMode = 1;  // copied without transparency

T_UI_Event GenericBackground() { return T_UI_Event::Bind(GameMain, &T_VornMain::DrawBackground); }

// New: the title goes, the prologue plays and its end opens the settings.
// Without a prologue that can play the settings open at once, so that New
// never leaves the player before an empty screen.
void StartNewGame() {
    UI_Manage->Clear();
    if (!StartTalk(kPrologueScript, GenericBackground(), T_UI_Event(OpenNewGameSet))) {
        OpenNewGameSet();
    }
}

}  // namespace

T_MainMenu::T_MainMenu() {
    // The title's buttons and its picture: without them it cannot be used.
    RequirePackage("主畫面.jpg", R"(data\Ani\MainMenu.Ani)");
    RequirePackage("主畫面_2_01.tga", R"(data\Ani\MainMenu2.Ani)");
    LoadPackageUnlessKnown("版權信箱.TGA", R"(data\Ani\More.Ani)");

    NewPic = ScreenPicture("主畫面_01.tga");
    NewHoverPic = ScreenPicture("主畫面_02.tga");
    LoadPic = ScreenPicture("主畫面_03.tga");
    LoadHoverPic = ScreenPicture("主畫面_04.tga");
    QuitPic = ScreenPicture("離開遊戲01.TGA");
    QuitHoverPic = ScreenPicture("離開遊戲02.TGA");
    BackgroundPic = ScreenPicture("主畫面_2_01.tga");
    OverlayPic = ScreenPicture("主畫面_2_02.tga");
    BannerPic = ScreenPicture("版權信箱.TGA");

    zo_MMP3_Load(R"(data\music\START.mp3)");
    if (GameData.SoundOn != 0) {
        zo_MMP3_Play(-1);
    }
}

T_MainMenu::~T_MainMenu() { MainMenu = nullptr; }

void T_MainMenu::Run() {
    if (QuitFlag != 0 || MainMenu == nullptr) {
        return;
    }
    T_VornMain& game = *GameMain;
    game.DrawPic(BackgroundPic, 0, 0, kBackgroundMode, 0);
    game.DrawParticles();
    game.DrawPic(OverlayPic, 0, 0, 0, 0);
    game.DrawPic(BannerPic, kBannerX, kBannerY, 0, 0);
    game.DrawPic(NewPic, kButtonsX, kButtonsY, 0, 0);
    game.DrawPic(LoadPic, kButtonsX, kButtonsY, 0, 0);
    game.DrawPic(QuitPic, kButtonsX, kButtonsY, 0, 0);

    // The pressed look of each button is its normal picture.
    if (game.PicButton(NewHoverPic, NewPic, kButtonsX, kButtonsY) == kButtonClicked) {
        StartNewGame();  // frees this screen
        return;
    }
    if (game.PicButton(LoadHoverPic, LoadPic, kButtonsX, kButtonsY) == kButtonClicked) {
        if (MainMenuLinks.OpenLoadGame != nullptr) {
            MainMenuLinks.OpenLoadGame();
        }
        return;
    }
    if (game.PicButton(QuitHoverPic, QuitPic, kButtonsX, kButtonsY) == kButtonClicked) {
        ShowMsgBoxOKNO(platform::Utf8ToBig5("確定要離開遊戲?"), T_UI_Event(RequestQuit), T_UI_Event(),
                       GenericBackground());
    }
}

void OpenMainMenu() {
    if (MainMenu != nullptr) {
        return;
    }
    std::unique_ptr<T_MainMenu> title;
    try {
        title = std::make_unique<T_MainMenu>();
    } catch (const platform::InOutError& error) {
        // Without the title nothing can be started: the player sees why and
        // the program closes.
        platform::ReportRuntimeError(error);
        RequestQuit();
        return;
    }
    AddScreen(MainMenu, std::move(title));
    FadeToTopScreen();
}
