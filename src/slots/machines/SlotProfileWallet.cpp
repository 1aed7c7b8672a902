/*
 * Passes a slot session's payments on to the player's profile and keeps owed free spins there
 * under machine_, so SetMachine has to come before the calls that use that name. Without a profile
 * no coins move.
 */
#include "slots/machines/SlotProfileWallet.h"

#include "account/UserProfile.h"

bool SlotProfileWallet::CanPay(std::int64_t stake) const {
    UserProfile* profile = UserProfile::Instance();
    return profile && profile->getMoney() >= stake;
}

bool SlotProfileWallet::ChargeSpin(std::int64_t stake, std::int64_t owedWin,
                                   const SlotFreeSpinAccount::Left& freeSpinsLeft) {
    UserProfile* profile = UserProfile::Instance();
    // A spin that costs nothing can still go ahead without a profile.
    if (!profile)
        return stake == 0;
    // Only the number of lines is kept, not which ones; with no spins left an empty record is
    // passed instead.
    const UserSlotFreeSpins kept =
        freeSpinsLeft.count > 0
            ? UserSlotFreeSpins{freeSpinsLeft.count, freeSpinsLeft.bet.betInLine,
                                static_cast<int>(freeSpinsLeft.bet.lines.size())}
            : UserSlotFreeSpins();
    return profile->chargeSpin(stake, owedWin, machine_, kept);
}

void SlotProfileWallet::PayOwedWin(std::int64_t win) {
    if (UserProfile* profile = UserProfile::Instance())
        profile->payOwedWin(win);
}

SlotProfileWallet::Kept SlotProfileWallet::KeptFreeSpins() const {
    UserProfile* profile = UserProfile::Instance();
    if (!profile)
        return {};
    const UserSlotFreeSpins kept = profile->keptFreeSpins(machine_);
    return {kept.Count, kept.BetInLine, kept.Lines};
}
