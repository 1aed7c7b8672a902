#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/FreeReward.h"
#include "account/UserDailyRewardData.h"
#include "account/UserSlotFreeSpins.h"
#include "account/UserStatisticsData.h"

class JsonFields;

// The persisted player record: stored as one JSON text under "USER_PROFILE", every
// member under its own name in this order (the newest last, where older readers skip them).
// AccountManager owns the one live record.
//
// The nested records are always present: a stored text without one gets a default
// one rather than leaving the daily check and the games with nothing to read.
class UserData {
  public:
    // The live record of AccountManager; null before one is loaded or created.
    static UserData* Instance();

    // Runs the daily check when this device has an account.
    void InitUserData();
    void CheckDailyReward();
    void ResetDailyReward();
    // The player claims today's daily reward.
    void GetDailyReward();

    UserStatisticsData& GetStatisticsData() { return UserStatistics; }
    UserPokerStatistics& PokerStatistics() { return UserStatistics.PokerStatistics; }

    // Poker hand counts; each saves.
    void FinishPokerMatch(bool isWin);
    void FinishPokerMatch();
    void WinPokerMatch();
    // True when at least `match` poker hands were finished.
    bool IsBigerMatch(float match) const;

    // Neither saves.
    void OnSetMoney(std::int64_t money);
    void OnAddMoney(std::int64_t money);
    // Chips on a cash poker table right now; saves.
    void SetTempMoney(std::int64_t money);

    // The no-ads purchase: saves when it changes the record.
    void NoAds(int value);
    bool IsNoAds() const { return Noads != 0; }
    bool WasGranted(const std::string& transaction) const;
    // Notes a granted transaction, forgetting the oldest beyond kGrantsKept; does not save
    // (the mark rides on the save of the coins).
    void MarkGranted(const std::string& transaction);
    bool WasMissionTierClaimed(const std::string& tier) const;
    // The missions start again: their claims are dropped, saved when there were any.
    void ForgetMissionClaims();

    void SaveData();

    nlohmann::ordered_json toJson() const;
    // Puts values no game rule can use back in range, as read from an old or hand-edited
    // save: a negative wallet, table chips or owed win or prize become 0, a nickname
    // longer than the name field allows is cut to it. True when anything changed.
    bool mendValues();
    void readJson(const JsonFields& fields);

    int IsNewAccount = -1;
    int IsLogin = -1;
    int UserId = -1;
    std::string DeviceId;
    std::string FacebookId;
    std::string UserName;
    std::string PassWord;
    std::string NickName;
    int Avartar = 0;
    std::int64_t Money = 0;
    std::int64_t DateCreateAccount = 0;
    std::int64_t TempMoney = 0;
    int Noads = 0;
    UserDailyRewardData DailyReward;
    UserStatisticsData UserStatistics;
    ::FreeReward FreeReward;
    // The win of a slot spin charged and not yet paid; paid at the next start. Written
    // only through UserProfile::chargeSpin and payOwedWin (and the start that pays it).
    std::int64_t UnpaidSpinWin = 0;
    // The store transactions whose coins this record holds, oldest first: saved in the
    // same write as the coins, so a purchase the store delivers again is not paid twice.
    // The store delivers a transaction again only until it is told the purchase is done,
    // which follows the grant within the same start; the newest few hundred cover that
    // many times over. Read or marked, the list keeps only those.
    static constexpr std::size_t kGrantsKept = 500;
    std::vector<std::string> GrantedPurchases;
    // The coins of a lucky-wheel spin started and not yet paid; paid at the next start.
    // Written only through UserProfile::startWheelSpin and payWheelPrize (and the start
    // that pays it).
    std::int64_t UnpaidWheelPrize = 0;
    // The mission tiers claimed since the missions were last reset ("id/tier"), saved in
    // the write of their coins; the mission set honours them over its own store.
    std::vector<std::string> ClaimedMissionTiers;
    // The free spins each slot machine still owes; written only through
    // UserProfile::chargeSpin, in the save of the spin that won or played them.
    UserSlotMachinesData SlotFreeSpins;

  private:
    void keepNewestGrants();
};
