/*
 * Draws a random card, shows it over a background supplied by the opener, and applies it once on a
 * click or when the countdown ends. Both openers fix the card and its target seat before the
 * screen appears, so Run only displays them and waits. Act then chooses the ending: a card drawn
 * in the ordinary way goes through Finish and ends the turn, while one forced on a target by
 * another card only takes effect and closes.
 */
#include "game/screens/chance_destiny.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/random.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "game/record/game_state.h"
#include "game/rules/rules_basics.h"
#include "game/rules/turn_machine.h"
#include "game/screens/screen_pictures.h"

T_ChanceDestiny* ChanceDestiny = nullptr;

namespace {

constexpr const char* kPackage = "data\\Ani\\ChanceDestiny.Ani";
constexpr const char* kProbe = "chance01.tga";
constexpr int32_t kEndPauseTicks = 6;
constexpr int kCountDownTickFlag = 8;
constexpr int32_t kCardX = 208;
constexpr int32_t kCardY = 112;
constexpr int32_t kTextX = 232;
constexpr int32_t kTextY = 406;
constexpr int32_t kMarkerX = 546;
constexpr int32_t kMarkerY = 408;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr uint8_t kForCard = 255;
constexpr int32_t kBadNewsSound = 49;
constexpr int32_t kGoodNewsSound = 25;

// The numbers run through both kinds: chance cards come first and destiny cards follow from
// kChanceCardsPerKind + 1. The result only selects the sound played on opening.
bool IsBadNews(uint8_t card) {
    switch (card) {
        case 1: case 6: case 8: case 9: case 10: case 11: case 12: case 17: case 18: return true;
        default: return false;
    }
}

void PlaySound(int32_t sound) {
    if (GameMain != nullptr) {
        GameMain->PlaySound(sound);
    }
}

PicRef CardPicture(const char* kind, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%.2d.tga", kind, number);
    return ScreenPicture(name);
}

void Show(std::unique_ptr<T_ChanceDestiny> screen) { AddScreen(ChanceDestiny, std::move(screen)); }

}  // namespace

T_ChanceDestiny::T_ChanceDestiny(T_UI_Event onBackground, int32_t timeOut, int16_t target, uint8_t card)
    : OnBackground(std::move(onBackground)), TimeOut(timeOut), Card(card), Target(target) {
    LoadPackageUnlessKnown(kProbe, kPackage);
    for (int n = 1; n <= kChanceCardsPerKind; ++n) {
        ChancePics[static_cast<size_t>(n) - 1] = CardPicture("chance", n);
        DestinyPics[static_cast<size_t>(n) - 1] = CardPicture("destiny", n);
    }
}

T_ChanceDestiny::~T_ChanceDestiny() {
    if (ChanceDestiny == this) {
        ChanceDestiny = nullptr;
    }
}

void T_ChanceDestiny::ApplyCard(int32_t player) { ApplyChanceDestinyCard(Card, player); }

void T_ChanceDestiny::Finish() {
    // Target counts seats from 1 while the card rules take an index from 0, so seat 1 is passed as
    // 0.
    ApplyCard(Target - 1);
    RemoveScreen(this);  // frees this screen
    // This is a free function given a constant, so nothing of the freed screen is used after its
    // removal.
    EndTurn(kEndPauseTicks);
}

void T_ChanceDestiny::Act() {
    // The card acts before the screen goes, so a box it opens lies beneath
    // the end-of-turn pause that Finish adds: the pause runs first.
    if (ForCard == kForCard) {
        ApplyCard(Target - 1);
        RemoveScreen(this);  // the turn has passed already
        return;
    }
    Finish();
}

void T_ChanceDestiny::Run() {
    if (QuitFlag != 0) {
        return;
    }
    const uint8_t* ticks = zo_Get_Tick_Data();
    OnBackground.Call();
    const bool chance = Card <= kChanceCardsPerKind;
    // Destiny numbers are shifted back to start at 1: card kChanceCardsPerKind + 1 becomes 1 and
    // shows DestinyPics[0]. A number outside the range draws no picture, but the text is still
    // requested.
    const int number = chance ? Card : Card - kChanceCardsPerKind;
    if (number >= 1 && number <= kChanceCardsPerKind) {
        const auto& pics = chance ? ChancePics : DestinyPics;
        GameMain->DrawPic(pics[static_cast<size_t>(number) - 1], kCardX, kCardY, 0, 0);
    }
    if (TextObj != nullptr) {
        TextObj->ShowText18(ChanceDestinyCardText(Card, Target - 1), kTextX, kTextY, kWhite);
    }
    GameMain->DrawMouseClick(kMarkerX, kMarkerY);
    if (GData.LeftUp != 0) {
        // The release is used up before acting, so later code that checks LeftUp does not take the
        // same click again.
        GData.LeftUp = 0;
        Act();  // frees this screen
        // Returning here keeps the countdown from touching the freed object or applying the card a
        // second time.
        return;
    }
    // A time-out of 0 at opening means no countdown, and the card stays until clicked. Starting
    // from 2, the second flagged tick brings it to 0 and acts at once.
    if (TimeOut > 0) {
        if (ticks[kCountDownTickFlag] != 0) {
            --TimeOut;
        }
        if (TimeOut == 0) {
            Act();  // frees this screen
        }
    }
}

void OpenChanceDestiny(uint8_t kind, uint8_t timeOut, T_UI_Event onBackground) {
    if (ChanceDestiny != nullptr) {
        return;
    }
    // Kind 2 selects the destiny range; every other value falls back to chance.
    const uint8_t first = kind == 2 ? kChanceCardsPerKind + 1 : 1;
    const auto card = static_cast<uint8_t>(TickMod(kChanceCardsPerKind) + first);
    PlaySound(IsBadNews(card) ? kBadNewsSound : kGoodNewsSound);
    Show(std::make_unique<T_ChanceDestiny>(std::move(onBackground), timeOut, GameData.CurPlayerNo, card));
}

void OpenChanceDestinyForCard(int32_t target, uint8_t timeOut, T_UI_Event onBackground) {
    if (ChanceDestiny != nullptr) {
        return;
    }
    // A target without a seat in this game opens nothing, so the later Target - 1 is a valid seat
    // index.
    if (target < 1 || target > SeatCount()) {
        return;
    }
    const uint8_t card = TrapCardList[TickMod(kTrapCards)];
    PlaySound(kBadNewsSound);
    auto screen = std::make_unique<T_ChanceDestiny>(std::move(onBackground), timeOut, static_cast<int16_t>(target), card);
    // Set before the screen is shown, because Act reads it to decide whether the turn must end.
    screen->ForCard = kForCard;
    Show(std::move(screen));
}
