/*
 * Applies one item card for a seat. UseItemCard checks the kind and who plays the seat, changes
 * GameData at once or opens a screen, and empties the card's slot. The stay and frame-up cards
 * finish later, when the target choice runs StayCardChosen or TrapCardChosen with the seat number
 * left in SelectedRole. The buy-land card has its own path because it can be refused and then
 * stays in the hand.
 */
#include "game/rules/notices.h"
#include "game/rules/item_cards.h"

#include <algorithm>
#include <string>

#include "game/boxes/msg_box.h"
#include "game/pauses/board_background.h"
#include "game/pauses/select_steps.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/record/record_limits.h"
#include "game/rules/rules_text.h"
#include "game/rules/stock_market_model.h"
#include "game/screens/chance_destiny.h"
#include "game/screens/pending_screens.h"
#include "game/screens/select_role_for_card.h"
#include "game/vorn_main.h"
#include "platform/text_encoding.h"

namespace {

constexpr int32_t kCardSound = 9;
constexpr uint8_t kTrendDaysPerCard = 3;
constexpr int16_t kHibernateTurns = 6;
static_assert(kHibernateTurns <= kLongestSpell, "a save made while it runs must load");
constexpr uint8_t kTrapCardTimeOut = 80;

// Indexed by kind - 1, so the order must follow the ck values: kind 1 reads the first name, kind
// 12 the last. kCardSlots also bounds the hand in UseItemCard; raising it without adding names
// here would leave null entries.
constexpr const char* kCardNames[kCardSlots] = {
    "漲停卡", "跌停卡", "擲點卡", "冬眠卡", "均富卡", "停留卡",
    "陷害卡", "購地卡", "賭場卡(白)", "賭場卡(綠)", "賭場卡(黑)", "賭場卡(紅)",
};

void Report(const std::string& text) { ShowMsgBoxTime(text, MsgBoxTime, 0, 0, BoardBackground()); }

std::string UsedText(const T_PlayerData& user, int32_t kind) {
    return CardUsedLine(FieldText(user.Name), kind);
}

// A running boom or crash lasts three more days; a new one lasts three.
uint8_t Lengthened(uint8_t days) {
    // The sum is formed as int and capped at 255 because the counter is a uint8_t: 4 days become
    // 7, and 254 become 255 instead of wrapping to 1.
    return days > 0 ? static_cast<uint8_t>(std::min(days + kTrendDaysPerCard, 255)) : kTrendDaysPerCard;
}

int SeatsInGame() { return std::clamp<int>(GameData.PlayerCount, 0, kSeatCount); }

void Hibernate(int32_t user) {
    for (int seat = 0; seat < SeatsInGame(); ++seat) {
        if (seat == user) {
            continue;
        }
        // Bankrupt seats too: their counters are never read again.
        T_PlayerStatus& status = GameData.Status[seat];
        // The counters are set, not added to, so a second card restarts them at six instead of
        // stacking. OwnerAsleepDays is used up by visits: PayToll takes one off each time it lets
        // a visitor off the toll.
        status.SleepTurns = kHibernateTurns;
        status.OwnerAsleepDays = kHibernateTurns;
        status.Asleep = 1;
    }
}

// Levels cash only; deposits, shares and lands stay as they are, and bankrupt seats neither give
// nor receive. With cash of 100, 200 and 401 the sum is 701 and each seat ends with 233.
void ShareCashEqually() {
    int64_t sum = 0;
    int count = 0;
    for (int seat = 0; seat < SeatsInGame(); ++seat) {
        if (GameData.Status[seat].Bankrupt == 0) {
            sum += GameData.Players[seat].Cash;
            ++count;
        }
    }
    if (count == 0) {
        return;
    }
    // The remainder of the division is lost.
    const auto share = static_cast<int32_t>(sum / count);
    for (int seat = 0; seat < SeatsInGame(); ++seat) {
        if (GameData.Status[seat].Bankrupt == 0) {
            GameData.Players[seat].Cash = share;
        }
    }
}

// What the buy-land card pays for a plot: the land and whatever stands on it
// at its build cost (a golden-area plot always counts one building).
int64_t ForcedPrice(const T_LandData& land) {
    // On a golden-area plot Level is the kind of building, not a number of floors, so it must not
    // multiply the cost. With Price 1000 and BuildCost 500, an ordinary plot with three floors
    // costs 2500, a golden one 1500 whatever its Level.
    const int64_t buildings = land.LandType == ltGoldLot ? 1 : land.Level;
    return int64_t{land.Price} + int64_t{land.BuildCost} * buildings;
}

// Buys the land under the user by force. True when bought (the card is spent).
bool BuyLandByForce(int32_t user) {
    T_PlayerData& buyer = GameData.Players[user];
    const int16_t tile = GameData.Moves[user].Tile;
    const int32_t userNo = user + 1;
    const bool onBoard = tile >= 0 && tile < std::min(GameData.LandCount, kMaxLands);
    // The order of the tests matters: onBoard must fail first, or Lands would be read with a tile
    // outside the board.
    if (!onBoard || GameData.Lands[tile].Owner == userNo ||
        (GameData.Lands[tile].LandType != ltGoldLot && GameData.Lands[tile].LandType != ltLot)) {
        Report(platform::Utf8ToBig5("   不能購買此地!"));
        return false;
    }
    T_LandData& land = GameData.Lands[tile];
    const int64_t price = ForcedPrice(land);
    if (buyer.Cash < price) {
        Report(platform::Utf8ToBig5("   現金不足!"));
        return false;
    }
    // Both counts must move together with land.Owner, since CheckGameState relies on LandsOwned to
    // decide whether a debtor still has land to sell. Level is left alone, so the buildings paid
    // for come with the land.
    ++buyer.LandsOwned;
    if (land.Owner >= 1 && land.Owner <= kSeatCount) {
        --GameData.Players[land.Owner - 1].LandsOwned;  // the former owner gets nothing
    }
    // The price is worked out in 64 bits; the cast is sound only because the cash test above has
    // already bounded it.
    GameMain->AddMoney(static_cast<int16_t>(user), static_cast<int32_t>(-price));
    land.Owner = userNo;
    GameMain->SetBuildingFrame(land.GroundNo, static_cast<int16_t>(land.Owner), -1);
    Report(ForcedPurchaseNotice(FieldText(buyer.Name), static_cast<int32_t>(price)));
    return true;
}

bool OnlyForPeople(int32_t kind) {
    return kind == ckDice || kind == ckStay || kind == ckFrameUp || kind == ckCasinoWhite || kind == ckCasinoGreen;
}

// The red casino card exists but does nothing.
bool KnownCard(int32_t kind) { return kind >= ckLimitUp && kind <= ckCasinoBlack; }
bool KnownCardOrRed(int32_t kind) { return kind >= ckLimitUp && kind <= ckCasinoRed; }

}  // namespace

