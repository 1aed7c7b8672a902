/*
 * Tests the stake before changing anything, so a refused charge leaves every figure as it was. An
 * owed win is recorded at the charge but reaches the balance only in PayOwedWin.
 */
#include "slots/rules/SlotMemoryWallet.h"

bool SlotMemoryWallet::CanPay(std::int64_t stake) const {
    return Holds(stake);
}

bool SlotMemoryWallet::ChargeSpin(std::int64_t stake, std::int64_t owedWin,
                                  const SlotFreeSpinAccount::Left& freeSpinsLeft) {
    if (!Holds(stake)) {
        return false;
    }
    balance_ -= stake;
    staked_ += stake;
    owed_ = owedWin;
    freeSpinsKept_ = freeSpinsLeft;
    return true;
}

void SlotMemoryWallet::PayOwedWin(std::int64_t win) {
    balance_ += win;
    paid_ += win;
    owed_ = 0;
}
