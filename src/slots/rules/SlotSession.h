#pragma once

#include <cstdint>

#include "slots/rules/SlotBet.h"
#include "slots/rules/SlotDataResult.h"
#include "slots/rules/SlotFreeSpinAccount.h"
#include "slots/rules/SlotJackpotPool.h"
#include "slots/rules/SlotRule.h"
#include "slots/rules/SlotStake.h"
#include "slots/rules/SlotWallet.h"

// One player at one slot machine, without views: the stake, each spin drawn by the rules
// and charged to the wallet or played free, the free spins won, the progressive jackpot
// claimed, and the win owed from the save that charges a spin to the save that pays it.
// The machine's components show what it decides; `casino slots simulate` plays it too.
//
// A spin: StartSpin draws and charges it; FinishSpin, when the reels stop, pays it; then
// ApplyWinEffects, once, adds the free spins it won or starts the jackpot again (at the
// latest the next StartSpin does). Leave settles a spin the player walks away from.
class SlotSession {
  public:
    enum class SpinStart {
        Started,
        // No free spin is left and the wallet cannot pay the stake; nothing was drawn or
        // the draw is dropped.
        NoMoney,
        // The rules could not evaluate the machine; nothing was taken.
        NoResult,
    };

    // What ApplyWinEffects did.
    struct WinEffects {
        bool jackpotReset = false;
        // The free spins the scatters won, 0 when none.
        int freeSpinsWon = 0;
    };

    // The jackpot lines pay the pool's amount; without a pool the rule's default.
    SlotSession(SlotRule rule, SlotStake stake, SlotWallet& wallet,
                SlotJackpotPool* pool = nullptr);
    SlotSession(const SlotSession&) = delete;
    SlotSession& operator=(const SlotSession&) = delete;

    // A free spin is left or the wallet can pay the stake.
    bool CanAffordSpin() const;
    SpinStart StartSpin();
    // Pays the spin under way and returns its win; 0 when none is under way.
    std::int64_t FinishSpin();
    WinEffects ApplyWinEffects();
    // The player leaves: a spin under way is paid, a jackpot it won starts again; the free
    // spins left go with the session.
    void Leave();

    bool SpinUnderWay() const { return unpaid_; }
    // The last spin started, null before the first or after one that did not start.
    const SlotDataResult* Result() const { return hasResult_ ? &result_ : nullptr; }
    // What the last spin started was played at, and whether it was a free spin.
    const SlotBet& SpinBet() const { return spinBet_; }
    bool SpinWasFree() const { return spinWasFree_; }

    SlotStake& Stake() { return stake_; }
    const SlotStake& Stake() const { return stake_; }
    SlotFreeSpinAccount& FreeSpins() { return freeSpins_; }
    const SlotFreeSpinAccount& FreeSpins() const { return freeSpins_; }
    SlotRule& Rule() { return rule_; }
    const SlotRule& Rule() const { return rule_; }

  private:
    // Takes the stake or a free spin and owes the win; false with nothing taken.
    bool Charge(bool free);

    SlotRule rule_;
    SlotStake stake_;
    SlotWallet& wallet_;
    SlotJackpotPool* pool_;
    SlotFreeSpinAccount freeSpins_;
    SlotDataResult result_;
    SlotBet spinBet_;
    bool hasResult_ = false;
    bool spinWasFree_ = false;
    bool unpaid_ = false;
    bool effectsPending_ = false;
};
