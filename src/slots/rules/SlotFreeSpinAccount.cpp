#include "slots/rules/SlotFreeSpinAccount.h"

bool SlotFreeSpinAccount::TakeFreeSpin() {
    if (freeSpin_ <= 0) {
        return false;
    }
    --freeSpin_;
    return true;
}

void SlotFreeSpinAccount::ReturnFreeSpin() {
    ++freeSpin_;
}

int SlotFreeSpinAccount::Award(const SlotDataResult& result) {
    // A jackpot spin shows its scatters but does not add them.
    if (result.winType != WinType::FREE_SPIN || result.freeSpin <= 0) {
        return 0;
    }
    freeSpin_ += result.freeSpin;
    return result.freeSpin;
}
