#include "slots/rules/SlotSession.h"

#include <utility>

SlotSession::SlotSession(SlotRule rule, SlotStake stake, SlotWallet& wallet, SlotJackpotPool* pool)
    : rule_(std::move(rule)), stake_(std::move(stake)), wallet_(wallet), pool_(pool) {
    if (pool_ != nullptr) {
        rule_.SetJackpotSource([pool] { return pool->Amount(); });
    }
}

bool SlotSession::CanAffordSpin() const {
    return freeSpins_.Remaining() > 0 || wallet_.CanPay(stake_.Total());
}

SlotSession::SpinStart SlotSession::StartSpin() {
    ApplyWinEffects();
    if (!CanAffordSpin()) {
        return SpinStart::NoMoney;
    }
    const bool free = freeSpins_.Remaining() > 0;
    spinBet_ = free ? freeSpins_.Bet() : stake_.Bet();
    // Drawn before the charge, so that the charge's save can hold what the spin owes.
    hasResult_ = rule_.OnSpin(spinBet_.betInLine, spinBet_.lines, result_);
    if (!hasResult_) {
        return SpinStart::NoResult;
    }
    if (!Charge(free)) {
        hasResult_ = false;
        return SpinStart::NoMoney;
    }
    spinWasFree_ = free;
    unpaid_ = true;
    return SpinStart::Started;
}

bool SlotSession::Charge(bool free) {
    const bool poolWon = pool_ != nullptr && result_.winType == WinType::JACKPOT;
    if (poolWon) {
        pool_->Claim();
    }
    if (free) {
        freeSpins_.TakeFreeSpin();
    }
    if (wallet_.ChargeSpin(free ? 0 : spinBet_.Total(), result_.moneyWin)) {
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

std::int64_t SlotSession::FinishSpin() {
    if (!unpaid_) {
        return 0;
    }
    unpaid_ = false;
    effectsPending_ = true;
    wallet_.PayOwedWin(result_.moneyWin);
    return result_.moneyWin;
}

SlotSession::WinEffects SlotSession::ApplyWinEffects() {
    WinEffects applied;
    if (!effectsPending_ || !hasResult_) {
        return applied;
    }
    effectsPending_ = false;
    if (result_.winType == WinType::JACKPOT) {
        if (pool_ != nullptr) {
            pool_->Reset();
        }
        applied.jackpotReset = true;
    } else if (result_.winType == WinType::FREE_SPIN) {
        applied.freeSpinsWon = freeSpins_.Award(result_, spinBet_);
    }
    return applied;
}

void SlotSession::Leave() {
    FinishSpin();
    if (effectsPending_ && hasResult_ && result_.winType == WinType::JACKPOT && pool_ != nullptr) {
        pool_->Reset();
    }
    effectsPending_ = false;
}
