#pragma once

#include <cstdint>

#include "slots/rules/SlotFreeSpinAccount.h"

// Where a slot session takes its stakes and pays its wins. A spin's win is owed from the
// save that charges the spin until the save that pays it, so that a game killed while the
// reels turn pays it at the next start and never twice.
class SlotWallet {
  public:
    virtual ~SlotWallet() = default;

    // Whether a spin of that stake can be charged now.
    virtual bool CanPay(std::int64_t stake) const = 0;
    // Takes the stake (0 for a spin that costs no coins), owes the win and keeps the free
    // spins owed after the spin, in one save, so that free spins won are not lost to a
    // kill or to leaving the machine. False, with nothing changed, when the stake cannot
    // be taken.
    virtual bool ChargeSpin(std::int64_t stake, std::int64_t owedWin,
                            const SlotFreeSpinAccount::Left& freeSpinsLeft) = 0;
    // Pays the win and owes nothing more, in one save.
    virtual void PayOwedWin(std::int64_t win) = 0;
};
