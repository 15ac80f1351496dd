#pragma once
// What happens when a figure stops on a land: a toll to the owner of another
// seat's land, the offer of an empty plot, a floor on one's own ordinary
// plot or a commercial building on one's own golden-area plot, a chance or
// destiny card, a casino, or nothing. Every path ends the turn. A person's
// questions are message boxes whose callbacks finish the action for the seat
// in PendingBuyer.

#include <cstdint>
#include <string>

// The arrival of seat (1-based) on the land under its figure.
void ArriveAtLand(int32_t seat);
// A person's arrival action (seat index 0-based).
void HumanLandAction(int16_t seatIndex, int32_t landIndex, int32_t landType);
// The current seat pays the toll of the land to its owner's deposit.
void PayToll(int32_t landIndex);
// The person's buy or build question for the current seat.
void AskBuyOrBuild(int32_t landIndex, int32_t landType);

// Callbacks of the questions.
void BuyLandCallback();   // OK of the buy question
void EndTurnCallback();   // NO of the buy and build questions
void AddFloorCallback();  // OK of the floor question

// Both end the turn themselves, paid or refused, and return what was paid
// (0 for nothing). Refused for lack of cash they leave PendingBuyer set.
int32_t AddFloor();
int32_t BuildCommercial(int32_t kind);

// The toll of a land and the notes that explain it (area chain, building
// effects, doubled toll), for the current owner's holdings and effects.
struct TollBill {
    int32_t Toll = 0;
    int32_t Chain = 0;
    int32_t Malls = 0;
    std::string Notes;  // Big5
};
TollBill ComputeToll(int32_t landIndex);
