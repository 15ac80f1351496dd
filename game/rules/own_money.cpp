#include "game/rules/own_money.h"

#include <algorithm>
#include <ranges>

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
    if (room < 0) {
        return 0;
    }
    // The proceeds never fall as the number grows: of the numbers 1..held-1,
    // those whose proceeds fit come first, and they are the shares to sell
    // (selling none pays nothing).
    const auto fewer = std::views::iota(int32_t{1}, held);
    const auto fits = [&](int32_t shares) { return proceeds(shares) <= room; };
    const auto firstPast = std::ranges::partition_point(fewer, fits);
    return static_cast<int32_t>(firstPast - fewer.begin());
}
