#pragma once
// T_WinLose: the three ways out of a run. Victory shows the winner's picture
// under the ending story, whose end returns to the title; game over veils the
// board in red until a click returns to the title; the bankruptcy notice
// crosses out the bankrupt seats' figures until a click.
// ReturnToMainMenu ends a game from anywhere.

#include <array>
#include <cstdint>

#include "engine/vx.h"
#include "frame/ui_manage.h"
#include "game/record/game_data.h"
#include "game/vorn_main.h"

constexpr uint8_t kWinLoseVictory = 1;
constexpr uint8_t kWinLoseGameOver = 2;
constexpr uint8_t kWinLoseBankrupt = 3;

class T_WinLose : public T_UI_Obj {
public:
    // Loads WinLose.Ani unless the store knows it and looks up the pictures.
    T_WinLose();
    ~T_WinLose() override;
    void Run() override;

    T_UI_Event OnClose;       // the closing click of game over and bankruptcy
    T_UI_Event OnBackground;  // painted first by game over and bankruptcy
    std::array<PicRef, 2> VictoryBackgrounds{};
    std::array<PicRef, kRoleCount> VictoryPics{};  // index = character
    PicRef GameOverPic = nullptr;
    PicRef CrossPic = nullptr;
    PicRef BoxPic = nullptr;
    uint8_t Kind = 0;
    uint8_t Blink = 0;   // the victory background shown
    int16_t Player = 0;  // 1-based: the winner or the bankrupt seat

private:
    void DrawVictory();
    void RunGameOver();
    void RunBankrupt();
    // The closing click: OnClose, then the screen goes and, while the board
    // is still there, the end-of-turn pause starts; the bankruptcy notice
    // ends only a turn that the bankrupt seat was playing.
    void CloseOnClick();
};

// The win or lose screen while one exists, else null.
extern T_WinLose* WinLose;

// Victory of seat `player` (1-based): the screen and, over it, the ending
// story of the winner's character, whose end returns to the title. No fade.
// Does nothing while a win/lose screen exists.
void OpenWin(int32_t player, T_UI_Event onClose);
// Game over over the board, with the losing music. No fade.
void OpenGameOver(T_UI_Event onClose, T_UI_Event onBackground);
// The bankruptcy notice of seat `player` (1-based). No fade.
void OpenBankrupt(int32_t player, T_UI_Event onBackground);
void CloseWinLose();

// Frees every screen object, the board included, and opens the title screen.
void ReturnToMainMenu();
