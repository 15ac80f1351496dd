#pragma once
// The number entry shared by the bank and the share-trading keypad: digit keys
// append, 00 and 0 multiply, C starts over, backspace drops the last digit
// and MAX takes the limit. The first digit after C (or at the start) adds
// itself instead of appending, because the entry only starts multiplying by
// ten once some digit key has been pressed.

#include <cstdint>

enum class T_KeypadKey : uint8_t {
    Clear,
    Max,
    Backspace,
    DoubleZero,
    Zero,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

struct T_KeypadEntry {
    int32_t Amount = 0;
    int32_t Multiplier = 1;

    // Applies one key; the result is cut to the limit at once.
    void Press(T_KeypadKey key, int32_t limit);
    // Keeps Amount within the limit. A limit of 0 or more allows 0..limit;
    // a negative limit (a deposit in debt) allows only the limit itself, so
    // the keys can never push the amount further below zero.
    void Cap(int32_t limit);
    void Reset() { *this = T_KeypadEntry{}; }
};
