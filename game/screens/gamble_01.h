#pragma once
// T_Gamble_01: the beginner casino, a slot machine with a ring of sixteen
// lamps around seven bet slots. The current player plays up to ten rounds:
// bet units of 10 money on the slots, start, watch a lamp run round the ring
// and stop on a cell whose kind decides which slot pays and how much. Two
// kinds may also pay the jackpot that every losing round feeds. Closing the
// screen ends the turn.

#include <array>
#include <cstdint>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

// ---- the ring and the result kinds ----

constexpr int kRingCells = 16;
constexpr int kBetSlots = 7;
constexpr int kSlotKinds = 8;
constexpr int32_t kMoneyPerUnit = 10;

struct RingPos {
    int32_t x;
    int32_t y;
};

// Lamp position of ring cell c (1..16, clockwise from the top left) at c - 1.
inline constexpr std::array<RingPos, kRingCells> SlotRingPos{{
    {272, 80}, {368, 80}, {464, 80}, {560, 80}, {656, 80}, {656, 144}, {656, 208}, {656, 272},
    {656, 336}, {560, 336}, {464, 336}, {368, 336}, {272, 336}, {272, 272}, {272, 208}, {272, 144},
}};

// Indexed by result kind 1..8 (entry 0 unused). Kind k pays bet slot 7 - k;
// kind 8 never pays.
inline constexpr std::array<std::array<uint8_t, 4>, kSlotKinds + 1> SlotKindCells{{
    {0, 0, 0, 0}, {10, 14, 16, 0}, {4, 9, 15, 0}, {2, 6, 13, 0}, {11, 0, 0, 0},
    {1, 8, 0, 0}, {5, 12, 0, 0}, {3, 0, 0, 0}, {7, 0, 0, 0},
}};
inline constexpr std::array<int32_t, kSlotKinds + 1> SlotKindCellCount{0, 3, 3, 3, 1, 2, 2, 1, 1};
// Upper end of each kind's share of a draw of 1..200; a kind's share begins
// one above the previous kind's limit.
inline constexpr std::array<int32_t, kSlotKinds + 1> SlotKindLimit{0, 60, 80, 100, 105, 115, 122, 125, 200};
inline constexpr std::array<int32_t, kSlotKinds + 1> SlotKindOdds{0, 5, 10, 10, 40, 20, 30, 50, 0};

// The kind whose share of 1..200 holds the draw (8 beyond the table).
uint8_t SlotKindOfDraw(int32_t draw);
// True for the two kinds that may pay the jackpot.
bool IsJackpotKind(uint8_t kind);

// What a spin stops on.
struct SlotResult {
    uint8_t kind = 0;
    uint8_t cell = 0;  // 1..16
};
// Draws a spin's result from the shared generator and the millisecond clock.
SlotResult ChooseSlotResult();

// ---- the screen ----

// Where the screen draws a number, the top left of its first digit.
struct NumberPlace {
    int32_t x;
    int32_t y;
};
// The player's money and the win not yet paid, both in bet units, on the top
// bar; the jackpot in the middle of the ring.
inline constexpr NumberPlace SlotMoneyPlace{280, 26};
inline constexpr NumberPlace SlotWinPlace{588, 26};
inline constexpr NumberPlace SlotJackpotPlace{430, 226};

class T_Gamble_01 : public T_UI_Obj {
public:
    // The pictures, in the order they are looked up.
    enum Picture : int {
        kMachine,
        kOverlay,
        kLamp,
        kBetButton,
        kDigit0,
        kCancel = kDigit0 + 10,
        kCancelPressed,
        kStart,
        kStartPressed,
        kPictureCount
    };

    // The screen's states, in the order a round passes them.
    enum : uint8_t { kBetweenRounds, kBetting, kLampRunning, kSettling, kShowingResult, kPayingOut };

    T_Gamble_01();
    ~T_Gamble_01() override;
    void Run() override;

    void BetPhase();
    void RunLight();
    void Settle();
    void ShowResult();
    void PayOut();
    void BetButtons();

    // Seven digits at least (leading zeros included), 24 pixels apart,
    // drawn exactly at (x, y); colour 0 draws plainly, others tint. A longer
    // number (the jackpot reaches ten digits, the money and a win nine) takes
    // the width of seven digits, its digits closer together, so that it stays
    // on its panel.
    void DrawNumber(int32_t value, int32_t x, int32_t y, int32_t colour);
    // The two digits of value mod 100 at (x, y) and (x + 24, y).
    void DrawBet(int32_t value, int32_t x, int32_t y);

    // 1 for n = 0, else n mod m, m in place of 0.
    static int32_t WrapIndex(int32_t n, int32_t m);
    // The 0-based entry of SlotRingPos of lamp position n.
    static int32_t RingCell(int32_t n);

    int32_t BetTotal() const;

    std::array<PicRef, kPictureCount> Pictures{};
    std::array<uint8_t, kBetSlots> Bets{};      // units on each slot, slot 0 leftmost
    std::array<uint8_t, kBetSlots> LastBets{};  // the bets of the last spin
    uint8_t Light = 3;       // running lamp position
    uint8_t LightStart = 0;  // where the current run began
    uint8_t Target = 0;      // where the run stops: result cell + 64; 0 before the first spin
    int32_t StepCount = 0;   // tick-5 events since the run began
    uint8_t Kind = 0;        // result kind of the last spin
    int32_t Win = 0;         // money won by the last spin and not yet paid
    uint8_t RoundNo = 1;     // the next round
    uint8_t State = kBetweenRounds;
    uint16_t Blink = 0;      // blink phase of the result, 0 or 1
    uint8_t AllLamps = 0;    // 255 while every lamp flashes after a jackpot kind
    int32_t HoldCount = 0;   // tick-8 periods the left button has been held

private:
    void DrawLamp(int32_t lampPos, uint32_t colour);
    void DrawDigit(int digit, int32_t x, int32_t y, uint32_t colour, int32_t mode);
};

// The open slot machine, null when none.
extern T_Gamble_01* Gamble_01;

// Opens the slot machine for the current player with a fade and its music.
void OpenGamble_01();
// Closes it with a fade, brings back the board's music and ends the turn.
void CloseGamble_01();
