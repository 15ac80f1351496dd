#pragma once
// T_Gamble_03: the dark casino, one hand of a two-card duel among every seat
// still in the game. Each seat stakes one of its built plots or a fifth of
// its money, is dealt a first card from a shuffled deck of forty and takes a
// second (a person picks from the fanned deck, the computer takes the next
// one). The best hand takes every other stake; a timed box tells the
// outcome and the screen closes by itself, ending the turn.

#include <array>
#include <cstdint>
#include <string>

#include "frame/ui_manage.h"
#include "game/record/game_data.h"
#include "game/vorn_main.h"

// Cards are ids 1..40: suit (c - 1) / 10 (clubs, diamonds, hearts, spades),
// rank (c - 1) % 10 + 1. 0 is no card.
constexpr int kDeckSize = 40;

// The score of a two-card hand. Any pair beats any other hand (tens
// highest, then nines down to aces); other hands go by the last digit of the
// sum of the two ids, then by the better single card. No two hands tie.
int32_t HandScore(uint8_t first, uint8_t second);

// The phases of the duel.
enum : uint8_t {
    dpFirstCards = 0,
    dpSecondCards = 1,
    dpScoring = 2,
    dpResult = 3,
    dpEnding = 4,
};

class T_Gamble_03 : public T_UI_Obj {
public:
    // Shuffles the deck and fixes every seat's stake.
    T_Gamble_03();
    ~T_Gamble_03() override;
    void Run() override;

    // Fills the deck with the ids 1..40 in a random order.
    static void Shuffle(std::array<uint8_t, kDeckSize>& deck);
    void DrawHand(int32_t first, int32_t second, int32_t x, int32_t y);
    void DealFirst();
    void DrawSecond();
    // Paints this screen, frozen and deaf to the mouse, under its result box.
    void DrawAsBackground();

    // Fixes the stake of one seat in the game: a built plot picked at
    // random, else a fifth of its money.
    void ChooseStake(int seat);
    void Score();
    void ShowOutcome();

    PicRef TablePic = nullptr, OverlayPic = nullptr, NamePlatePic = nullptr, BackPic = nullptr;
    std::array<PicRef, kDeckSize + 1> FacePics{};  // by card id; 0 unused

    std::array<uint8_t, kDeckSize> Deck{};
    std::array<std::array<uint8_t, 2>, kSeatCount + 1> Hands{};  // seats 1..4
    uint8_t DealSeat = 1;
    std::array<int32_t, kSeatCount + 1> Scores{};
    std::array<int32_t, kSeatCount + 1> StakeMoney{};
    std::array<bool, kSeatCount + 1> StakesLand{};    // the stake is a plot, not money
    std::array<int32_t, kSeatCount + 1> StakeLand{};  // land index; 0 with a money stake
    std::array<std::string, kSeatCount + 1> StakeText{};  // Big5
    uint8_t Phase = dpFirstCards;
    uint8_t Winner = 0;
    uint8_t Countdown = 0;
    uint8_t AsBackground = 0;

private:
    void DrawSeats();
    void DrawDeck(int highlighted, bool faceUp);
    // Takes the deck card of the lowest index still there (0 when none).
    uint8_t TakeLowestCard();
    void Settle();
    void CountDown();
};

// The open duel, or null.
extern T_Gamble_03* Gamble_03;

// Opens the duel with a fade and its music; nothing while it is open.
void OpenGamble_03();
// Closes it with a fade, brings the board's music back and ends the turn.
void CloseGamble_03();
