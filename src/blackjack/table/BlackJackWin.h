#pragma once

#include <vector>

#include "host/GameHostClient.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseDialog.h"

// The big-win dialog of the blackjack tables: it shakes, shows the amount won (the
// std::int64_t it is shown with) above the table, which stays in sight, and closes
// itself after two seconds. It counts toward no mission: a win at the table is not a
// slot machine's.
//
// File fields (besides a dialog's): "panels" (the views that shake), "txtAmount".
class BlackJackWin : public BaseDialog, public GameHostClient {
  public:
    static constexpr float kShakeSeconds = 1.5f;
    static constexpr float kShakeStrength = 0.2f;
    static constexpr float kCloseDelay = 2.0f;
    static constexpr const char* kInterstitialPlace = "Black_Jack";

    void bind(Binder& binder) override;
    void OnShow(std::any data) override;

    std::vector<Ref<View>> panels;
    Ref<Text> txtAmount;

  private:
    void showAmount(const std::any& data);
    Sequence CloseAfterDelay();
};
