/*
 * Holds the rules that change the player record in memory and its conversion to and from JSON. A
 * stored record passes through readJson, then mendValues, then InitUserData, before AccountManager
 * makes it the live one. Some changes call SaveData, which goes back to AccountManager to write
 * the whole record; adding money, marking a grant and claiming the daily reward do not, so the
 * caller has to save and can put several changes in one write.
 */
#include "account/UserData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "account/AccountManager.h"
#include "account/JsonFields.h"
#include "account/UserConfigs.h"
#include "account/UserStatisticsConfigs.h"
#include "base/MoneyArithmetic.h"
#include "platform/services/Log.h"
#include "platform/services/Utf8.h"
#include "time/MomentManager.h"

UserData* UserData::Instance() {
    AccountManager* manager = AccountManager::Instance();
    return manager ? manager->GetUserData() : nullptr;
}

// The constructed value is -1, so a record without this member skips the daily check.
void UserData::InitUserData() {
    if (IsNewAccount > 0)
        CheckDailyReward();
}

// Days are counted from the last claim. One day after it the streak goes up by 1 and DaysCounted
// becomes 1; another start that day returns early. If that day goes unclaimed, the next one gives
// 2, which is above 1, and the streak falls back to day 1.
void UserData::CheckDailyReward() {
    const int days = MomentManager::CheckDailyReward(DailyReward.DateLastLogin);
    Log::debug("DAY: " + std::to_string(days));
    // An older record left unclaimed had its gap counted by the start that found it.
    if (DailyReward.DaysCounted < 0)
        DailyReward.DaysCounted = DailyReward.IsReward ? 0 : days;
    // Each gap since the claim moves the streak once, however often the game starts in it.
    if (days <= DailyReward.DaysCounted)
        return;
    DailyReward.DaysCounted = days;
    if (days == 1) {
        // A damaged record may hold the largest int; the streak stays there rather
        // than wrapping to a negative day.
        if (DailyReward.DayStreak < std::numeric_limits<int>::max())
            DailyReward.DayStreak += 1;
        DailyReward.IsReward = false;
        // Set, not added, so unused tickets do not pile up from day to day.
        UserStatistics.WheelLuckyTicket = UserStatisticsConfigs::TICKET_WHEEL;
    } else {
        ResetDailyReward();
    }
}

// Also refills the free rewards, which a one-day step leaves alone.
void UserData::ResetDailyReward() {
    DailyReward.DayStreak = 1;
    DailyReward.IsReward = false;
    UserStatistics.WheelLuckyTicket = UserStatisticsConfigs::TICKET_WHEEL;
    FreeReward.ResetFreeReward();
}

// Moves the date from which the gap is measured; the daily check never does, so starting the game
// does not count as a claim. The reward itself is not paid here.
void UserData::GetDailyReward() {
    DailyReward.DateLastLogin = MomentManager::nowFileTime();
    DailyReward.IsReward = true;
    DailyReward.DaysCounted = 0;
}

void UserData::FinishPokerMatch(bool isWin) {
    UserStatistics.PokerStatistics.EndMatch(isWin);
    SaveData();
}

void UserData::FinishPokerMatch() {
    UserStatistics.PokerStatistics.EndMatch();
    SaveData();
}

void UserData::WinPokerMatch() {
    UserStatistics.PokerStatistics.WinMatch();
    SaveData();
}

bool UserData::IsBigerMatch(float match) const {
    return match <= UserStatistics.PokerStatistics.TotalMatch;
}

void UserData::OnSetMoney(std::int64_t money) {
    Money = money;
}

void UserData::OnAddMoney(std::int64_t money) {
    Money = MoneyArithmetic::add(Money, money);
}

void UserData::SetTempMoney(std::int64_t money) {
    TempMoney = money;
    SaveData();
}

// The argument is ignored. A repeated call finds 1 and skips the write.
void UserData::NoAds(int /*value*/) {
    if (Noads == 1)
        return;
    Noads = 1;
    SaveData();
}

bool UserData::WasGranted(const std::string& transaction) const {
    return std::find(GrantedPurchases.begin(), GrantedPurchases.end(), transaction) !=
           GrantedPurchases.end();
}

void UserData::MarkGranted(const std::string& transaction) {
    // Does not look for a duplicate, so WasGranted has to be asked first.
    GrantedPurchases.push_back(transaction);
    keepNewestGrants();
}

