#include "game/pauses/board_background.h"
#include "game/rules/notices.h"
#include "game/rules/monthly.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <string>

#include "game/boxes/msg_box.h"
#include "game/boxes/msg_box2.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/rules/computer_players.h"
#include "game/rules/rules_basics.h"
#include "game/rules/rules_text.h"
#include "game/rules/turn_machine.h"
#include "game/screens/game_play.h"
#include "game/screens/month_top.h"
#include "game/vorn_main.h"
#include "platform/platform.h"

namespace {

// At least this many days between two payments, so the first month of a
// game, which begins with the game, pays nothing.
constexpr uint32_t kDaysBetweenPayments = 25;
constexpr int16_t kRankingTicks = 6;
constexpr int32_t kInterestSound = 33;
constexpr int32_t kSubsidySound = 30;
constexpr int32_t kTaxSound = 31;
constexpr int16_t kTaxLevel = 4;
// Subsidy by game level on the first board; the second board pays double.
constexpr std::array<int32_t, kTaxLevel> kSubsidy = {3500, 2000, 1000, 500};

bool SameMonth(const GameDate& a, const GameDate& b) { return a.Year == b.Year && a.Month == b.Month; }

// A month is due once a new month has begun since the last payment. Its 1st
// need not be seen: with two or three seats, or a turn that counts twice,
// the calendar can jump from the 31st to the 2nd. The month of the last
// payment follows from its day, so nothing more is kept.
bool MonthIsDue() {
    return GameData.DayCount > 0 &&
           !SameMonth(DateOfDay(GameData.DayCount), DateOfDay(GameData.LastInterestDay)) &&
           GameData.DayCount >= GameData.LastInterestDay + kDaysBetweenPayments;
}

void PayInterest() {
    GameData.LastInterestDay = GameData.DayCount;
    // Two separate readings of the clock: the index rises 0.01 to 0.20, the
    // rate is 5 to 14 per cent.
    const long double rise = static_cast<long double>(platform::GetTickCount() % 20 + 1) / 100;
    GameData.PriceIndex = ClampedPriceIndex(GameData.PriceIndex + rise);
    const int32_t rate = static_cast<int32_t>(platform::GetTickCount() % 10 + 5);

    std::string text = InterestHeading(rate);
    for (int seat = 0; seat < SeatCount(); ++seat) {
        if (GameData.Status[seat].Bankrupt != 0) {
            continue;
        }
        T_PlayerData& player = GameData.Players[seat];
        const int32_t before = player.Deposit;
        player.Deposit = ClampedSum(player.Deposit, int64_t{player.Deposit} * rate / 100);
        // A deposit at the money bound earns no more: the notice shows what was paid.
        const int32_t interest = player.Deposit - before;
        text += InterestLine(FieldText(player.Name), interest);
    }
    GameMain->PlaySound(kInterestSound);
    ShowMsgBox2Time(text, MsgBoxTime, BoardBackground());
    // Opened last, so the ranking runs first and the notice shows after it.
    ShowMonthTop(kRankingTicks, T_UI_Event::Bind(GameMain, &T_VornMain::DrawBackground), {});
}

}  // namespace

int32_t MonthlyInterest() {
    if (!MonthIsDue()) {
        ComputerUseCard(static_cast<int16_t>(GameData.CurPlayerNo - 1));
        return -1;
    }
    PayInterest();
    return 0;
}

void StartTileBonus() {
    const int cur = CurrentSeatIndex();
    if (cur < 0 || GameData.Moves[cur].Tile != 0 || GameData.DayCount <= 1) {
        return;
    }
    const int16_t level = GameData.GameLevel;
    if (level < 0 || level > kTaxLevel) {
        return;
    }
    GameData.Status[cur].LastBonusDay = static_cast<int32_t>(GameData.DayCount);
    T_PlayerData& player = GameData.Players[cur];
    int32_t amount = 0;
    std::string text;
    if (level == kTaxLevel) {
        amount = static_cast<int32_t>(-((int64_t{player.Cash} + player.Deposit) / 1000));
        text = TaxNotice(std::abs(amount));
        GameMain->PlaySound(kTaxSound);
    } else {
        amount = kSubsidy[static_cast<size_t>(level)] * (GameData.MapNo == 2 ? 2 : 1);
        text = SubsidyNotice(amount);
        GameMain->PlaySound(kSubsidySound);
    }
    // Straight into cash: a tax above the cash leaves it negative and the
    // deposit untouched.
    player.Cash = ClampedSum(player.Cash, amount);
    ShowMsgBoxTime(text, MsgBoxTime, 0, 0, BoardBackground());
}
