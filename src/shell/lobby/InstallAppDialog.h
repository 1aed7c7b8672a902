#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseDialog.h"

class View;

// An offer of coins for installing another app. Kept for the day such an offer is
// made: nothing in the game opens it, and it only shows and hides.
//
// File fields: "imgIcon" (Image), "txtMoney", "txtReward" (Text), "coin" (the view of
// the mini games' flying coin; a view here, since those sit above the shell).
class InstallAppDialog : public BaseDialog {
  public:
    static constexpr std::int64_t MONEY_INSTALL_APP = 10000;

    Ref<Image> imgIcon;
    Ref<Text> txtMoney;
    Ref<Text> txtReward;
    Ref<View> coin;

    void bind(Binder& binder) override;
};
