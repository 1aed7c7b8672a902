#pragma once

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"

// The free-spin counter: slides into view with the free spins left and out again when
// none are.
//
// File fields: "panel", "txtFreeSpin".
class ISlotFreeSpin : public Behaviour, public GameHostClient {
  public:
    static constexpr float kShownHeight = 0;
    static constexpr float kHiddenHeight = 100;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr int kFreeSpinCountId = 4051;  // "FREE SPIN: {0}"

    void bind(Binder& binder) override;

    // Free spins were won: show the count and slide in.
    void OnFreeSpin(int count);
    // A free spin was used: show what is left; slides out at 0.
    void OnSpin(int count);
    void OnClear();

    Ref<View> panel;
    Ref<Text> txtFreeSpin;

  private:
    void ShowCount(int count);
    void SlideTo(float height);
};
