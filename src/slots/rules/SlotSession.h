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

    // A jackpot spin pays the pool's share at its stake (SlotRule::JackpotShare, the whole
    // pool at the stake's top total); without a pool the rule's default.
    SlotSession(SlotRule rule, SlotStake stake, SlotWallet& wallet,
                SlotJackpotPool* pool = nullptr);
    SlotSession(const SlotSession&) = delete;
    SlotSession& operator=(const SlotSession&) = delete;

    // A free spin is left or the wallet can pay the stake.
    bool CanAffordSpin() const {
        return freeSpins_.Remaining() > 0 || wallet_.CanPay(stake_.Total());
    }
    SpinStart StartSpin();
    // Pays the spin under way and returns its win; 0 when none is under way.
    std::int64_t FinishSpin() {
        if (!unpaid_) {
            return 0;
        }
        unpaid_ = false;
        effectsPending_ = true;
        wallet_.PayOwedWin(result_.moneyWin);
        return result_.moneyWin;
    }
    WinEffects ApplyWinEffects() {
        if (!effectsPending_ || !hasResult_) {
            return {};
        }
        effectsPending_ = false;
        const bool wonEffects =
            result_.winType == WinType::JACKPOT || result_.winType == WinType::FREE_SPIN;
        return wonEffects ? ApplyWonEffects() : WinEffects{};
    }
    // The player leaves: a spin under way is paid, a jackpot it won starts again; the free
    // spins left go with the session.
    void Leave();

    bool SpinUnderWay() const { return unpaid_; }
    // What a jackpot spin at the current stake would win now.
    std::int64_t JackpotAtStake() const;
    // The last spin started, null before the first or after one that did not start.
    const SlotDataResult* Result() const { return hasResult_ ? &result_ : nullptr; }
    // The total stake the last spin started was played at, and whether it was free.
    std::int64_t SpinTotalStake() const { return spinTotalStake_; }
    bool SpinWasFree() const { return spinWasFree_; }

    SlotStake& Stake() { return stake_; }
    const SlotStake& Stake() const { return stake_; }
    SlotFreeSpinAccount& FreeSpins() { return freeSpins_; }
    const SlotFreeSpinAccount& FreeSpins() const { return freeSpins_; }
    SlotRule& Rule() { return rule_; }
    const SlotRule& Rule() const { return rule_; }

  private:
    // The jackpot started again or the free spins added.
    WinEffects ApplyWonEffects();
    // Takes the stake or a free spin and owes the win; false with nothing taken.
    bool Charge(bool free, const SlotBet& bet);

    SlotRule rule_;
    SlotStake stake_;
    SlotWallet& wallet_;
    SlotJackpotPool* pool_;
    SlotFreeSpinAccount freeSpins_;
    SlotDataResult result_;
    std::int64_t spinTotalStake_ = 0;
    // The stake of a spin that won free spins, kept for them when they are added: the
    // controls may change the stake before that.
    SlotBet wonFreeSpinsAt_;
    bool hasResult_ = false;
    bool spinWasFree_ = false;
    bool unpaid_ = false;
    bool effectsPending_ = false;
};
