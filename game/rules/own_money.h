#pragma once
// How much of a seat's own money may move between its cash, its deposit and
// its shares. Such a move is no payment: it may not lose anything to the
// money bound, so what the receiving side has no room for stays where it was.

#include <cstdint>
#include <functional>

// The most of `from` that can move into `into` (cash into the deposit or
// back) with `into` staying within the money bound: all of `from` when it
// fits. A debt (negative `from`) moves only as far as `into` can take on
// debt; the result then lies between `from` and 0.
int32_t MovableAmount(int32_t from, int32_t into);

// The most of `held` shares (0..held) whose proceeds, as `proceeds` works them
// out for a number of shares, `deposit` still takes within the money bound.
// `proceeds` must not fall as the number grows.
int32_t SharesTheDepositTakes(int32_t held, int32_t deposit, const std::function<int32_t(int32_t)>& proceeds);
