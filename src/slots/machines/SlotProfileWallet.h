#pragma once

#include <cstdint>

#include "slots/rules/SlotWallet.h"

// The player's coins as a slot session's wallet, through the profile's spin operations.
class SlotProfileWallet : public SlotWallet {
  public:
    bool CanPay(std::int64_t stake) const override;
    bool ChargeSpin(std::int64_t stake, std::int64_t owedWin) override;
    void PayOwedWin(std::int64_t win) override;
};
