#include "slots/machines/SlotProfileWallet.h"

#include "account/UserProfile.h"

bool SlotProfileWallet::CanPay(std::int64_t stake) const {
    UserProfile* profile = UserProfile::Instance();
    return profile && profile->getMoney() >= stake;
}

bool SlotProfileWallet::ChargeSpin(std::int64_t stake, std::int64_t owedWin) {
    UserProfile* profile = UserProfile::Instance();
    return profile ? profile->chargeSpin(stake, owedWin) : stake == 0;
}

void SlotProfileWallet::PayOwedWin(std::int64_t win) {
    if (UserProfile* profile = UserProfile::Instance())
        profile->payOwedWin(win);
}
