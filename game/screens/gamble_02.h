#pragma once
// T_Gamble_02: the first-class casino, a betting table over three reels.
// Every seat a person held at set-up that is still in the game picks its
// portrait and drops 1000-chips on the eighteen fields (the sums 1..12, the
// four triples, big and small); a start spins the reels, every chip on a hit
// field pays its odds and the rest are lost. Ten rounds, each opened by its
// banner; the table may be left between rounds. Closing it ends the turn.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

// One chip on the table.
#pragma pack(push, 1)
struct T_GambleChip {
    int16_t Field;  // 1..18
    int16_t X;      // top left corner the chip is drawn at
    int16_t Y;
    int16_t Owner;  // seat 1..4 that paid for it
};
#pragma pack(pop)
static_assert(sizeof(T_GambleChip) == 8);

// A field of the table: the rectangle that takes chips (x, y, w, h) and
// where its odds label is written.
struct T_GambleField {
    int16_t X, Y, W, H;
    int16_t LabelX, LabelY;
};

constexpr int kGambleFields = 18;
constexpr int kFirstTripleField = 13;
constexpr int kBigField = 17;
constexpr int kSmallField = 18;
constexpr int32_t kChipPrice = 1000;

// Indexed by field 1..18 (entry 0 unused).
extern const std::array<int32_t, kGambleFields + 1> TableOdds;
extern const std::array<T_GambleField, kGambleFields + 1> TableFields;

// Where a seat's cash (24-pixel text) is written on its panel: at x 32, or
// as far left as a ten-digit amount needs to end before the portrait.
int32_t SeatCashX(const std::string& cash);

// What one throw of the reels hits: one sum field, maybe one triple field,
// and big or small.
struct T_GambleResult {
    uint8_t Sum = 0;     // 1..12
    uint8_t Triple = 0;  // 13..16, or 0 when the reels differ
    uint8_t Side = 0;    // 17 big, 18 small
};
// Reels 1 and 2 show 0..4, reel 3 shows 1..4.
T_GambleResult EvaluateReels(uint8_t reel1, uint8_t reel2, uint8_t reel3);

// The states of the table.
enum : uint8_t {
    gsBetweenRounds = 0,
    gsBetting = 1,
    gsSpinning = 2,
    gsResult = 3,
    gsPaying = 4,
    gsPause = 5,
};

class T_Gamble_02 : public T_UI_Obj {
public:
    static constexpr int kReels = 3;
    static constexpr uint8_t kSpinning = 5;  // a reel value: still turning

    T_Gamble_02();
    ~T_Gamble_02() override;
    void Run() override;

    // A chip for `seat` on `field`, dropped at the mouse and kept inside the
    // field's rectangle (it may hang 10 pixels below it). Paid at once;
    // nothing happens without a seat or with less than a chip's price.
    void PlaceChip(int16_t seat, int16_t field, int16_t mouseX, int16_t mouseY, int16_t left, int16_t top,
                   int16_t width, int16_t height);
    void DrawChips();
    // Takes every chip off the table without paying anything back.
    void FreeChips();
    // Gives every owner back the price of each of its chips.
    void RefundChips();
    // What the chips on the table would win with this result.
    int32_t WinTotal(uint8_t sum, uint8_t triple, uint8_t side) const;
    // Pays every hit chip to its owner and clears the table.
    void PayChips(uint8_t sum, uint8_t triple, uint8_t side);
    void DrawReels(uint8_t reel1, uint8_t reel2, uint8_t reel3, uint8_t spinFace, int32_t x, int32_t y);

    void BetPhase();
    void Spin();
    void ShowResult();

    std::vector<T_GambleChip> Chips;  // oldest first
    // The table, the reel faces 1..4 and the two spinning frames, the chip,
    // and the start and cancel buttons (normal, pressed).
    PicRef TablePic = nullptr;
    std::array<PicRef, 7> ReelPics{};  // index = reel value 1..6; 0 unused
    PicRef ChipPic = nullptr;
    PicRef StartPic = nullptr, StartPressedPic = nullptr;
    PicRef CancelPic = nullptr, CancelPressedPic = nullptr;

    std::array<uint32_t, 5> Colours{};  // chip tint of seats 1..4 (entry 0 unused)
    int16_t Bettor = 0;                 // the seat placing chips; 0 none
    uint8_t SpinFrame = 0;              // 0..7
    std::array<uint8_t, kReels + 1> Reels{0, 1, 1, 1};      // entries 1..3
    std::array<uint8_t, kReels + 1> ReelTicks{0, 0, 0, 0};  // entries 1..3
    uint8_t State = gsBetweenRounds;
    uint8_t RoundNo = 1;
    uint8_t Blink = 0;
    uint8_t Pause = 0;

private:
    T_GambleResult Result() const { return EvaluateReels(Reels[1], Reels[2], Reels[3]); }
    void DrawSeats();
    void DrawOdds();
    void PayOut();
    void CountPause();
};

// The open table, or null.
extern T_Gamble_02* Gamble_02;

// Opens the table with a fade and its music; nothing while it is open.
void OpenGamble_02();
// Closes it with a fade, brings the board's music back and ends the turn.
void CloseGamble_02();
