#pragma once

#include <vector>

#include "platform/core/Sequence.h"
#include "shell/frame/BaseDialog.h"

// The big-win dialog of the blackjack table: it shakes, counts toward the blackjack
// mission and closes itself after two seconds.
//
// File fields (besides a dialog's): "panels" (the views that shake).
class BlackJackWin : public BaseDialog {
  public:
    static constexpr int kMissionId = 201002;
    static constexpr float kShakeSeconds = 1.5f;
    static constexpr float kShakeStrength = 0.2f;
    static constexpr float kCloseDelay = 2.0f;
    static constexpr const char* kInterstitialPlace = "Black_Jack";

    void bind(Binder& binder) override;
    void OnShow(std::any data) override;

    std::vector<Ref<View>> panels;

  private:
    Sequence CloseAfterDelay();
};
