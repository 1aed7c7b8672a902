#include "slots/rules/SlotFreeSpinAccount.h"

void SlotFreeSpinAccount::ReturnFreeSpin() {
    ++freeSpin_;
    --played_;
}

int SlotFreeSpinAccount::Award(const SlotDataResult& result, const SlotBet& bet) {
    // A jackpot spin shows its scatters but does not add them.
    if (result.winType != WinType::FREE_SPIN || result.freeSpin <= 0) {
        return 0;
    }
    freeSpin_ += result.freeSpin;
    won_ += result.freeSpin;
    bet_ = bet;
    return result.freeSpin;
}
