#pragma once
// T_NewGameSet: the first set-up screen of a new game. Building it wipes the
// game record and reads the eight characters' texts; the player then picks
// the number of seats, the board, the day limit and the starting money (a
// knob on a track of five amounts), and OK writes the choices into the record
// and opens the character screen.

#include <array>
#include <cstdint>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

// Both set-up screens look up the same sixteen pictures of NewGame.Ani.
struct T_NewGamePics {
    PicRef SeatsRow = nullptr;      // 新遊戲_01
    PicRef SeatsButton = nullptr;   // 新遊戲_01_1
    PicRef BoardRow = nullptr;      // 新遊戲_02
    PicRef BoardButton = nullptr;   // 新遊戲_02_1
    PicRef DaysRow = nullptr;       // 新遊戲_03
    PicRef DaysButton = nullptr;    // 新遊戲_03_1
    PicRef MoneyRow = nullptr;      // 新遊戲_04
    PictureRecord* Knob = nullptr;  // 新遊戲_04_1: its own x is the knob's place on the track
    PicRef PrevSeatBase = nullptr;  // 新遊戲_05
    PicRef PrevSeat = nullptr;      // 新遊戲_05_1
    PicRef NextSeatBase = nullptr;  // 新遊戲_06
    PicRef NextSeat = nullptr;      // 新遊戲_06_1
    PicRef Marker = nullptr;        // 新遊戲_07
    PicRef RolePanel = nullptr;     // 新遊戲_08
    PicRef PrevRole = nullptr;      // 新遊戲_08_1
    PicRef NextRole = nullptr;      // 新遊戲_08_2
};

// Loads NewGame.Ani unless the store knows it and looks up its pictures.
T_NewGamePics LoadNewGamePics();

class T_NewGameSet : public T_UI_Obj {
public:
    // Wipes the game record (the sound goes back on), reads the characters'
    // texts and starts from two seats, board 1, no day limit, 40000.
    // Throws platform::InOutError for a missing or short character file
    // (after the record has been wiped).
    T_NewGameSet();
    ~T_NewGameSet() override;
    void Run() override;

    // Writes the choices and the fixed starting values into the game record.
    void ApplySettings();

    T_NewGamePics Pics;
    uint8_t Players = 2;       // 2..4
    int32_t Money = 40000;     // per seat, 60000 - 10000 x Level
    int32_t DayLimit = 0;      // 0 none, else 100..1200
    uint8_t MapNo = 1;         // 1 or 2
    int16_t Level = 2;         // 0..4
    uint8_t Dragging = 0;      // 0xFF while the knob is dragged

private:
    void RunCycleButtons();
    void RunMoneyKnob();
    void DrawChoices();
};

// The settings screen while it exists, else null.
extern T_NewGameSet* NewGameSet;

// Opens the settings with a fade; does nothing while they exist. When a
// character file cannot be read the error is reported, the settings do not
// open and the title screen takes their place.
void OpenNewGameSet();
// Removes the settings screen without a fade.
void CloseNewGameSet();

// Reads data\dat\role_01.dat .. role_08.dat into RoleUpperText and
// RoleLowerText: 13 blocks of 80 bytes, each up to its first NUL; blocks 1..7
// make the upper text, 8..13 the lower. Throws platform::InOutError for a
// missing file or one shorter than 1040 bytes.
void ReadRoleTexts();

// Writes a new game's choices into the game record: the seats in play, the
// board, the day limit (0 none), the money level and each seat's starting
// money (half in cash, half in the bank), the companies' names in every seat
// in play, and the fixed values a first turn starts from.
void ApplyNewGameSettings(uint8_t players, uint8_t mapNo, uint32_t dayLimit, int16_t level, int32_t money);

// The knob's own x at each end of the track and where a new screen puts it.
constexpr int32_t kKnobLeftmost = 62;
constexpr int32_t kKnobRightmost = 208;
constexpr int32_t kKnobStart = 138;

// The money level of a knob position: 0 (60000) at the left end .. 4 (20000).
int16_t MoneyLevelOfKnob(int32_t knobOwnX);
