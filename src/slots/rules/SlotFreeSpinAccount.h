#pragma once

#include "slots/rules/SlotDataResult.h"

// The free spins a machine owes the player. The machine and the simulator keep them the
// same way: a spin uses one if any is left (and takes no stake), and a finished spin adds
// what its scatters won, except on a jackpot spin.
class SlotFreeSpinAccount {
  public:
    // True when a free spin was left; it is used up.
    bool TakeFreeSpin();
    // Gives back a free spin taken for a spin that could not be played.
    void ReturnFreeSpin();
    // Adds the free spins a spin won; returns how many were added.
    int Award(const SlotDataResult& result);
    int Remaining() const { return freeSpin_; }
    void Clear() { freeSpin_ = 0; }

  private:
    int freeSpin_ = 0;
};
