#pragma once
// The bounds the amounts of a game record stay within. Play stops every sum
// at them (a payment that would pass a bound leaves the amount at the bound,
// and the value of a seat's shares is worked out no higher), and the load
// check (record_check.h) refuses a record beyond them: so every record the
// rules make loads again, and any two amounts of a record, added, still fit
// 32 bits.

#include <algorithm>
#include <cmath>
#include <cstdint>

// Cash, deposits, the jackpot, the value of a seat's shares and the shares a
// seat holds in one company, either way.
constexpr int32_t kMoneyLimit = 1'000'000'000;
// The most days or turns a card puts on any count-down of a seat (sleep,
// waived, doubled or free tolls, cheap or double building): the cards that
// set them assert that they keep to it.
constexpr int16_t kLongestSpell = 6;
// Turns counted: the count stops here, where no game gets to.
constexpr uint32_t kMostTurns = 0x7FFF'FFFF;
// The price index.
constexpr float kLowestPriceIndex = 0.1f;
constexpr float kHighestPriceIndex = 50.0f;

// a + b, stopped at the money bound on either side.
inline int32_t ClampedSum(int64_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, -kMoneyLimit, kMoneyLimit));
}

// An amount worked out in floating point (shares x price), truncated toward
// zero and stopped at the money bound; something that is not a number is 0.
inline int32_t ClampedAmount(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int32_t>(std::trunc(std::clamp<double>(value, -kMoneyLimit, kMoneyLimit)));
}

// The price index after a change, kept within its bounds.
inline float ClampedPriceIndex(long double value) {
    return static_cast<float>(std::clamp<long double>(value, kLowestPriceIndex, kHighestPriceIndex));
}
