#include "game/rules/own_money.h"

#include <algorithm>

#include "game/record/record_limits.h"

int32_t MovableAmount(int32_t from, int32_t into) {
    if (from >= 0) {
        const int64_t room = std::max<int64_t>(0, int64_t{kMoneyLimit} - into);
        return static_cast<int32_t>(std::min<int64_t>(from, room));
    }
    const int64_t debtRoom = std::min<int64_t>(0, -int64_t{kMoneyLimit} - into);
    return static_cast<int32_t>(std::max<int64_t>(from, debtRoom));
}

int32_t SharesTheDepositTakes(int32_t held, int32_t deposit, const std::function<int32_t(int32_t)>& proceeds) {
    if (held <= 0) {
        return 0;
    }
    const int64_t room = int64_t{kMoneyLimit} - deposit;
    if (proceeds(held) <= room) {
        return held;
    }
    // Halving search: the proceeds of `fits` shares fit, those of `passes`
    // do not (selling none pays nothing).
    int32_t fits = 0;
    int32_t passes = held;
    while (passes - fits > 1) {
        const int32_t middle = fits + (passes - fits) / 2;
        if (proceeds(middle) <= room) {
            fits = middle;
        } else {
            passes = middle;
        }
    }
    return room >= 0 ? fits : 0;
}
