#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/DailyRewardCycle.h"
#include "economy/DailyRewardItem.h"
#include "economy/DailyRewardModel.h"
#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseDialog.h"

// The seven-day calendar: shown on lobby entry while today's reward is not collected,
// with the cycle's collected days marked and the day due highlighted.
//
// Opened with the player's DayStreak as an int. Collecting stamps the record, plays
// "COIN", pays today's amount, offers an interstitial and closes; a second press while
// the dialog closes pays nothing.
//
// File fields: "panelDaily", "item" (a cell template path, unused while the cells are
// in the file), "txtTotalMoney", "days" (the cells, in day order).
// Handler offered: "OnClickReward".
class DailyRewardDialog : public BaseDialog, public GameHostClient {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/DailyReward/DailyReward";
    static constexpr const char* kConfigs = "Configs/DailyReward/DailyConfigs";
    static constexpr const char* kInterstitialPlace = "Daily_Reward";

    void bind(Binder& binder) override;

    void OnShow(std::any data) override;
    void OnClickReward();

    std::vector<DailyRewardModel> dayConfigs;
    Ref<View> panelDaily;
    std::string item;
    Ref<Text> txtTotalMoney;
    std::vector<Ref<DailyRewardItem>> days;
    std::int64_t totalMoney = 0;

  private:
    void fillDays(const DailyRewardCycle& cycle);

    bool collected_ = false;
};
