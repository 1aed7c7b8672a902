#pragma once

#include <any>
#include <optional>
#include <string>

#include "economy/FreeCoinModel.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseDialog.h"

// Coins for a video: a closed gift box shakes until the player watches a rewarded
// video, then opens; the reward of the caller's FreeCoinModel is granted once, by the
// collect button or, if the player closes instead, on closing.
//
// File fields: "txtDescription", "imgBox", "sprBoxClose", "sprBoxOpen" (picture paths),
// "panelWatch", "panelReward".
// Handlers offered: "OnClickWatchVideo", "OnClickReward" (and the base's "OnCloseDialog").
class FreeCoinDialog : public BaseDialog {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/FreeCoin/FreeCoin";
    static constexpr const char* kVideoPlace = "Free_Coin";
    static constexpr float kShakeSeconds = 1.5f;
    static constexpr float kShakeStrength = 0.1f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kCloseDelay = 0.2f;

    void bind(Binder& binder) override;

    void OnShow(std::any data) override;
    void OnHide() override;
    void OnCloseDialog() override;
    void OnClickWatchVideo();
    void OnClickReward();
    void OnWatchVideoSuccess();
    void OnWatchVideoFail();
    // Waits 0.2 s, then closes.
    Sequence OnWaitingCloseDialog();

    Ref<Text> txtDescription;
    Ref<Image> imgBox;
    std::string sprBoxClose;
    std::string sprBoxOpen;
    Ref<View> panelWatch;
    Ref<View> panelReward;
    std::optional<FreeCoinModel> model;
    bool isReward = false;

  private:
    void GrantOnce();
    void showBox(const std::string& sprite);
    void stopShake();
};
