/*
 * Changes the player's live values and passes each change on to listeners and the saved record.
 * Every coin change ends in changeMoney, whose last step, OnUpdateMoney, saves the record. The
 * methods that pair coins with another record field therefore write that field first, so that one
 * save holds both, and put it back if the wallet refuses. Where no coins move, they call
 * SaveUserData themselves. Without an account manager or record, the coin methods still work on
 * the wallet, except startWheelSpin, which refuses.
 */
#include "account/UserProfile.h"

#include <algorithm>

#include "account/AccountManager.h"
#include "account/UserData.h"
#include "base/MoneyArithmetic.h"
#include "platform/services/Utf8.h"

namespace {

AccountManager* account() {
    return AccountManager::Instance();
}

}  // namespace

// Value is the new balance, not the difference. Going from 100 to 70 reports an amount of -30. An
// unchanged balance still notifies and saves.
void UserProfile::changeMoney(MoneyChange kind, std::int64_t value) {
    // Between the ends of the range the difference itself would overflow; it saturates.
    const std::int64_t amount = MoneyArithmetic::subtract(value, money);
    // Stored before anyone is told, so a listener that calls getMoney sees the new balance.
    money = value;
    if (moneyObserver)
        moneyObserver(kind, amount, money);
    moneyCallbacks.invoke(std::any(money));
    // Reads the member again, so if a listener changed the coins during the calls above, the
    // newest balance is recorded rather than the older value.
    if (AccountManager* manager = account())
        manager->OnUpdateMoney(money);
}

void UserProfile::setMoney(std::int64_t value) {
    changeMoney(MoneyChange::Set, value);
}

void UserProfile::addMoney(std::int64_t value) {
    changeMoney(MoneyChange::Add, MoneyArithmetic::add(money, value));
}

bool UserProfile::subMoney(std::int64_t value) {
    const std::int64_t left = MoneyArithmetic::subtract(money, value);
    // Spending the exact balance is allowed, leaving 0.
    if (left < 0)
        return false;
    changeMoney(MoneyChange::Sub, left);
    return true;
}

bool UserProfile::takeToTable(std::int64_t value) {
    AccountManager* manager = account();
    UserData* record = manager ? manager->GetUserData() : nullptr;
    if (!record)
        return subMoney(value);
    const std::int64_t kept = record->TempMoney;
    // Raised before subMoney, because subMoney saves on success and that save must already hold
    // the chips.
    record->TempMoney = MoneyArithmetic::add(kept, value);
    if (subMoney(value))
        return true;
    // Restores the copy rather than subtracting value, since a saturated sum could not be undone
    // by subtraction.
    record->TempMoney = kept;
    return false;
}

// The kept chips stop at 0 while the wallet gets the full value: with 500 kept, returning 800
// leaves 0 kept and adds 800.
void UserProfile::returnFromTable(std::int64_t value) {
    AccountManager* manager = account();
    if (UserData* record = manager ? manager->GetUserData() : nullptr)
        record->TempMoney =
            std::max<std::int64_t>(0, MoneyArithmetic::subtract(record->TempMoney, value));
    addMoney(value);
}

bool UserProfile::chargeSpin(std::int64_t stake, std::int64_t owedWin) {
    AccountManager* manager = account();
    UserData* record = manager ? manager->GetUserData() : nullptr;
    if (!record)
        return stake == 0 || subMoney(stake);
    const std::int64_t owedBefore = record->UnpaidSpinWin;
    record->UnpaidSpinWin = owedWin;
    // A zero stake skips subMoney and so its save, and the owed win has to be saved here.
    if (stake == 0) {
        manager->SaveUserData();
        return true;
    }
    if (subMoney(stake))
        return true;
    record->UnpaidSpinWin = owedBefore;
    return false;
}

bool UserProfile::chargeSpin(std::int64_t stake, std::int64_t owedWin, std::string_view machine,
                             const UserSlotFreeSpins& freeSpinsLeft) {
    AccountManager* manager = account();
    UserData* record = manager ? manager->GetUserData() : nullptr;
    if (!record)
        return chargeSpin(stake, owedWin);
    UserSlotFreeSpins* kept = record->SlotFreeSpins.find(machine);
    // An unknown machine is refused before any coins or owed win change.
    if (!kept)
        return false;
    // Copied by value because kept points into the record, which the next step overwrites.
    const UserSlotFreeSpins keptBefore = *kept;
    *kept = freeSpinsLeft;
    // The free spins are already in the record, so whichever save the shorter overload makes
    // includes them.
    if (chargeSpin(stake, owedWin))
        return true;
    *kept = keptBefore;
    return false;
}

