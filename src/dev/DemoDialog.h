#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// The demo dialog: its panel scales in from nothing when shown and back out when
// closed, after which the dialog's view is deactivated (kept for the next show).
//
// File fields: "panel" (the view that scales, required), "backdrop" (a view that
// fades in and out behind it). Handler offered: "OnClickClose".
class DemoDialog : public Behaviour {
  public:
    static constexpr float kAnimationSeconds = 0.2f;

    void bind(Binder& binder) override;

    void show();
    void close();
    // Shown, or on its way in; false once closing has begun.
    bool isOpen() const { return open_; }

  private:
    Ref<View> panel_;
    Ref<View> backdrop_;
    bool open_ = false;
};
