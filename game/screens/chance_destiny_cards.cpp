// What each of the twenty chance and destiny cards does to the player it hits.

#include <algorithm>

#include "frame/random.h"
#include "game/boxes/msg_box.h"
#include "game/pauses/board_background.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/record/record_limits.h"
#include "game/rules/notices.h"
#include "game/rules/rules_basics.h"
#include "game/rules/rules_text.h"
#include "game/rules/stock_market_model.h"
#include "game/screens/chance_destiny.h"
#include "game/vorn_main.h"

namespace {

// A card may hand out cards only while the hand holds fewer than this.
constexpr int kMaxCardsFromChance = 8;
constexpr int32_t kCardKinds = 12;

// The values are the card numbers that T_ChanceDestiny, TrapCardList and ChanceDestinyText use, so
// renumbering one changes which effect a dealt card has.
enum Card : uint8_t {
    kSleep = 1,
    kHalfPriceBuilding = 2,
    kDoubleFloors = 3,
    kOneCard = 4,
    kTwoCards = 5,
    kLoseCards = 6,
    kBirthday = 7,
    kNakedFine = 8,
    kTeaParty = 9,
    kLoseFloor = 10,
    kLoseBuilding = 11,
    kMarketCrash = 12,
    kMarketBoom = 13,
    kDoubleTolls = 14,
    kNoTolls = 15,
    kMatchGirl = 16,
    kExtortion = 17,
    kPricesDown = 18,
    kPricesUp = 19,
    kLottery = 20,
};

constexpr int16_t kSleepDays = 4;
constexpr int16_t kBuildingOfferDays = 4;
constexpr int16_t kDoubleTollDays = 5;
constexpr int16_t kTollFreeDays = 6;
// A save made while any of these runs must load.
static_assert(std::max({kSleepDays, kBuildingOfferDays, kDoubleTollDays, kTollFreeDays}) <= kLongestSpell);
constexpr int32_t kBirthdayGift = 1000;
constexpr int32_t kTeaCost = 2000;
constexpr int32_t kMatchGirlReward = 2000;
constexpr int32_t kLotteryPrize = 5000;
constexpr uint8_t kTrendDays = 5;

// A negative amount takes money away. Without a GameMain no money moves, though the other card
// effects still change the record.
void Pay(int32_t player, int32_t amount) {
    if (GameMain != nullptr) {
        GameMain->AddMoney(static_cast<int16_t>(player), amount);
    }
}

// CardCount is both the number held and the index of the next free slot, so the hand has to stay
// packed from the front. The limit is checked on each call: with 7 cards held, kTwoCards fills
// slot 7 and its second call gives nothing.
void GiveRandomCard(T_PlayerData& player) {
    if (player.CardCount >= kMaxCardsFromChance) {
        return;
    }
    player.Cards[player.CardCount] = RandomPlusTick(1000, kCardKinds) + 1;
    ++player.CardCount;
}

void ThrowAwayCards(T_PlayerData& player) {
    // The count is capped at the array's size so that a larger one can't make the fill run past
    // Cards.
    const int held = std::min<int>(player.CardCount, kCardSlots);
    std::fill(player.Cards, player.Cards + held, 0);
    player.CardCount = 0;
}

// Each gift is a pair of payments, so the total money stays the same: with four seats and none
// bankrupt, the player gains 3000 and the others lose 1000 each.
void CollectBirthdayGifts(int32_t player) {
    for (int other = 0; other < SeatCount(); ++other) {
        if (other == player || GameData.Status[other].Bankrupt != 0) {
            continue;
        }
        Pay(player, kBirthdayGift);
        Pay(other, -kBirthdayGift);
    }
}

// Owner holds a 1-based seat while player is 0-based, hence the + 1. The Level test also
// guarantees that KnockDownBuilding has a floor to take away.
bool IsBuiltLandOf(const T_LandData& land, int32_t player) {
    return (land.LandType == ltGoldLot || land.LandType == ltLot) && land.Owner == player + 1 && land.Level > 0;
}

// One of the player's built lands, picked at random, loses a floor (card 10)
// or everything on it (card 11). A player with nothing built loses nothing.
void KnockDownBuilding(uint8_t card, int32_t player) {
    const int lands = std::clamp<int>(GameData.LandCount, 0, kMaxLands);
    int built = 0;
    for (int k = 0; k < lands; ++k) {
        built += IsBuiltLandOf(GameData.Lands[k], player) ? 1 : 0;
    }
    if (built == 0) {
        return;
    }
    // Picks the hit-th built land, counted from 1, which the second pass then finds. With 3 built
    // lands a roll of 500 gives 500 % 3 + 1 = 3, the last of them.
    const int hit = Random(1000) % built + 1;
    int counted = 0;
    for (int k = 0; k < lands; ++k) {
        T_LandData& land = GameData.Lands[k];
        // The order of the two tests matters: counted goes up only for the player's built lands,
        // because the || skips the increment for the rest.
        if (!IsBuiltLandOf(land, player) || ++counted != hit) {
            continue;
        }
        // A golden-area plot holds one building, which goes whole.
        if (card == kLoseFloor && land.LandType == ltLot) {
            --land.Level;
        } else {
            land.Level = 0;
        }
        // Comes after the level change, so the board is given the new level; the owner keeps the
        // plot even at level 0.
        if (GameMain != nullptr) {
            GameMain->SetBuildingFrame(land.GroundNo, static_cast<int16_t>(land.Owner), static_cast<int16_t>(land.Level));
        }
        ShowMsgBoxTime(HouseLostNotice(FieldText(land.LandName), card != kLoseFloor), MsgBoxTime, 0, 0,
                       BoardBackground());
        return;
    }
}

// Both counters are written, so a new trend replaces one that is still running, in either
// direction. The market takes a step at once.
void StartMarketTrend(uint8_t boomDays, uint8_t crashDays) {
    GameData.StockBoomDays = boomDays;
    GameData.StockCrashDays = crashDays;
    StockDayStep();
}

void ScalePriceIndex(long double factor) {
    GameData.PriceIndex = ClampedPriceIndex(static_cast<long double>(GameData.PriceIndex) * factor);
}

}  // namespace

