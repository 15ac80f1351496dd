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

// The most a payment to a seat through the money rule (AddMoney) may bring
// without the seat's cash passing the money bound: the rule settles a debt in
// the deposit from the payment first. A payment is a 32-bit amount, so the
// room never exceeds one.
int64_t PaymentRoom(int32_t cash, int32_t deposit);

// What a sale of shares pays, worked out in floating point and truncated
// toward zero, in 64 bits and not cut at the money bound: whatever shares
// are worth above the bound must not vanish before it is compared with the
// room of the side that receives it. Something that is not a number is 0.
int64_t SaleProceeds(double value);

// The most of `held` shares (0..held) whose proceeds, as `proceeds` works them
// out for a number of shares, come to no more than `room`. `proceeds` must
// not fall as the number grows.
int32_t SharesThatFit(int32_t held, int64_t room, const std::function<int64_t(int32_t)>& proceeds);

// The same for proceeds that go into `deposit`, which stays within the money
// bound.
int32_t SharesTheDepositTakes(int32_t held, int32_t deposit, const std::function<int64_t(int32_t)>& proceeds);
