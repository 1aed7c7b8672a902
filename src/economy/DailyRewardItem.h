#pragma once

#include <cstdint>

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"

// One day's cell of the daily reward calendar.
//
// File fields: "panelDaily" (today's highlight, which swings while shown),
// "panelReward" (the mark of a collected day), "txtMoney", "txtDay".
// Handler offered: "OnClickReward" (does nothing: the dialog's button collects).
class DailyRewardItem : public Behaviour, public GameHostClient {
  public:
    // "Day {0}"
    static constexpr int kDayId = 1210;
    static constexpr float kSwingDegrees = 180.0f;
    static constexpr float kSwingSeconds = 2.0f;

    void bind(Binder& binder) override;

    void OnParseData(int day, std::int64_t money, bool isDaily, bool isReward);
    void OnClickReward() {}

    Ref<View> panelDaily;
    Ref<View> panelReward;
    Ref<Text> txtMoney;
    Ref<Text> txtDay;
    int day = -1;
    std::int64_t money = 0;

  protected:
    void onDisable() override;

  private:
    void showHighlight(bool isDaily);
};
