#pragma once
// T_ChanceDestiny: the chance or destiny card drawn on arriving at a chance
// or destiny square, shown over the board. A click, or the count-down
// running out, applies the card to the player and ends the turn. The same
// screen deals a disaster card to the player picked for the frame-up item
// card; then it only applies the card, because the user's turn has already
// been passed on by the target choice.

#include <array>
#include <cstdint>
#include <string>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

constexpr int kChanceCardsPerKind = 10;
constexpr int kTrapCards = 7;
// The cards the frame-up item card can deal.
inline constexpr std::array<uint8_t, kTrapCards> TrapCardList = {1, 6, 8, 9, 10, 11, 17};

class T_ChanceDestiny : public T_UI_Obj {
public:
    T_ChanceDestiny(T_UI_Event onBackground, int32_t timeOut, int16_t target, uint8_t card);
    ~T_ChanceDestiny() override;
    void Run() override;

    // Applies Card to seat index `player` (0-based).
    void ApplyCard(int32_t player);
    // Applies the card to Target, removes the screen and ends the turn.
    void Finish();

    std::array<PicRef, kChanceCardsPerKind> ChancePics{};
    std::array<PicRef, kChanceCardsPerKind> DestinyPics{};
    T_UI_Event OnBackground;
    // Periods of tick flag 8 left before the card applies itself; 0 or less:
    // it waits for a click.
    int32_t TimeOut = 0;
    uint8_t Card = 1;     // 1..10 chance, 11..20 destiny
    int16_t Target = 0;   // the seat (1-based) the card hits
    uint8_t ForCard = 0;  // 255 when dealt by the frame-up item card

private:
    // The click or the end of the count-down. Frees the screen.
    void Act();
};

// The card on screen, or null.
extern T_ChanceDestiny* ChanceDestiny;

// kind 1 draws a chance card, 2 a destiny card, for the current seat. Does
// nothing while a card is shown.
void OpenChanceDestiny(uint8_t kind, uint8_t timeOut, T_UI_Event onBackground);
// Deals one of TrapCardList to seat `target` (1-based). Does nothing while a
// card is shown or for a seat that is not in the game.
void OpenChanceDestinyForCard(int32_t target, uint8_t timeOut, T_UI_Event onBackground);

// The effect of card 1..20 on seat index `player` (0-based); anything else
// does nothing.
void ApplyChanceDestinyCard(uint8_t card, int32_t player);
// The card's text for seat index `player`, Big5, with the amount filled in
// where the card names one.
std::string ChanceDestinyCardText(uint8_t card, int32_t player);
// What cards 8 and 17 charge seat index `player`; 0 for other cards.
int32_t ChanceDestinyCharge(uint8_t card, int32_t player);
