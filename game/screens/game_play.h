#pragma once
// T_GamePlay: the board screen, the bottom screen object of a running game.
// Each frame it is on top it draws the map, the labels over computer-run
// figures, the HUD (date, current player, money, five buttons, the tooltip of
// the land under a resting mouse) and then runs one tick of the rules. Boxes,
// pauses and screens opened over it repaint it through DrawAsBackground, which
// draws the same HUD frozen: no buttons, no mouse, no rules.
//
// It reads the game record and never writes it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/ui_manage.h"
#include "game/pauses/dice_place.h"
#include "game/record/game_data.h"
#include "game/screens/text_places.h"
#include "game/vorn_main.h"

// Routines of other modules that the board calls. Each module installs its
// own (InstallScreenLinks); one that is not installed is skipped, so the
// board also runs without the rules or the information screens.
struct T_GamePlayLinks {
    // One tick of the rules; the board runs it once per frame while on top.
    void (*GameTick)() = nullptr;
    // Four of the five HUD buttons; the options button opens
    // ControllerLinks.OpenOption, the routine Escape opens too.
    void (*OpenStock)() = nullptr;       // portfolio
    void (*OpenPlayerInfo)() = nullptr;  // every player's assets
    void (*OpenSmallMAP)() = nullptr;    // mini-map
    void (*OpenMyCard)() = nullptr;      // the current player's item cards
};

inline T_GamePlayLinks GamePlayLinks;

constexpr int kHudButtons = 5;
constexpr int kMonths = 12;

class T_GamePlay : public T_UI_Obj {
public:
    // Loads the HUD packages the picture store does not know yet and looks up
    // the pictures.
    T_GamePlay();
    ~T_GamePlay() override;

    void Run() override;
    // The whole board picture; while not Frozen also the buttons.
    void DrawHud();
    // The board painted under another screen object: the HUD with the mouse
    // position and the left button's Down and Up hidden, and no rules tick.
    void DrawAsBackground();
    // The cash window with the current player's cash and portrait, drawn by
    // the card shop over its own background.
    void DrawMoneyAndFace();

    // What of the screen the board leaves open with the view at
    // (viewX, viewY): the band between the HUD's bars and the labels there.
    BoardOpenArea OpenAreaAt(int32_t viewX, int32_t viewY) const;

    // 0xFF only while DrawAsBackground draws.
    uint8_t Frozen = 0;

private:
    struct SeatLabel {
        BoardLabel Label;
        int Seat;
    };
    // The labels over the computer-run figures, placed as they are drawn
    // with the view at (viewX, viewY).
    std::vector<SeatLabel> PlacedLabels(int32_t viewX, int32_t viewY) const;
    void DrawLabels();
    // The board's band between the HUD's top and bottom bars.
    LabelBounds BoardBand() const;
    // True when a button was clicked (its screen is open; the rest of the HUD
    // is skipped for this frame).
    bool RunButtons();
    void DrawPlayerPanel(int cur);
    void DrawTooltip(const TZoLinkNode* hover);

    std::array<PicRef, 5> framePics_{};
    std::array<PicRef, kHudButtons> buttonPics_{};
    std::array<PicRef, kHudButtons> litButtonPics_{};
    std::array<PicRef, kMonths> monthPics_{};
    PicRef tooltipFrame_ = nullptr;
    std::array<PicRef, kSeatCount> seatColourPics_{};
};

// The board screen while a game is on the board, else null.
extern T_GamePlay* GamePlay;

// Opens the board with a fade; does nothing while it exists. The callers
// clear every screen object first, so the board is the bottom object.
// Boxes, pauses and screens opened during play paint the board beneath them
// with BoardBackground() (game/pauses/board_background.h), which draws
// nothing once the board is gone.
void OpenGamePlay();

// GamePlay->DrawAsBackground(), or nothing without a board.
void DrawGamePlayAsBackground();

// ---- texts (Big5) ----

// The label over a computer-run figure of seat index `seat` (0-based).
std::string ComputerLabelText(const T_GameData& game, int seat);
// The land whose building sprite has board index `groundNo`; an empty land
// (no name, type or owner) when no land has it.
const T_LandData& LandOfGround(const T_GameData& game, int32_t groundNo);
// The tooltip of a land: its name, its kind and building, its owner.
std::string LandTooltipText(const T_GameData& game, const T_LandData& land);
