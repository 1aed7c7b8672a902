#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseDialog.h"

// A machine's win display ("Win", "BigWin", "MegaWin", "SuperWin", "Jackpot", "FreeSpin"):
// counts the amount (coins, or free spins) up from 0, shakes, and closes by itself two
// seconds later, sometimes followed by an interstitial.
//
// File fields: those of BaseDialog, "txtMoney", "panels" (the views that shake).
class ISlotWin : public BaseDialog, public GameHostClient {
  public:
    static constexpr float kShakeSeconds = 1.5f;
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;
    static constexpr double kShownSeconds = 2;
    // The amount counts up to the win over this time.
    static constexpr float kCountSeconds = 1;
    // An interstitial follows when a draw in [0, 100) is at most this.
    static constexpr int kAdChances = 100;
    static constexpr int kAdAtMost = 9;
    static constexpr const char* kAdPlace = "Slot_Win";

    void bind(Binder& binder) override;
    // data: the amount as std::int64_t (an int is taken too).
    void OnShow(std::any data) override;

    static std::int64_t AmountOf(const std::any& data);

    Ref<Text> txtMoney;
    std::vector<Ref<View>> panels;

  protected:
    void update(float dt) override;

  private:
    Sequence CloseAfterShowing();
    void ShowCounted();

    std::int64_t amount_ = 0;
    float counted_ = 0;
};
