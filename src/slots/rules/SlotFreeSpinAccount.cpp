/*
 * Counts free spins owed, won and played, with one stake for all that are left. LeftAfter works
 * out what Award would leave without changing anything, so it can be asked before the award is
 * made.
 */
#include "slots/rules/SlotFreeSpinAccount.h"

#include <limits>

namespace {

// Compares before adding, since int overflow is undefined; more must not be negative. With 2 below
// the largest int, adding 5 gives the largest int.
int added(int count, int more) {
    return count > std::numeric_limits<int>::max() - more ? std::numeric_limits<int>::max()
                                                          : count + more;
}

// The free spins a result adds: a jackpot spin shows its scatters but does not add them.
int wonBy(const SlotDataResult& result) {
    return result.winType == WinType::FREE_SPIN && result.freeSpin > 0 ? result.freeSpin : 0;
}

}  // namespace

void SlotFreeSpinAccount::ReturnFreeSpin() {
    ++freeSpin_;
    --played_;
}

int SlotFreeSpinAccount::Award(const SlotDataResult& result, const SlotBet& bet) {
    const int won = wonBy(result);
    if (won == 0) {
        return 0;
    }
    const int before = freeSpin_;
    freeSpin_ = added(freeSpin_, won);
    won_ = added(won_, won);
    // The newest winning stake also applies to free spins still left from before.
    bet_ = bet;
    return freeSpin_ - before;
}

SlotFreeSpinAccount::Left SlotFreeSpinAccount::LeftAfter(const SlotDataResult& result,
                                                         const SlotBet& bet) const {
    const int won = wonBy(result);
    const int count = added(freeSpin_, won);
    if (count == 0) {
        return {};
    }
    return {count, won > 0 ? bet : bet_};
}

// Won and Played are left alone, as they count only this account's own spins.
void SlotFreeSpinAccount::Restore(const Left& kept) {
    if (kept.count <= 0) {
        return;
    }
    freeSpin_ = kept.count;
    bet_ = kept.bet;
}
