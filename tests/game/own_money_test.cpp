// A seat moving its own money between cash, deposit and shares right at the
// money bound: what the receiving side has no room for stays where it was,
// so cash + deposit changes by exactly the proceeds of the shares sold and
// nothing is lost to the bound.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/record/record_limits.h"
#include "game/rules/computer_players.h"
#include "game/rules/end_of_game.h"
#include "game/screens/bank.h"
#include "stock_screens_fixture.h"

namespace stocktest {
namespace {

using K = T_KeypadKey;
using OwnMoney = StockScreensTest;

constexpr int32_t kTenPerShare = 1000;  // hundredths: each share sold pays 10
// The price of 1000 hundredths in whole money, used to work out the expected proceeds.
constexpr int32_t kPaidPerShare = 10;

TEST_F(OwnMoney, WhatDoesNotFitStaysWhereItWas) {
    // Builds the steps for one visit to the bank and runs them later. Mode and keys are captured
    // by value because the parameters are gone by the time the loop calls the result.
    const auto bank = [this](T_BankMode mode, std::vector<K> keys) {
        return [this, mode, keys] {
            OpenBank();
            // A failure here leaves only this lambda; the loop still goes on to compare the
            // amounts.
            ASSERT_NE(Bank, nullptr);
            Frame();
            ClickPicture(mode == T_BankMode::Save ? Bank->SaveButton.pic : Bank->TakeButton.pic, Bank->X, Bank->Y);
            // A frame after each click lets the screen act on it before the next one arrives.
            Frame();
            for (const K key : keys) {
                for (const auto& [k, button] : Bank->Keys) {
                    if (k == key) {
                        ClickPicture(button.pic, Bank->X, Bank->Y);
                    }
                }
                Frame();
            }
            ClickPicture(Bank->OkButton.pic, Bank->X, Bank->Y);
            Frame();
            EXPECT_EQ(Bank->Entering, 0) << "OK closes the entry";
        };
    };
    // Sells kStock through the market's keypad. With a deposit 5000 below the bound and 10 paid
    // per share, 500 of 2000 shares go and 1500 stay. A deposit of -300,000,000 has room for
    // 1,300,000,000, so 130,000,000 of 200,000,000 shares are sold.
    const auto sell = [this](std::vector<K> keys) {
        return [this, keys] {
            OpenStockMarket();
            TradeOn(kStock, false, keys);
        };
    };
    const auto computerTrade = [] {
        // The loop makes seat 1 the current one, so the computer's seat has to be chosen here.
        GameData.CurPlayerNo = 2;
        ComputerStockTrade();
    };
    // The sale settles the deposit's debt first and the rest goes to cash. From a debt of
    // 1,000,000,000 with 300,000,000 shares, 200,000,000 are sold: half the proceeds clear the
    // debt, half fill the cash, and 100,000,000 shares stay.
    const auto courtSale = [] { EXPECT_EQ(CheckGameState(), kTickTaken); };
    // Amounts before the run, the action, then the same three amounts expected after it.
    struct Case {
        const char* what;
        int seat;  // 0 the person, 1 the computer
        int32_t cash, deposit, shares;
        std::function<void()> run;
        int32_t cashAfter, depositAfter, sharesAfter;
    };
    // The money bound is 1,000,000,000. A deposit of 999,000,000 has room for 1,000,000, so saving
    // takes cash from 600,000,000 to 599,000,000. Debts move the same way: a deposit at
    // -800,000,000 can take on 200,000,000 more, which leaves a cash debt of 500,000,000 at
    // 300,000,000.
    const Case cases[] = {
        {"the bank's MAX saves what the deposit has room for", 0, 600'000'000, 999'000'000, 0,
         bank(T_BankMode::Save, {K::Max}), 599'000'000, kMoneyLimit, 0},
        {"a typed saving past the deposit's room saves what fits", 0, 600'000'000, 999'000'000, 0,
         bank(T_BankMode::Save, {K::Digit5, K::Zero, K::Zero, K::Zero, K::Zero, K::Zero, K::Zero}),
         599'000'000, kMoneyLimit, 0},
        {"MAX takes nothing into full cash", 0, kMoneyLimit, 500'000'000, 0, bank(T_BankMode::Take, {K::Max}),
         kMoneyLimit, 500'000'000, 0},
        {"a typed taking past the cash's room takes what fits", 0, kMoneyLimit - 300, 500'000'000, 0,
         bank(T_BankMode::Take, {K::Digit9, K::Digit9, K::Digit9}), kMoneyLimit, 500'000'000 - 300, 0},
        {"saving a cash debt moves only what the deposit's debt can take", 0, -500'000'000, -800'000'000, 0,
         bank(T_BankMode::Save, {K::Max}), -300'000'000, -kMoneyLimit, 0},
        {"the keypad's MAX sells what the deposit has room for", 0, 777, kMoneyLimit - 5000, 2000, sell({K::Max}),
         777, kMoneyLimit, 1500},
        {"a typed sale past the deposit's room sells what fits", 0, 777, kMoneyLimit - 5000, 2000,
         sell({K::Digit9, K::Digit9, K::Digit9}), 777, kMoneyLimit, 1500},
        {"nothing is sold into a full deposit", 0, 777, kMoneyLimit, 2000, sell({K::Digit7}), 777, kMoneyLimit,
         2000},
        {"the computer sells what its deposit has room for", 1, 777, kMoneyLimit - 5000, 2000, computerTrade, 777,
         kMoneyLimit, 1500},
        {"the court sale of a debtor's shares settles the deposit's debt from full cash", 0, 900'000'000,
         -kMoneyLimit, 50'000'000, courtSale, 400'000'000, 0, 0},
        // Holdings worth more than the money bound: 2,000,000,000 or 3,000,000,000.
        {"the keypad's MAX at deposit 0 sells what the bound leaves room for", 0, 0, 0, 200'000'000, sell({K::Max}),
         0, kMoneyLimit, 100'000'000},
        {"the keypad's MAX into a deposit in debt sells what settles it and fits", 0, 0, -300'000'000, 200'000'000,
         sell({K::Max}), 0, kMoneyLimit, 70'000'000},
        {"the computer at deposit 0 sells what the bound leaves room for", 1, 0, 0, 200'000'000, computerTrade, 0,
         kMoneyLimit, 100'000'000},
        {"the court pays in full for shares worth more than the bound when the debt makes room", 0, 0, -kMoneyLimit,
         150'000'000, courtSale, 500'000'000, 0, 0},
        {"the court sells what settles the debt and fits and leaves the rest", 0, 0, -kMoneyLimit, 300'000'000,
         courtSale, kMoneyLimit, 0, 100'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartScreens();
        // The person's seat is the default; only the computer's trade changes it.
        GameData.CurPlayerNo = 1;
        GameData.DayLimit = 0;
        for (int k = 0; k < kTradedStocks; ++k) {
            // A fallen stock could tempt the computer to buy, and the purchase would spoil the
            // expected deposit.
            GameData.StockStates[k].Price = static_cast<float>(GameData.Stocks[k].StartPrice);  // none has fallen
        }
        // Must follow the loop above, which would otherwise set this stock's price from its old
        // start price.
        GameData.Stocks[kStock].StartPrice = kTenPerShare;
        GameData.StockStates[kStock].Price = kTenPerShare;
        T_PlayerData& seat = GameData.Players[c.seat];
        seat.Cash = c.cash;
        seat.Deposit = c.deposit;
        seat.StockValue = 0;
        // Emptying the other holdings leaves kStock as the only possible source of proceeds.
        for (T_StockHolding& holding : seat.Holdings) {
            holding.Shares = 0;
            holding.AvgCost = 0;
        }
        seat.Holdings[kStock].Shares = c.shares;
        // A cost of 1 against a price of 10 puts the holding at a gain; an empty holding has no
        // cost.
        seat.Holdings[kStock].AvgCost = c.shares > 0 ? 100 : 0;

        c.run();

        EXPECT_EQ(seat.Cash, c.cashAfter);
        EXPECT_EQ(seat.Deposit, c.depositAfter);
        EXPECT_EQ(seat.Holdings[kStock].Shares, c.sharesAfter);
        // Worked out from the shares left, so the money is checked against what was really sold:
        // 2000 down to 1500 is 500 shares and 5000 in money. The sums use 64 bits because proceeds
        // alone can reach 2,000,000,000.
        const int64_t sold = int64_t{c.shares} - seat.Holdings[kStock].Shares;
        EXPECT_EQ(int64_t{seat.Cash} + seat.Deposit, int64_t{c.cash} + c.deposit + sold * kPaidPerShare)
            << "cash + deposit change by the proceeds of the shares sold, and by nothing else";
        // The cost is compared only while shares remain.
        if (c.sharesAfter > 0) {
            EXPECT_EQ(seat.Holdings[kStock].AvgCost, 100) << "the shares kept keep their cost";
        }
    }
    UI_Manage->Clear();
}

}  // namespace
}  // namespace stocktest