// Worked out afresh from the present money, so the text shows the sum really charged only if it is
// built before the card is applied. With 40000 cash and 60000 deposit, card 8 costs 5000 and card
// 17 costs 7000. The fixed part is due even from a player with no cash.
int32_t ChanceDestinyCharge(uint8_t card, int32_t player) {
    if (player < 0 || player >= kSeatCount) {
        return 0;
    }
    const T_PlayerData& data = GameData.Players[player];
    if (card == kNakedFine) {
        return data.Cash / 20 + 3000;
    }
    if (card == kExtortion) {
        // Cash plus deposit may pass the 32-bit range; a twentieth of it never does.
        const int64_t wealth = static_cast<int64_t>(data.Cash) + data.Deposit;
        return static_cast<int32_t>(wealth / 20 + 2000);
    }
    return 0;
}

std::string ChanceDestinyCardText(uint8_t card, int32_t player) {
    if (card < 1 || card > kChanceDestinyCards) {
        return {};
    }
    // A local copy, so filling in the amount leaves the shared text untouched for the next player.
    std::string text = ChanceDestinyText()[card];
    if (card == kNakedFine || card == kExtortion) {
        // Only these two texts carry an amount; a % elsewhere is plain text.
        const size_t at = text.find("%d");
        if (at != std::string::npos) {
            text.replace(at, 2, std::to_string(ChanceDestinyCharge(card, player)));
        }
    }
    return text;
}

void ApplyChanceDestinyCard(uint8_t card, int32_t player) {
    if (player < 0 || player >= kSeatCount) {
        return;
    }
    T_PlayerData& data = GameData.Players[player];
    T_PlayerStatus& status = GameData.Status[player];
    switch (card) {
        case kSleep:
            // The spells are assigned, not added: drawing the same card again restarts its count
            // and never lengthens it beyond the constant.
            status.SleepTurns = kSleepDays;
            status.OwnerAsleepDays = kSleepDays;
            status.Asleep = 1;
            break;
        case kHalfPriceBuilding: status.HalfPriceDays = kBuildingOfferDays; break;
        case kDoubleFloors: status.ExtraFloorDays = kBuildingOfferDays; break;
        case kOneCard: GiveRandomCard(data); break;
        case kTwoCards:
            GiveRandomCard(data);
            GiveRandomCard(data);
            break;
        case kLoseCards: ThrowAwayCards(data); break;
        case kBirthday: CollectBirthdayGifts(player); break;
        case kNakedFine:
        // The charge is computed before Pay changes the cash it depends on.
        case kExtortion: Pay(player, -ChanceDestinyCharge(card, player)); break;
        case kTeaParty: Pay(player, -kTeaCost); break;
        case kLoseFloor:
        case kLoseBuilding: KnockDownBuilding(card, player); break;
        case kMarketCrash: StartMarketTrend(0, kTrendDays); break;
        case kMarketBoom: StartMarketTrend(kTrendDays, 0); break;
        case kDoubleTolls:
            // Every seat, the bankrupt ones and the player's own included.
            for (int seat = 0; seat < SeatCount(); ++seat) {
                GameData.Status[seat].DoubleTollDays = kDoubleTollDays;
            }
            break;
        case kNoTolls: status.TollFreeDays = kTollFreeDays; break;
        case kMatchGirl: Pay(player, kMatchGirlReward); break;
        case kPricesDown: ScalePriceIndex(0.97L); break;
        case kPricesUp: ScalePriceIndex(1.05L); break;
        case kLottery: Pay(player, kLotteryPrize); break;
        default: break;
    }
}
