// Money, shares and the price index at the bounds the load check accepts:
// whatever the rules do to a record there, the record still loads, and the
// ranking neither wraps round nor picks the wrong leader.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/boxes/msg_box_base.h"
#include "game/record/game_state.h"
#include "game/record/record_check.h"
#include "game/rules/computer_players.h"
#include "game/rules/monthly.h"
#include "game/rules/stock_market_model.h"
#include "game/screens/chance_destiny.h"
#include "game/screens/month_top.h"
#include "game/screens/player_info.h"
#include "game/support/game_fixture.h"
#include "platform/headless.h"
#include "platform/text_encoding.h"
#include "whole_game_runner.h"

namespace {

// Card numbers passed to ApplyChanceDestinyCard; the rows below hold 18 to the bottom of the index
// and 19 to its top.
constexpr uint8_t kPricesDown = 18;
constexpr uint8_t kPricesUp = 19;

// Goes through the message boxes that exist at the moment of the call. Their text is held as Big5,
// so it is converted to match the UTF-8 literals in this source.
std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const T_MsgBoxBase* box : gametest::ScreenObjectsOf<T_MsgBoxBase>()) {
        texts.push_back(platform::Big5ToUtf8(box->Text));
    }
    return texts;
}

// A substring match over the open boxes, false when none is open. A box left by an earlier case
// would match too, which is why the case loop clears the screen objects first.
bool AnyBoxHas(const std::string& part) {
    for (const std::string& text : BoxTexts()) {
        if (text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A two-seat game on the first built board; seat 2 is the computer's.
class MoneyBounds : public gametest::BuiltBoardTest {
protected:
    void SetUp() override {
        BuiltBoardTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // again here before the record is touched.
        if (IsSkipped()) {
            return;
        }
        UI_Manage->Clear();
        SetUpNewMarket();
        GameData.GameLevel = 2;
        // Taken last, so the copy holds the new market and the game level along with the fresh
        // board.
        started_ = GameData;
    }

    // The record each case is reset to, so that no case sees amounts another one left behind.
    T_GameData started_{};
};

// Each rule that adds to an amount, run once right at (or just below) its
// bound: the amount stops at the bound, and the check still accepts the
// record, so a save made now loads again.
TEST_F(MoneyBounds, EveryRuleThatAddsStopsAtTheBoundTheLoadCheckUses) {
    // Both references point into the global record and are captured by the case lambdas. The loop
    // resets the record by assigning to the same object, so they go on naming these two seats.
    T_PlayerData& person = GameData.Players[0];
    T_PlayerData& computer = GameData.Players[1];
    // The loop sets the clock, calls setUp, checks the record, then calls run and expect. The
    // clock steers the rules' chance: at 1234, for example, the month's rate comes out as 9 % and
    // the index rises by 0.15.
    struct Case {
        const char* what;
        uint32_t clock;
        std::function<void()> setUp;
        std::function<void()> run;
        std::function<void()> expect;
    };
    // Makes a month's payment due. Counting 1 January as day 1, day 32 is 1 February, and the turn
    // count is kept in step: 32 days of two seats are 64 turns.
    const auto dueMonth = [] {
        GameData.DayCount = 32;  // 1 February 1000
        GameData.TurnCount = 32 * GameData.PlayerCount;
        GameData.Month = 2;
        GameData.Day = 1;
        // Zero stands for no month paid yet; the play test below reads a nonzero value as a
        // payment made.
        GameData.LastInterestDay = 0;
    };
    const Case cases[] = {
        {"a month's interest on deposits near both bounds, the index near its top", 1234,  // rate 9 %, index + 0.15
         [&] {
             dueMonth();
             // At 9 % the interest would be about 90 million, but there is room for only 5, so 5
             // is paid. The computer's debt mirrors this at the lower bound and grows by just 5.
             person.Deposit = kMoneyLimit - 5;
             computer.Deposit = -kMoneyLimit + 5;
             // A rise of 0.15 from here would pass the top by about 0.14, so the index has to stop
             // at the bound.
             GameData.PriceIndex = kHighestPriceIndex - 0.01f;
         },
         [] { ASSERT_EQ(MonthlyInterest(), 0); },
         [&] {
             EXPECT_EQ(person.Deposit, kMoneyLimit);
             EXPECT_EQ(computer.Deposit, -kMoneyLimit);
             EXPECT_EQ(GameData.PriceIndex, kHighestPriceIndex);
             EXPECT_TRUE(AnyBoxHas("存款增加『 5 』")) << "the notice shows what was paid";
             EXPECT_TRUE(AnyBoxHas("存款增加『 -5 』"));
         }},
        {"the start square's subsidy on cash at the bound", 0,
         [&] {
             GameData.DayCount = 9;
             GameData.TurnCount = 9 * GameData.PlayerCount;
             // setUp runs after the loop has chosen seat 2, so this choice of the person's seat
             // holds. Seat numbers count from 1, while Players and Moves are indexed from 0.
             GameData.CurPlayerNo = 1;
             GameData.Moves[0].Tile = 0;
             GameData.GameLevel = 0;
             person.Cash = kMoneyLimit;
         },
         [] { StartTileBonus(); }, [&] { EXPECT_EQ(person.Cash, kMoneyLimit); }},
        {"the prices-up card at the top of the index", 0, [] { GameData.PriceIndex = kHighestPriceIndex; },
         [] { ApplyChanceDestinyCard(kPricesUp, 0); },
         [] { EXPECT_EQ(GameData.PriceIndex, kHighestPriceIndex); }},
        {"the prices-down card at the bottom of the index", 0, [] { GameData.PriceIndex = kLowestPriceIndex; },
         [] { ApplyChanceDestinyCard(kPricesDown, 0); },
         [] { EXPECT_EQ(GameData.PriceIndex, kLowestPriceIndex); }},
        {"the computer sells the most shares a record holds into a full deposit", 0,
         [&] {
             computer.Deposit = kMoneyLimit;
             // Each traded stock is held at the bound with a cost of 0.01, so any higher price is
             // a gain. With the deposit full there is no room for proceeds from any of them.
             for (int k = 0; k < kTradedStocks; ++k) {
                 computer.Holdings[k].Shares = kMoneyLimit;
                 computer.Holdings[k].AvgCost = 1;
             }
         },
         [] { ComputerStockTrade(); },
         [&] {
             EXPECT_EQ(computer.Deposit, kMoneyLimit);
             EXPECT_EQ(computer.Holdings[0].Shares, kMoneyLimit) << "no room for the proceeds: the shares stay";
         }},
        {"the computer buys a fallen stock with a holding near the bound", 0,
         [&] {
             computer.Deposit = kMoneyLimit;
             // The lowest price against a start price set to the highest makes this the fallen
             // stock that the computer buys.
             GameData.StockStates[0].Price = static_cast<float>(GameData.Stocks[0].MinPrice);
             GameData.Stocks[0].StartPrice = GameData.Stocks[0].MaxPrice;  // fallen by a fifth or more
             // Leaves room for exactly 10 more shares while the deposit could pay for many more,
             // so the holding, not the money, limits the purchase.
             computer.Holdings[0].Shares = kMoneyLimit - 10;
             computer.Holdings[0].AvgCost = static_cast<int16_t>(GameData.Stocks[0].MaxPrice);
         },
         [] { ComputerStockTrade(); },
         [&] { EXPECT_EQ(computer.Holdings[0].Shares, kMoneyLimit); }},
        {"the computer sells a card with cash at the bound", 0,
         [&] {
             // The row looks only for the sale notice; that the cash stayed within its bound is
             // left to the record check at the end of the loop.
             computer.Cash = kMoneyLimit;
             computer.Cards[0] = ckDice;
             computer.CardCount = 1;
         },
         [] { ComputerCardShop(); },
         [] { EXPECT_TRUE(AnyBoxHas("賣出『 1 』張卡片")); }},
        {"the computer wins at the beginners' casino with cash and jackpot at the bound", 199,
         [&] {
             // Winnings would lift the cash past its bound, and the jackpot starts at its own
             // bound too, so both must come out unchanged.
             computer.Cash = kMoneyLimit;
             GameData.Jackpot = kMoneyLimit;
         },
         [] { ComputerCasinoLow(1, ltCasinoBeginner); },
         [&] {
             EXPECT_EQ(computer.Cash, kMoneyLimit);
             EXPECT_EQ(GameData.Jackpot, kMoneyLimit);
         }},
        {"the computer wins at the first-class casino with cash at the bound", 203,
         [&] { computer.Cash = kMoneyLimit; }, [] { ComputerCasinoMid(1, ltCasinoFirst); },
         [&] { EXPECT_EQ(computer.Cash, kMoneyLimit); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing comes first, so that a notice found by expect can only come from this case.
        UI_Manage->Clear();
        GameData = started_;
        GameData.CurPlayerNo = 2;
        platform::CurrentHeadless()->SetClock(c.clock);
        c.setUp();
        // Checked before the rule runs, so that a refusal afterwards is the rule's doing and not
        // the set-up's.
        ASSERT_EQ(CheckGameData(GameData), std::nullopt) << "the case starts from a record that loads";
        c.run();
        c.expect();
        EXPECT_EQ(CheckGameData(GameData), std::nullopt);
    }
    UI_Manage->Clear();
}

// Totals past 2^31 rank in their true order and show as the largest 32-bit
// number rather than wrapping round to a debt.
TEST_F(MoneyBounds, TheRankingAddsTotalsPastThirtyTwoBits) {
    T_PlayerData& rich = GameData.Players[0];
    rich.Cash = kMoneyLimit;
    rich.Deposit = kMoneyLimit;
    // Cash and deposit alone make 2,000,000,000, which still fits in 32 bits; the value of the
    // shares carries the total past 2,147,483,647.
    rich.Holdings[0].Shares = kMoneyLimit;
    GameData.StockStates[0].Price = static_cast<float>(GameData.Stocks[0].MaxPrice);
    // A small but positive total: had the rich seat's sum wrapped to a negative number, this seat
    // would lead the ranking.
    GameData.Players[1].Cash = 1000;
    GameData.Players[1].Deposit = 0;

    // Constructing the screen works out the order and totals and sets TopPlayer, so they can be
    // read at once.
    T_MonthTop top;
    const int64_t shares = ShareValueOf(rich);
    ASSERT_GT(shares, 0);
    EXPECT_EQ(top.Order[0], 0);
    EXPECT_EQ(TopPlayer, 0);
    // The ranking keeps the exact 64-bit sum, while the player info column below cuts the same
    // total off at the 32-bit maximum.
    EXPECT_EQ(top.Totals[0], int64_t{2} * kMoneyLimit + shares);
    EXPECT_EQ(ComputePlayerInfoColumn(0).Total, std::numeric_limits<int32_t>::max());
}

// The richest record the load check accepts (every seat's money, shares,
// the jackpot and the price index at their bounds), or one whose seats owe
// the most it accepts, taken up through the load path and played on by the
// computer on each board: after every rules tick the record still loads.
TEST(MoneyBoundsPlay, AKeptGameAtTheBoundsPlaysOnAndStillLoads) {
    ASSERT_EQ(wholegame::MissingBoardFile(), "") << "is not built: the content builder failed";
    struct Case {
        const char* what;
        int32_t money;  // cash and deposit of every seat
        int32_t shares;  // of each company, bought at 0.01
    };
    const Case cases[] = {
        {"every seat as rich as a record may be", kMoneyLimit, kMoneyLimit},
        {"every seat as deep in debt as a record may be", -kMoneyLimit, kMoneyLimit},
    };
    // One session serves all four games, two cases on two boards each.
    wholegame::Session session;
    for (const Case& c : cases) {
        for (const uint8_t mapNo : {1, 2}) {
            // The board number is widened to int because a uint8_t would be streamed as a
            // character.
            SCOPED_TRACE(testing::Message() << c.what << ", board " << int{mapNo});
            bool monthPaid = false;
            std::string refused;
            const wholegame::Result result = session.Play({
                .mapNo = mapNo,
                .dayLimit = 0,
                .seats = 4,
                .moneyLevel = 2,
                .checkRules = false,
                .afterTick =
                    [&] {
                        // Latched, so one payment seen after any tick counts for the whole game.
                        monthPaid = monthPaid || GameData.LastInterestDay != 0;
                        const auto damage = CheckGameData(GameData);
                        // Only the first refusal is kept, with its day, since that points nearest
                        // to the rule that broke the record.
                        if (damage && refused.empty()) {
                            refused = "day " + std::to_string(GameData.DayCount) + ": " + *damage;
                        }
                    },
            },
            {.change =
                    [&](T_GameData& record) {
                        // The change is made to the kept record before play goes on, so these
                        // extreme amounts pass through loading as well as through the rules.
                        for (int seat = 0; seat < record.PlayerCount; ++seat) {
                            T_PlayerData& player = record.Players[seat];
                            player.Cash = c.money;
                            player.Deposit = c.money;
                            for (int k = 0; k < kTradedStocks; ++k) {
                                player.Holdings[k].Shares = c.shares;
                                player.Holdings[k].AvgCost = 1;
                            }
                        }
                        // The jackpot and index stand at their upper bounds in the debt case too.
                        record.Jackpot = kMoneyLimit;
                        record.PriceIndex = kHighestPriceIndex;
                    },
             .frameLimit = 6000});
            EXPECT_EQ(refused, "") << "a save would be refused";
            EXPECT_NE(result.end, wholegame::End::Stalled);
            // Only the rich games must get as far as a month's payment; the debt games may end
            // without one.
            if (c.money > 0) {
                EXPECT_TRUE(monthPaid) << "no month was paid in " << result.frames << " frames";
            }
        }
    }
}

}  // namespace
