/*
 * Turns the day streak it is opened with into a filled calendar, and a press of the reward button
 * into one payment. OnShow loads the rows, builds a DailyRewardCycle from them and hands it to
 * fillDays, which paints the cells and leaves the due amount in totalMoney. OnClickReward later
 * pays that stored amount, so OnShow has to run first.
 */
#include "economy/DailyRewardDialog.h"

#include <algorithm>

#include "account/AccountManager.h"
#include "account/UserData.h"
#include "account/UserProfile.h"
#include "backend/AdsManager.h"
#include "platform/core/Binder.h"
#include "platform/services/Log.h"
#include "shell/frame/GameData.h"

void DailyRewardDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.view("panelDaily", panelDaily);
    binder.value("item", item);
    binder.component("txtTotalMoney", txtTotalMoney);
    binder.components("days", days);
    binder.handler("OnClickReward", [this](const std::string&) { OnClickReward(); });
}

void DailyRewardDialog::OnShow(std::any value) {
    BaseDialog::OnShow(value);
    collected_ = false;
    int dayStreak = 0;
    // The pointer form of any_cast gives null unless the value holds exactly an int, so a missing
    // or differently typed streak falls back to 0.
    if (const int* streak = std::any_cast<int>(&value))
        dayStreak = *streak;
    else
        Log::error("DailyRewardDialog: opened without the day streak; day 1 is today");
    dayConfigs = GameData::LoadDatas<DailyRewardModel>(kConfigs);
    // Must come before the total is written below, since fillDays is what sets totalMoney.
    fillDays(DailyRewardCycle(dayStreak, dayConfigs));
    if (txtTotalMoney)
        txtTotalMoney->setText(host().money(totalMoney));
}

void DailyRewardDialog::fillDays(const DailyRewardCycle& cycle) {
    // Rows and cells are paired by index, and the shorter list sets the limit: 7 rows with 5 cells
    // fill 5.
    size_t count = std::min(dayConfigs.size(), days.size());
    for (size_t i = 0; i < count; ++i) {
        const DailyRewardModel& row = dayConfigs[i];
        if (DailyRewardItem* cell = days[i].get()) {
            const DailyRewardCycle::DayState state = cycle.stateOf(row.day);
            cell->OnParseData(row.day, row.money, state == DailyRewardCycle::DayState::Due,
                              state == DailyRewardCycle::DayState::Collected);
        }
    }
    totalMoney = cycle.dueReward();
}

void DailyRewardDialog::OnClickReward() {
    if (collected_)
        return;
    collected_ = true;
    if (AccountManager* account = AccountManager::Instance()) {
        if (UserData* data = account->GetUserData())
            data->GetDailyReward();
    }
    host().playSound("COIN");
    if (UserProfile* profile = UserProfile::Instance())
        profile->addMoney(totalMoney);
    if (AccountManager* account = AccountManager::Instance())
        account->SaveUserData();
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowInterstitial(kInterstitialPlace);
    OnCloseDialog();
}
