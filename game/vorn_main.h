#pragma once
// T_VornMain: the one game controller. It brings up the shared artwork and the
// opening scene, builds the board for a new or a loaded game, runs one frame
// of the game for the frame pump, and carries the small services every screen
// uses: pictures and buttons, numbers drawn with digit pictures, sounds, the
// money rule, the turn order, building looks and card order.
//
// Screens reach it through GameMain.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/vx.h"
#include "frame/game_hooks.h"
#include "frame/ui_manage.h"
#include "game/boxes/click_guard.h"

class Tzo_GroundObj_Manage;
class Tzo_ParticleObj_Manage;

// Button results of the picture and rectangle buttons.
constexpr uint8_t kButtonNone = 0;
constexpr uint8_t kButtonClicked = 1;
constexpr uint8_t kButtonHeld = 2;
constexpr uint8_t kButtonHover = 3;

constexpr int kPicTableSize = 127;
constexpr int kManFileCount = 100;
// ManFiles[0] is the empty figure, [1..8] the roles' figures, [9] the sleeper.
constexpr int kSleepManFile = 9;

// Picture references are the engine's records of picture file names, looked
// up once; null when no loaded package holds the name. Every draw and hit
// test adds the picture's own offset from its package.
using PicRef = const PictureRecord*;

// Screens and steps the controller starts but that live in their own modules.
// The modules' routines are installed by InstallScreenLinks (game/screen_links.cpp)
// before the controller is made; an unset link is skipped as described.
struct T_ControllerLinks {
    // Starts a scene script with its background painter and continuation;
    // false, with nothing started, for a script that cannot be played.
    bool (*StartTalk)(const std::string& fileName, T_UI_Event onBackground,
                      T_UI_Event onEnd) = nullptr;
    // The title screen.
    void (*OpenMainMenu)() = nullptr;
    // True while the board screen exists.
    bool (*BoardScreenExists)() = nullptr;
    // The options screen (does nothing while it is open).
    void (*OpenOption)() = nullptr;
    // The market of a new game: first stock states and the days of history.
    void (*SetUpNewMarket)() = nullptr;
};

inline T_ControllerLinks ControllerLinks;

// Fills ControllerLinks with the routines of the screen modules.
void InstallScreenLinks();

class T_VornMain : public GameController {
public:
    // Creates the screen-object manager and the weather when they do not
    // exist, loads the shared artwork, turns the sound on and starts the
    // opening scene (or, without one that can play, opens the title screen).
    // Shared artwork that cannot be used is reported in the error box and the
    // program is asked to close.
    T_VornMain();
    T_VornMain(const T_VornMain&) = delete;
    T_VornMain& operator=(const T_VornMain&) = delete;
    ~T_VornMain() override;

    // flag 0: a new game from the record the set-up screens prepared; any
    // other value: the game in the record as loaded. Throws
    // platform::InOutError for a record whose seats, roles, lands or map are
    // out of range, before anything changes. Once the old board is taken
    // down, a board file that cannot be read (the map, the path and stock
    // files, the sprite tables) is reported in the error box, the screens
    // are closed and the title opens; the result is then false and the
    // steps after the failing one do not run.
    bool StartGame(uint8_t flag);
    void RunFrame() override;
    // Fill Ground_Manage / Point_Manage from a board sprite table: groups of
    // six integers (board index, action, frame, attribute, x, y as each
    // table places them).
    void LoadHouses(const std::string& fileName);
    void LoadPoints(const std::string& fileName);

    // ---- drawing and buttons: results are kButton* codes ----
    void DrawPic(PicRef pic, int32_t x, int32_t y, int32_t mode, int32_t colour);
    // Draws the hover picture only while the mouse is over it. A click is
    // used up (GData.LeftUp cleared); GData.LeftDown is cleared whenever the
    // mouse is over it.
    uint8_t PicButton(PicRef hover, PicRef pressed, int32_t x, int32_t y);
    // Always drawn; lit white (Glow) or yellow (Hilite) under the mouse. Both
    // use up the click.
    uint8_t GlowButton(PicRef pic, PicRef pressed, int32_t x, int32_t y);
    uint8_t HiliteButton(PicRef pic, PicRef pressed, int32_t x, int32_t y);
    // A lit rectangle. Does not use up the click.
    uint8_t RectButton(int32_t x, int32_t y, int32_t w, int32_t h);
    void DrawBackground();
    void DrawParticles();
    // Card kinds 1..12 with their caption below; others draw nothing.
    uint8_t CardButton(int32_t kind, int32_t x, int32_t y);
    // Digits 16 pixels apart, no leading zeros; a negative value draws nothing.
    void DrawNumber(int32_t value, int32_t x, int32_t y);
    void DrawMouseClick(int32_t x, int32_t y);
    uint8_t QuitButton(int32_t x, int32_t y);
    uint8_t DarkCasinoButton(int32_t x, int32_t y);
    // The market index chart of the stock screens.
    void DrawStockChart();

    // ---- money, turn order, building looks, sounds, cards ----
    // Pays amount (negative: takes it) to seat index (0-based). A shortfall
    // of cash comes out of the deposit; a negative deposit is then settled
    // from positive cash. Cash plus deposit changes by exactly the amount,
    // unless cash or deposit would end past the money bound: it stops there.
    void AddMoney(int16_t seatIndex, int32_t amount);
    // NextPlayerNo := the first seat after the current one that is not
    // bankrupt (the current one again when all others are).
    void NextPlayer();
    // owner: seat 1..4 or 0 (selects action owner + 1); code: picture code
    // 0..7 (selects frame code + 1). Negative values leave that part as is.
    void SetBuildingFrame(int32_t boardIndex, int16_t owner, int16_t code);
    // Sound effect 1..55 while the sound is on.
    void PlaySound(int32_t n);
    // Held cards ascending, then the empty slots; recounts CardCount.
    void SortCards(int16_t seatIndex);

    // Holds the left button back for a moment after a timed box ran out.
    T_ClickGuard ClickGuard;
    std::array<PicRef, 4> QuitPics{};
    std::array<PicRef, kPicTableSize> PicTable{};
    uint8_t QuitBlink = 0;

private:
    // Loads the packages of the shared artwork and fills QuitPics and
    // PicTable. Throws platform::InOutError naming a package that lacks one
    // of their pictures.
    void LoadSharedArtwork();
    // The board of the map: its files, buildings, figures and music.
    void BuildBoard(int mapNo, bool newGame);
    void LoadSpriteTable(const std::string& fileName, Tzo_GroundObj_Manage& target, bool points);
    void PlaceBuildings();
    void PlaceFigures();

    // What this controller made because it did not exist yet.
    std::unique_ptr<T_UI_Manage> ownUIManage_;
    std::unique_ptr<Tzo_ParticleObj_Manage> ownParticles_;
    std::unique_ptr<Tzo_GroundObj_Manage> ownGround_;
    std::unique_ptr<Tzo_GroundObj_Manage> ownPoints_;
};

// The one controller (null before the frame makes it and after it is gone).
extern T_VornMain* GameMain;

// The engine's man numbers of the figure files, loaded by the first game.
extern std::array<int32_t, kManFileCount> ManFiles;

// The factory the program's entry hands to the frame (MakeGameController).
std::unique_ptr<GameController> MakeVornMain();