const char* CardName(int32_t kind) { return KnownCardOrRed(kind) ? kCardNames[kind - 1] : ""; }

void UseItemCard(int32_t player, uint8_t kind, uint8_t slot) {
    if (player < 0 || player >= kSeatCount || !KnownCard(kind)) {
        return;
    }
    T_PlayerData& user = GameData.Players[player];
    // Returns before the sound and before spend, so a computer seat that tries one of these cards
    // keeps it.
    if (OnlyForPeople(kind) && user.Computer != 0) {
        return;
    }
    auto spend = [&] {
        if (slot >= 1 && slot <= kCardSlots) {
            user.Cards[slot - 1] = 0;
        }
    };
    if (kind == ckBuyLand) {
        // Its sound comes last, and only when the land was bought.
        if (BuyLandByForce(player)) {
            spend();
            GameMain->PlaySound(kCardSound);
        }
        return;
    }
    GameMain->PlaySound(kCardSound);
    switch (kind) {
        case ckLimitUp:
            // The opposite trend is cleared so that boom and crash never run together after a
            // card. Both counters are set before StockDayStep, which therefore starts from the new
            // trend.
            GameData.StockBoomDays = Lengthened(GameData.StockBoomDays);
            GameData.StockCrashDays = 0;
            StockDayStep();
            Report(UsedText(user, ckLimitUp) + platform::Utf8ToBig5("股市大漲!\\n"));
            break;
        case ckLimitDown:
            GameData.StockBoomDays = 0;
            GameData.StockCrashDays = Lengthened(GameData.StockCrashDays);
            StockDayStep();
            Report(UsedText(user, ckLimitDown) + platform::Utf8ToBig5("股市大跌!\\n"));
            break;
        case ckDice:
            OpenSelectSteps();
            break;
        case ckHibernate:
            Hibernate(player);
            Report(UsedText(user, ckHibernate) + platform::Utf8ToBig5("所有人沉睡五回合!\\n"));
            break;
        case ckEqualWealth:
            ShareCashEqually();
            Report(UsedText(user, ckEqualWealth) + platform::Utf8ToBig5("所有人現金均分!\\n"));
            break;
        case ckStay:
            OpenSelectRoleForCard(T_UI_Event(StayCardChosen), BoardBackground());
            break;
        case ckFrameUp:
            OpenSelectRoleForCard(T_UI_Event(TrapCardChosen), BoardBackground());
            break;
        case ckCasinoWhite:
            OpenGamble_01();
            break;
        case ckCasinoGreen:
            OpenGamble_02();
            break;
        case ckCasinoBlack:
            OpenGamble_03();
            break;
        default:
            break;
    }
    // A card that opened a screen is spent whatever happens there.
    spend();
}

void StayCardChosen() {
    // SelectedRole is a 1-based seat number. Any value outside the seats means no target: nothing
    // happens, and the card is not given back.
    if (SelectedRole >= 1 && SelectedRole <= kSeatCount) {
        GameData.Status[SelectedRole - 1].StayCard = 1;
    }
    SelectedRole = 0;
}

void TrapCardChosen() {
    if (SelectedRole >= 1 && SelectedRole <= kSeatCount) {
        OpenChanceDestinyForCard(SelectedRole, kTrapCardTimeOut, BoardBackground());
    }
    SelectedRole = 0;
}
