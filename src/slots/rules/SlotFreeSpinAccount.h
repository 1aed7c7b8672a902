#pragma once

#include "slots/rules/SlotBet.h"
#include "slots/rules/SlotDataResult.h"

// The free spins a machine owes the player: a spin uses one if any is left (and takes no
// stake), and a finished spin adds what its scatters won, except on a jackpot spin. Free
// spins are played at the stake of the spin that won them, so changing the stake between
// them changes nothing of what they pay. The count stops at the largest int.
class SlotFreeSpinAccount {
  public:
    // Free spins owed and the stake they are played at, as a save keeps them.
    struct Left {
        int count = 0;
        SlotBet bet;
    };

    // True when a free spin was left; it is used up.
    bool TakeFreeSpin() {
        if (freeSpin_ <= 0) {
            return false;
        }
        --freeSpin_;
        ++played_;
        return true;
    }
    // Gives back a free spin taken for a spin that could not be played.
    void ReturnFreeSpin();
    // Adds the free spins a spin played at that stake won; returns how many were added.
    int Award(const SlotDataResult& result, const SlotBet& bet);
    // What is owed once the spin with that result, played at that stake, adds its free
    // spins (the free spin it used, if any, already taken).
    Left LeftAfter(const SlotDataResult& result, const SlotBet& bet) const;
    // Free spins kept from an earlier visit; nothing for a count of 0 or less.
    void Restore(const Left& kept);
    int Remaining() const { return freeSpin_; }
    int Won() const { return won_; }
    int Played() const { return played_; }
    // The stake the free spins left are played at.
    const SlotBet& Bet() const { return bet_; }
    Left Owed() const { return {freeSpin_, bet_}; }
    void Clear() { *this = SlotFreeSpinAccount(); }

  private:
    int freeSpin_ = 0;
    int won_ = 0;
    int played_ = 0;
    SlotBet bet_;
};
