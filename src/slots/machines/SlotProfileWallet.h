#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "slots/rules/SlotWallet.h"

// The player's coins as a slot session's wallet, through the profile's spin operations,
// with the free spins the machine owes kept in the record under the machine's name.
class SlotProfileWallet : public SlotWallet {
  public:
    void SetMachine(std::string name) { machine_ = std::move(name); }

    bool CanPay(std::int64_t stake) const override;
    bool ChargeSpin(std::int64_t stake, std::int64_t owedWin,
                    const SlotFreeSpinAccount::Left& freeSpinsLeft) override;
    void PayOwedWin(std::int64_t win) override;
    // The free spins the record keeps for the machine: the count, the stake per line and
    // the line count.
    struct Kept {
        int count = 0;
        std::int64_t betInLine = 0;
        int lines = 0;
    };
    Kept KeptFreeSpins() const;

  private:
    std::string machine_;
};
