#pragma once

#include <cstdint>

#include "slots/rules/SlotWallet.h"

// A wallet kept in memory for play that saves nothing (the simulation): what it was
// charged, what it paid and what it owes. Without a balance it never runs short.
class SlotMemoryWallet : public SlotWallet {
  public:
    SlotMemoryWallet() = default;
    explicit SlotMemoryWallet(std::int64_t balance) : bottomless_(false), balance_(balance) {}

    bool CanPay(std::int64_t stake) const override;
    bool ChargeSpin(std::int64_t stake, std::int64_t owedWin,
                    const SlotFreeSpinAccount::Left& freeSpinsLeft) override;
    void PayOwedWin(std::int64_t win) override;

    std::int64_t Balance() const { return balance_; }
    std::int64_t Staked() const { return staked_; }
    std::int64_t Paid() const { return paid_; }
    std::int64_t Owed() const { return owed_; }
    // The free spins the last charge kept.
    const SlotFreeSpinAccount::Left& FreeSpinsKept() const { return freeSpinsKept_; }

  private:
    bool Holds(std::int64_t stake) const { return bottomless_ || balance_ >= stake; }

    bool bottomless_ = true;
    std::int64_t balance_ = 0;
    std::int64_t staked_ = 0;
    std::int64_t paid_ = 0;
    std::int64_t owed_ = 0;
    SlotFreeSpinAccount::Left freeSpinsKept_;
};
