/*
 * Checks how the open bank screen moves money between a player's cash and deposit. The fixture
 * opens the bank for each test and works on player 0. Amounts are entered either by calling
 * StartEntry, PressKey and Confirm directly, or by placing the mouse on a button's picture and
 * running one frame. Money may move only at the confirming step, so the tests look at the balances
 * around it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/global_data.h"
#include "game/screens/bank.h"
#include "rules_fixture.h"

namespace {

using K = T_KeypadKey;

class BankScreen : public rulestest::RulesTest {
protected:
    // The base set-up has to come before OpenBank. A failed ASSERT here keeps the test body from
    // running, so the tests can use Bank without checking it again.
    void SetUp() override {
        RulesTest::SetUp();
        OpenBank();
        ASSERT_NE(Bank, nullptr);
        ASSERT_NE(Bank->PanelPic, nullptr) << "Bank.Ani is not built";
    }

    static T_PlayerData& Player() { return GameData.Players[0]; }

    // A click in the middle of a picture drawn at the bank's origin (or at
    // `x`, `y`), then one frame of the top screen.
    static void Click(PicRef pic, int32_t x, int32_t y) {
        // A null picture, such as KeyPic returns for a key the bank does not have, fails here. The
        // ASSERT leaves only this function, and the calling test goes on.
        ASSERT_NE(pic, nullptr);
        GData.MouseX = gametest::MiddleX(pic, x);
        GData.MouseY = gametest::MiddleY(pic, y);
        // The release flag is up for a single frame; left set, the next Run would see the same
        // click again.
        GData.LeftUp = 1;
        UI_Manage->Run();
        GData.LeftUp = 0;
    }
    static void Click(PicRef pic) { Click(pic, Bank->X, Bank->Y); }

    static PicRef KeyPic(K key) {
        for (const auto& [k, button] : Bank->Keys) {
            if (k == key) {
                return button.pic;
            }
        }
        return nullptr;
    }
};

TEST_F(BankScreen, MoneyMovesOnlyOnOkAndOnlyWhatThePlayerHas) {
    struct Case {
        const char* what;
        int32_t cash, deposit;
        T_BankMode mode;
        std::vector<K> keys;
        int32_t cashAfter, depositAfter;
    };
    const Case cases[] = {
        {"saving 7000 with 5000 cash saves 5000", 5000, 100, T_BankMode::Save,
         {K::Digit7, K::Zero, K::Zero, K::Zero}, 0, 5100},
        {"taking from an empty deposit moves nothing", 300, 0, T_BankMode::Take, {K::Digit5, K::Zero}, 300, 0},
        {"MAX takes the whole deposit", 10, 4321, T_BankMode::Take, {K::Max}, 4331, 0},
        {"C before OK moves nothing", 5000, 0, T_BankMode::Save, {K::Digit9, K::Clear}, 5000, 0},
        {"a deposit in debt is settled from cash", 1000, -500, T_BankMode::Take, {K::Digit7, K::Digit7},
         500, 0},
    };
    for (const Case& c : cases) {
        Player().Cash = c.cash;
        Player().Deposit = c.deposit;
        Bank->StartEntry(c.mode);
        // No frame runs in this loop, so the cap has to be applied by hand. It matters in the debt
        // case: the limit of -500 pulls the fresh amount 0 down to -500, and confirming a take of
        // -500 leaves cash 1000 - 500 = 500 and deposit 0.
        Bank->Entry.Cap(Bank->Limit());  // what every frame does
        for (const K key : c.keys) {
            Bank->PressKey(key);
        }
        EXPECT_EQ(Player().Cash, c.cash) << c.what << ": nothing moves before OK";
        Bank->Confirm();
        EXPECT_EQ(Player().Cash, c.cashAfter) << c.what;
        EXPECT_EQ(Player().Deposit, c.depositAfter) << c.what;
        EXPECT_EQ(Bank->Entering, 0) << c.what;
        EXPECT_EQ(Bank->Entry.Amount, 0) << c.what;
    }
}

TEST_F(BankScreen, TheButtonsOnScreenRunAnEntryAndTheQuitSignDropsAnOpenOne) {
    Player().Cash = 900;
    Player().Deposit = 50;
    Click(Bank->SaveButton.pic);
    EXPECT_EQ(Bank->Entering, 255);
    EXPECT_EQ(Bank->Mode, T_BankMode::Save);
    Click(KeyPic(K::Digit4));
    Click(KeyPic(K::Digit2));
    EXPECT_EQ(Bank->Entry.Amount, 42);
    Click(Bank->OkButton.pic);
    // Saving 42 gives 900 - 42 = 858 in cash and 50 + 42 = 92 on deposit.
    EXPECT_EQ(Player().Cash, 858);
    EXPECT_EQ(Player().Deposit, 92);
    EXPECT_EQ(Bank->Entering, 0);

    // Take 9 from the 92, then leave before OK: nothing moves, the bank goes
    // and nothing else opens (the walk goes on).
    Click(Bank->TakeButton.pic);
    Click(KeyPic(K::Digit9));
    EXPECT_EQ(Bank->Entry.Amount, 9);
    // The quit sign belongs to GameMain and is placed at 0, 544 on the screen, not relative to the
    // bank's origin.
    Click(GameMain->QuitPics[0], 0, 544);
    EXPECT_EQ(Bank, nullptr);
    EXPECT_EQ(Player().Cash, 858);
    EXPECT_EQ(Player().Deposit, 92);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(BankScreen, AnAmountLeftOverIsCutWhenTheMoneyBehindItShrinks) {
    Player().Cash = 800;
    Bank->StartEntry(T_BankMode::Save);
    Bank->PressKey(K::Max);
    Bank->Confirm();  // 800 saved, amount back to 0
    Bank->StartEntry(T_BankMode::Take);
    Bank->PressKey(K::Max);
    // No key follows this change, so only the frame run next can bring the amount down to the
    // smaller deposit.
    Player().Deposit -= 300;  // the deposit shrinks while the entry is open
    UI_Manage->Run();
    EXPECT_EQ(Bank->Entry.Amount, Player().Deposit);
}

}  // namespace
