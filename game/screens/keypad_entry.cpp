/*
 * Turns key presses into an amount held within a limit. Multiplier is 1 until a digit or zero key
 * sets it to 10, and Clear puts it back.
 */
#include "game/screens/keypad_entry.h"

#include <algorithm>

namespace {

constexpr int32_t kAppendFactor = 10;

int32_t Clamped(int64_t value, int32_t limit) {
    // For a limit of -500 both bounds are -500, so every value becomes -500.
    const int64_t lowest = std::min<int64_t>(0, limit);
    return static_cast<int32_t>(std::clamp<int64_t>(value, lowest, limit));
}

}  // namespace

void T_KeypadEntry::Press(T_KeypadKey key, int32_t limit) {
    // Products are formed in 64 bits and cut before they are stored, so no
    // run of keys can wrap the amount round to the other sign.
    const int64_t amount = Amount;
    const int64_t multiplier = Multiplier;
    switch (key) {
        case T_KeypadKey::Clear:
            Amount = 0;
            Multiplier = 1;
            break;
        case T_KeypadKey::Max:
            Amount = limit;
            break;
        case T_KeypadKey::Backspace:
            Amount = Amount / 10;
            break;
        case T_KeypadKey::DoubleZero:
            // Multiplies twice, once per zero: 12 becomes 1200.
            Amount = Clamped(amount * multiplier * multiplier, limit);
            Multiplier = kAppendFactor;
            break;
        case T_KeypadKey::Zero:
            Amount = Clamped(amount * multiplier, limit);
            Multiplier = kAppendFactor;
            break;
        default: {
            // Needs Digit1 to Digit9 to stay consecutive in the enum; Digit7 gives 7, turning 12
            // into 127.
            const int64_t digit = static_cast<int64_t>(key) - static_cast<int64_t>(T_KeypadKey::Digit1) + 1;
            Amount = Clamped(amount * multiplier + digit, limit);
            Multiplier = kAppendFactor;
            break;
        }
    }
    // Also covers Clear and Backspace, which do not clamp: under a negative limit, Clear's 0
    // becomes the limit.
    Cap(limit);
}

void T_KeypadEntry::Cap(int32_t limit) { Amount = Clamped(Amount, limit); }
