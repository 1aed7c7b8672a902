#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"

// The winner's banner over a baccarat hand: it grows in and shakes until cleared.
//
// File fields: "panel".
class BaccaratWin : public Behaviour {
  public:
    static constexpr float kGrowDelay = 0.5f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kShakeSeconds = 1.5f;
    static constexpr float kShakeStrength = 0.2f;

    void bind(Binder& binder) override;

    void OnWin();
    void OnClear();

    Ref<View> panel;

  private:
    void shake();
};
