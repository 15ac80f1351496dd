/*
 * Feeds key sequences to a fresh T_KeypadEntry and compares Amount with values worked out by hand.
 * One table checks the amount after each key under a limit of zero or more. The second test drives
 * one entry to the int32_t maximum and holds another at a negative limit.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/screens/keypad_entry.h"

namespace {

using K = T_KeypadKey;

TEST(BankKeypad, KeysBuildTheAmountAndTheLimitCutsItAtOnce) {
    constexpr int32_t kBig = 1000000;
    struct Case {
        const char* what;
        int32_t limit;
        std::vector<K> keys;
        std::vector<int32_t> amounts;  // after each key
    };
    // In the row with MAX, backspace and 5, backspace turns 123 into 12 and the digit then gives
    // 12 + 5 = 17. Appending would make 125, cut to 123, so the row tells the two apart.
    const Case cases[] = {
        {"digits append", kBig, {K::Digit1, K::Digit2, K::Digit3}, {1, 12, 123}},
        {"00 multiplies by 100, backspace drops a digit, C starts over",
         kBig, {K::Digit1, K::Digit2, K::Digit3, K::DoubleZero, K::Backspace, K::Clear, K::Digit4},
         {1, 12, 123, 12300, 1230, 0, 4}},
        {"0 or 00 first leaves 0 but the next digit appends", kBig, {K::Zero, K::DoubleZero, K::Digit5}, {0, 0, 5}},
        {"a number above the limit is cut to it", 40, {K::Digit5, K::Zero}, {5, 40}},
        {"saving 7000 with 5000 cash", 5000, {K::Digit7, K::Zero, K::Zero, K::Zero}, {7, 70, 700, 5000}},
        {"MAX then digits stays at the limit", 123, {K::Max, K::Digit4, K::Digit4}, {123, 123, 123}},
        {"MAX before any digit: backspace then a digit adds it", 123, {K::Max, K::Backspace, K::Digit5},
         {123, 12, 17}},
        {"nothing to move: every key leaves 0", 0, {K::Digit9, K::Max, K::DoubleZero}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        T_KeypadEntry entry;
        for (size_t k = 0; k < c.keys.size(); ++k) {
            entry.Press(c.keys[k], c.limit);
            EXPECT_EQ(entry.Amount, c.amounts[k]) << c.what << ", key " << k + 1;
        }
    }
}

TEST(BankKeypad, LongEntriesNeverWrapRoundAndADebtLimitHoldsTheAmountAtTheDebt) {
    T_KeypadEntry entry;
    const int32_t most = std::numeric_limits<int32_t>::max();
    for (int k = 0; k < 14; ++k) {
        // The amounts run 9, 900, 9009 up to 900900900 after six keys. The seventh would make
        // 9009009009, beyond int32_t, so from there the amount must sit at the limit.
        entry.Press(k % 2 == 0 ? K::Digit9 : K::DoubleZero, most);
        ASSERT_GE(entry.Amount, 0) << "key " << k + 1;
    }
    EXPECT_EQ(entry.Amount, most);

    // A deposit in debt: the amount is the debt and no key moves it further
    // below zero.
    T_KeypadEntry debt;
    debt.Cap(-500);
    EXPECT_EQ(debt.Amount, -500);
    // Clear gives 0 under a positive limit, but 0 lies above -500, so here it must end at the debt
    // as well.
    for (const K key : {K::Digit7, K::Digit7, K::DoubleZero, K::Backspace, K::Clear, K::Max}) {
        debt.Press(key, -500);
        EXPECT_EQ(debt.Amount, -500);
    }
}

}  // namespace
