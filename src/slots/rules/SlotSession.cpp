/*
 * Plays spins against a wallet and an optional jackpot pool, keeping what is taken and what is
 * owed in step. StartSpin settles the last spin's effects, draws, then has Charge book the spin or
 * undo its steps. The flags hasResult_, unpaid_ and effectsPending_ carry the spin from one call
 * to the next.
 */
#include "slots/rules/SlotSession.h"

#include <utility>

SlotSession::SlotSession(SlotRule rule, SlotStake stake, SlotWallet& wallet, SlotJackpotPool* pool)
    : rule_(std::move(rule)), stake_(std::move(stake)), wallet_(wallet), pool_(pool) {
    if (pool_ != nullptr) {
        // Captures this, so the session must stay at one address; its deleted copy operations
        // ensure that.
        rule_.SetJackpotSource([this](std::int64_t totalStake) {
            return SlotRule::JackpotShare(pool_->Amount(), totalStake, stake_.TopTotal());
        });
    }
}

inline bool SlotSession::Charge(bool free, const SlotBet& bet) {
    const bool poolWon = pool_ != nullptr && result_.winType == WinType::JACKPOT;
    if (poolWon) {
        std::int64_t paid = 0;
        for (const LineWin& line : result_.lines) {
            paid += line.jackpot ? line.moneyWin : 0;
        }
        pool_->Claim(paid);
    }
    // Taken before LeftAfter runs below, so the count handed to the wallet already lacks this
    // spin.
    if (free) {
        freeSpins_.TakeFreeSpin();
    }
    if (wallet_.ChargeSpin(free ? 0 : bet.Total(), result_.moneyWin,
                           freeSpins_.LeftAfter(result_, bet))) [[likely]] {
        return true;
    }
    if (free) {
        freeSpins_.ReturnFreeSpin();
    }
    if (poolWon) {
        pool_->Unclaim();
    }
    return false;
}

SlotSession::SpinStart SlotSession::StartSpin() {
    // Has to precede the draw, which overwrites result_, and the money check, as free spins just
    // added can carry this spin.
    ApplyWinEffects();
    if (!CanAffordSpin()) {
        return SpinStart::NoMoney;
    }
    const bool free = freeSpins_.Remaining() > 0;
    const SlotBet& bet = free ? freeSpins_.Bet() : stake_.Bet();
    // Drawn before the charge, so that the charge's save can hold what the spin owes.
    hasResult_ = rule_.OnSpin(bet.betInLine, bet.lines, result_);
    if (!hasResult_) {
        return SpinStart::NoResult;
    }
    if (!Charge(free, bet)) {
        hasResult_ = false;
        return SpinStart::NoMoney;
    }
    if (result_.winType == WinType::FREE_SPIN) {
        wonFreeSpinsAt_ = bet;
    }
    spinTotalStake_ = bet.Total();
    spinWasFree_ = free;
    unpaid_ = true;
    return SpinStart::Started;
}

SlotSession::WinEffects SlotSession::ApplyWonEffects() {
    WinEffects applied;
    if (result_.winType == WinType::JACKPOT) {
        if (pool_ != nullptr) {
            pool_->Reset();
        }
        applied.jackpotReset = true;
    } else if (result_.winType == WinType::FREE_SPIN) {
        applied.freeSpinsWon = freeSpins_.Award(result_, wonFreeSpinsAt_);
    }
    return applied;
}

std::int64_t SlotSession::JackpotAtStake() const {
    return pool_ != nullptr
               ? SlotRule::JackpotShare(pool_->Amount(), stake_.Total(), stake_.TopTotal())
               : 0;
}

void SlotSession::Leave() {
    // Sets effectsPending_ for a spin still unpaid, which the check below reads.
    FinishSpin();
    if (effectsPending_ && hasResult_ && result_.winType == WinType::JACKPOT && pool_ != nullptr) {
        pool_->Reset();
    }
    effectsPending_ = false;
}
