#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"

// The loading overlay ("GUI/Loading") and its watchdog: an overlay left up for 10 s
// is taken down with the toast "Has error occurred". The watchdog only runs while the
// overlay is active; every show re-arms it.
//
// File fields: "spinner" (a view turned continuously while shown, optional).
class Loading : public Behaviour {
  public:
    static constexpr float kWatchdogSeconds = 10;
    static constexpr float kSpinnerDegreesPerSecond = 300;
    static constexpr const char* kTimeoutText = "Has error occurred";

    void bind(Binder& binder) override;

    // Arms the watchdog.
    void OnShowLoading();

    bool isShow = false;
    float time = 0;
    Ref<View> spinner;

  protected:
    void update(float dt) override;
};