void UserData::keepNewestGrants() {
    if (GrantedPurchases.size() <= kGrantsKept)
        return;
    // With 503 entries the first 3, the oldest, are erased. The return above keeps this unsigned
    // subtraction from wrapping.
    const auto oldest = GrantedPurchases.size() - kGrantsKept;
    GrantedPurchases.erase(GrantedPurchases.begin(),
                           GrantedPurchases.begin() + static_cast<std::ptrdiff_t>(oldest));
}

void UserData::ForgetMissionClaims() {
    if (ClaimedMissionTiers.empty())
        return;
    ClaimedMissionTiers.clear();
    SaveData();
}

bool UserData::WasMissionTierClaimed(const std::string& tier) const {
    return std::find(ClaimedMissionTiers.begin(), ClaimedMissionTiers.end(), tier) !=
           ClaimedMissionTiers.end();
}

void UserData::SaveData() {
    if (AccountManager* manager = AccountManager::Instance())
        manager->SaveUserData();
}

// Each name must match the one in readJson. A member written here but not read there falls back to
// its default at the next load, and the following save stores that default.
nlohmann::ordered_json UserData::toJson() const {
    nlohmann::ordered_json json;
    json["IsNewAccount"] = IsNewAccount;
    json["IsLogin"] = IsLogin;
    json["UserId"] = UserId;
    json["DeviceId"] = DeviceId;
    json["FacebookId"] = FacebookId;
    json["UserName"] = UserName;
    json["PassWord"] = PassWord;
    json["NickName"] = NickName;
    json["Avartar"] = Avartar;
    json["Money"] = Money;
    json["DateCreateAccount"] = DateCreateAccount;
    json["TempMoney"] = TempMoney;
    json["Noads"] = Noads;
    json["DailyReward"] = DailyReward.toJson();
    json["UserStatistics"] = UserStatistics.toJson();
    json["FreeReward"] = FreeReward.toJson();
    json["UnpaidSpinWin"] = UnpaidSpinWin;
    json["GrantedPurchases"] = GrantedPurchases;
    json["UnpaidWheelPrize"] = UnpaidWheelPrize;
    json["ClaimedMissionTiers"] = ClaimedMissionTiers;
    json["SlotFreeSpins"] = SlotFreeSpins.toJson();
    return json;
}

// The result makes AccountManager keep a copy of the original text, so it must be true whenever a
// value was altered. A Money of -50 becomes 0 and gives true.
bool UserData::mendValues() {
    bool changed = false;
    for (std::int64_t* amount : {&Money, &TempMoney, &UnpaidSpinWin, &UnpaidWheelPrize}) {
        if (*amount < 0) {
            *amount = 0;
            changed = true;
        }
    }
    // Counted by Utf8::length rather than in bytes: a name of 16 passes unchanged, one of 20 keeps
    // its first 16.
    if (Utf8::length(NickName) > UserConfigs::NICKNAME_MAX_LENGTH) {
        NickName = std::string(Utf8::prefix(NickName, UserConfigs::NICKNAME_MAX_LENGTH));
        changed = true;
    }
    // Called whether or not something changed above, so the slot data is mended in either case.
    if (SlotFreeSpins.mendValues())
        changed = true;
    return changed;
}

// Expects a freshly constructed record, since missing members keep what the fields hold. Members
// are found by name, so the order here need not follow toJson.
void UserData::readJson(const JsonFields& fields) {
    fields.read("IsNewAccount", IsNewAccount);
    fields.read("IsLogin", IsLogin);
    fields.read("UserId", UserId);
    fields.read("DeviceId", DeviceId);
    fields.read("FacebookId", FacebookId);
    fields.read("UserName", UserName);
    fields.read("PassWord", PassWord);
    fields.read("NickName", NickName);
    fields.read("Avartar", Avartar);
    fields.read("Money", Money);
    fields.read("DateCreateAccount", DateCreateAccount);
    fields.read("TempMoney", TempMoney);
    fields.read("UnpaidSpinWin", UnpaidSpinWin);
    fields.read("Noads", Noads);
    fields.read("GrantedPurchases", GrantedPurchases);
    // A record saved before the list was bounded holds them all.
    keepNewestGrants();
    fields.read("UnpaidWheelPrize", UnpaidWheelPrize);
    fields.read("ClaimedMissionTiers", ClaimedMissionTiers);
    // The nested readers share the flag behind droppedAny, so a damaged value inside them also
    // causes the original text to be kept.
    fields.readObject("DailyReward", DailyReward);
    fields.readObject("UserStatistics", UserStatistics);
    fields.readObject("FreeReward", FreeReward);
    fields.readObject("SlotFreeSpins", SlotFreeSpins);
}