// Returns a copy, so changing it does not touch the record.
UserSlotFreeSpins UserProfile::keptFreeSpins(std::string_view machine) const {
    AccountManager* manager = account();
    UserData* record = manager ? manager->GetUserData() : nullptr;
    UserSlotFreeSpins* kept = record ? record->SlotFreeSpins.find(machine) : nullptr;
    return kept ? *kept : UserSlotFreeSpins();
}

// The debt is cleared before addMoney saves. In the other order, the save would hold the paid
// coins with the win still owed, and the next start would pay it again.
void UserProfile::payOwedWin(std::int64_t win) {
    AccountManager* manager = account();
    if (UserData* record = manager ? manager->GetUserData() : nullptr)
        record->UnpaidSpinWin = 0;
    addMoney(win);
}

bool UserProfile::startWheelSpin(std::int64_t prize) {
    AccountManager* manager = account();
    UserData* record = manager ? manager->GetUserData() : nullptr;
    if (!record || record->UserStatistics.WheelLuckyTicket <= 0)
        return false;
    record->UserStatistics.WheelLuckyTicket -= 1;
    record->UnpaidWheelPrize = prize;
    // No coins move yet, so nothing else would save the spent ticket and the owed prize.
    manager->SaveUserData();
    return true;
}

// Clears the debt before paying, for the same reason as payOwedWin.
void UserProfile::payWheelPrize(std::int64_t prize) {
    AccountManager* manager = account();
    if (UserData* record = manager ? manager->GetUserData() : nullptr)
        record->UnpaidWheelPrize = 0;
    addMoney(prize);
}

// The mark goes in ahead of the coins so that addMoney's save covers both. The tier must be
// unclaimed on entry, as no check is made here.
void UserProfile::claimMissionTier(const std::string& tier, std::int64_t gold) {
    AccountManager* manager = account();
    if (UserData* record = manager ? manager->GetUserData() : nullptr)
        record->ClaimedMissionTiers.push_back(tier);
    addMoney(gold);
}

void UserProfile::setNickname(const std::string& value) {
    // Typed or pasted names may hold bytes that are not UTF-8; the record must not.
    nickname = Utf8::valid(value);
    nicknameCallbacks.invoke(std::any(nickname));
    if (AccountManager* manager = account())
        manager->OnUpdateNickname(nickname);
}

void UserProfile::setAvartar(int value) {
    avartar = value;
    avatarCallbacks.invoke(std::any(avartar));
    if (AccountManager* manager = account())
        manager->OnUpdateAvatar(avartar);
}

void UserProfile::addAndCall(CallbackList<const std::any&>& list, const OnCallbackProfile& callback,
                             const std::any& current) {
    // The immediate call lets a new view show the current value without waiting for a change.
    if (list.add(callback))
        callback(current);
}

void UserProfile::AddCallbackMoney(const OnCallbackProfile& callback) {
    addAndCall(moneyCallbacks, callback, std::any(money));
}

void UserProfile::RemoveCallbackMoney(const OnCallbackProfile& callback) {
    moneyCallbacks.remove(callback);
}

void UserProfile::AddCallbackNickname(const OnCallbackProfile& callback) {
    addAndCall(nicknameCallbacks, callback, std::any(nickname));
}

void UserProfile::RemoveCallbackNickname(const OnCallbackProfile& callback) {
    nicknameCallbacks.remove(callback);
}

void UserProfile::AddCallbackAvartar(const OnCallbackProfile& callback) {
    addAndCall(avatarCallbacks, callback, std::any(avartar));
}

void UserProfile::RemoveCallbackAvartar(const OnCallbackProfile& callback) {
    avatarCallbacks.remove(callback);
}

// Sends the current nickname to its listeners again without writing the record.
void UserProfile::ChangeCallbackNickname() {
    nicknameCallbacks.invoke(std::any(nickname));
}

void UserProfile::ChangeCallbackAvatar() {
    avatarCallbacks.invoke(std::any(avartar));
}
