/*
 * Works out how much can move between cash, deposit and shares before the receiving side passes
 * kMoneyLimit. The functions only compute amounts and leave the record to the caller, and they
 * take differences in 64 bits so that these cannot overflow.
 */
#include "game/rules/own_money.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/record/record_limits.h"

int32_t MovableAmount(int32_t from, int32_t into) {
    if (from >= 0) {
        const int64_t room = std::max<int64_t>(0, int64_t{kMoneyLimit} - into);
        return static_cast<int32_t>(std::min<int64_t>(from, room));
    }
    // With a limit of 1000, from -500 and into -800 leave room for -200, so -300 stays behind.
    const int64_t debtRoom = std::min<int64_t>(0, -int64_t{kMoneyLimit} - into);
    return static_cast<int32_t>(std::max<int64_t>(from, debtRoom));
}

int64_t PaymentRoom(int32_t cash, int32_t deposit) {
    // With a limit of 1000, cash 900 and deposit -300 give 400: 300 clears the debt and 100
    // reaches cash.
    const int64_t room = int64_t{kMoneyLimit} - cash - std::min(deposit, 0);
    return std::clamp<int64_t>(room, 0, std::numeric_limits<int32_t>::max());
}

int64_t SaleProceeds(double value) {
    // Clamping would let NaN through, and converting it to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // Far beyond any shares x price a record holds, and within 64 bits.
    constexpr double kFarBeyond = 1e18;
    return static_cast<int64_t>(std::trunc(std::clamp(value, -kFarBeyond, kFarBeyond)));
}

int32_t SharesThatFit(int32_t held, int64_t room, const std::function<int64_t(int32_t)>& proceeds) {
    if (held <= 0 || room < 0) {
        return 0;
    }
    if (proceeds(held) <= room) {
        return held;
    }
    // Halving search: the proceeds of `fits` shares fit, those of `passes`
    // do not (selling none pays nothing).
    int32_t fits = 0;
    int32_t passes = held;
    // With 10 held at 30 each and room 100, the middles 5, 2, 3 and 4 leave fits at 3.
    while (passes - fits > 1) {
        const int32_t middle = fits + (passes - fits) / 2;
        if (proceeds(middle) <= room) {
            fits = middle;
        } else {
            passes = middle;
        }
    }
    return fits;
}

int32_t SharesTheDepositTakes(int32_t held, int32_t deposit, const std::function<int64_t(int32_t)>& proceeds) {
    return SharesThatFit(held, int64_t{kMoneyLimit} - deposit, proceeds);
}
