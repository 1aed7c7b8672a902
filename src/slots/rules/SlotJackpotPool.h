#pragma once

#include <cstdint>

// A machine's progressive jackpot as a slot session sees it. A spin that wins the pool
// claims what it won before the save that owes the win, so that no start after a kill
// pays the same pool twice; the rest of the pool (at least the starting amount) is what
// the pool starts again from once the win is shown.
class SlotJackpotPool {
  public:
    virtual ~SlotJackpotPool() = default;

    // What a jackpot line pays now.
    virtual std::int64_t Amount() = 0;
    // A spin won that much of the pool: the saves hold the rest from now on.
    virtual void Claim(std::int64_t paid) = 0;
    // The spin that claimed the pool could not be charged: the claim is taken back.
    virtual void Unclaim() = 0;
    // The pool starts again from what the claim left.
    virtual void Reset() = 0;
};
