#pragma once

#include <cstdint>

// A machine's progressive jackpot as a slot session sees it. A spin that wins the pool
// claims it before the save that owes the win, so that no start after a kill pays the
// same pool twice; the pool starts again once the win is shown.
class SlotJackpotPool {
  public:
    virtual ~SlotJackpotPool() = default;

    // What a jackpot line pays now.
    virtual std::int64_t Amount() = 0;
    // A spin won the pool: the saves hold the starting pool from now on.
    virtual void Claim() = 0;
    // The spin that claimed the pool could not be charged: the claim is taken back.
    virtual void Unclaim() = 0;
    // The pool starts again from its starting amount.
    virtual void Reset() = 0;
};
