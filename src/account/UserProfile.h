#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "account/UserSlotFreeSpins.h"

#include "platform/core/Callback.h"
#include "platform/core/MonoSingleton.h"

// A profile listener: gets the new value boxed (int64_t money, int avatar, std::string
// nickname). Equal when it names the same object and handler.
using OnCallbackProfile = Callback<const std::any&>;

// The live copy of what views show of the player: money, nickname and avatar. Each
// change notifies the listeners of that value, in registration order, and then writes
// the record through AccountManager, which saves it. All games take and pay coins only
// through subMoney and addMoney.
class UserProfile : public MonoSingleton<UserProfile> {
  public:
    void setMoney(std::int64_t money);
    // Stops at the ends of the 64-bit range rather than wrapping.
    void addMoney(std::int64_t money);
    // False, with nothing changed, notified or saved, when the coins would go below 0.
    bool subMoney(std::int64_t money);
    std::int64_t getMoney() const { return money; }
    // Coins moved between the wallet and the chips kept for a cash poker seat, both
    // changed in one save so that a kill in between loses and makes nothing. False, with
    // nothing changed, when the wallet holds too little.
    bool takeToTable(std::int64_t amount);
    void returnFromTable(std::int64_t amount);
    // A spin's win is owed from the save that charges the spin (stake 0 for one that costs
    // no coins, such as a free spin or the mini 777's spent wait) to the save that pays it,
    // so that a game killed while the reels turn pays it at the next start, once. These
    // are the only writers of the record's owed win. chargeSpin is false, with nothing
    // changed, when the wallet holds less than the stake.
    bool chargeSpin(std::int64_t stake, std::int64_t owedWin);
    // The same for a slot machine's spin, with the free spins the machine owes after it
    // (those it won included) in the same save; false and nothing changed for a machine
    // the record does not know.
    bool chargeSpin(std::int64_t stake, std::int64_t owedWin, std::string_view machine,
                    const UserSlotFreeSpins& freeSpinsLeft);
    // The free spins the record holds for a machine; none for one it does not know.
    UserSlotFreeSpins keptFreeSpins(std::string_view machine) const;
    void payOwedWin(std::int64_t win);
    // A lucky-wheel spin: its ticket is spent and its prize owed in the one save that
    // starts the wheel, and paid in the save as it stops or at the next start, so that a
    // game killed while it turns neither draws it again nor loses the prize. These are the
    // only writers of the record's owed prize. startWheelSpin is false, with nothing
    // changed, when the record holds no ticket.
    bool startWheelSpin(std::int64_t prize);
    void payWheelPrize(std::int64_t prize);
    // A mission tier's coins and its claim mark ("id/tier") in one save, so that a tier
    // paid is never offered again.
    void claimMissionTier(const std::string& tier, std::int64_t gold);

    void setNickname(const std::string& nickname);
    const std::string& getNickname() const { return nickname; }
    void setAvartar(int avartar);
    int getAvatar() const { return avartar; }
    // The avatar number as decimal text, as a seat at a table takes it.
    std::string getAvartar() const { return std::to_string(avartar); }

    void setUserId(int id) { userId = id; }
    int getUserId() const { return userId; }
    void setDeviceId(const std::string& id) { deviceId = id; }
    const std::string& getDeviceId() const { return deviceId; }

    // Each add does nothing for a listener already registered; otherwise it appends
    // it and calls it at once with the current value.
    void AddCallbackMoney(const OnCallbackProfile& callback);
    void RemoveCallbackMoney(const OnCallbackProfile& callback);
    void AddCallbackNickname(const OnCallbackProfile& callback);
    void RemoveCallbackNickname(const OnCallbackProfile& callback);
    void AddCallbackAvartar(const OnCallbackProfile& callback);
    void RemoveCallbackAvartar(const OnCallbackProfile& callback);

    // Told of every change of the coins, after it is made: by how much and the new
    // balance. One at a time (a soak run's ledger); an empty function removes it.
    enum class MoneyChange { Set, Add, Sub };
    using MoneyObserver =
        std::function<void(MoneyChange kind, std::int64_t amount, std::int64_t balance)>;
    void setMoneyObserver(MoneyObserver observer) { moneyObserver = std::move(observer); }

    void ChangeCallbackNickname();
    void ChangeCallbackAvatar();

  protected:
    // Registered by the first lookup rather than at creation.
    void awake() override {}

  private:
    void changeMoney(MoneyChange kind, std::int64_t value);
    static void addAndCall(CallbackList<const std::any&>& list, const OnCallbackProfile& callback,
                           const std::any& current);

    int userId = 0;
    std::string deviceId;
    int avartar = 1;
    std::string nickname;
    std::int64_t money = 0;
    MoneyObserver moneyObserver;
    CallbackList<const std::any&> moneyCallbacks;
    CallbackList<const std::any&> avatarCallbacks;
    CallbackList<const std::any&> nicknameCallbacks;
};
