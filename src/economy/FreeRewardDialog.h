#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseDialog.h"

// 500 free coins for a broke player: ready at once (when the record says so, or by a
// one-in-five chance), otherwise after a countdown of 60 to 199 s that runs only while
// the dialog is open and that a rewarded video skips. The opener's callback gets the
// amount on collection, or -1 when the player closes without it; it is called once. On
// collection it pays through UserProfile, whose save is the one write that holds both
// the coins and the reward marked taken.
//
// File fields: "panelReward", "panelWatchVideo", "panelClose", "txtDesctiption",
// "txtWatchVideo", "txtMoney".
// Handlers offered: "ClickReward", "ClickWatchVideo", "ClickClose".
class FreeRewardDialog : public BaseDialog, public GameHostClient {
  public:
    using Callback = std::function<void(std::int64_t moneyReward)>;

    static constexpr const char* kPath = "GUI/Dialogs/FreeReward/FreeReward";
    static constexpr std::int64_t MONEY_FREE_REWARD = 500;
    static constexpr const char* kVideoPlace = "Free_Reward";
    static constexpr std::int64_t kNoReward = -1;
    // A draw in [0, 100) of this or more starts a countdown of [60, 200) seconds.
    static constexpr int kChances = 100;
    static constexpr int kCountdownFrom = 20;
    static constexpr int kShortestWait = 60;
    static constexpr int kLongestWaitEnd = 200;
    static constexpr const char* kTimeFormat = "mm':'ss";
    static constexpr int kTextGotMoney = 2101;
    static constexpr int kTextRewardAfter = 2102;
    static constexpr int kTextVideoSkip = 2103;

    void bind(Binder& binder) override;

    void SetFreeReward(std::int64_t defaultBuyIn, Callback callback);
    void ParseData();
    void ClickReward();
    void ClickWatchVideo();
    void ClickClose();

    Callback callback;
    Ref<View> panelReward;
    Ref<View> panelWatchVideo;
    Ref<View> panelClose;
    Ref<Text> txtDesctiption;
    Ref<Text> txtWatchVideo;
    Ref<Text> txtMoney;
    bool isReward = false;
    float timeDelay = 0;
    std::int64_t defaultBuyIn = 0;
    std::int64_t moneyReward = 0;

  protected:
    void update(float dt) override;

  private:
    void UpdateButtons();
    void UpdateTexts();
    // The callback, taken so that it runs at most once.
    Callback takeCallback();
};
