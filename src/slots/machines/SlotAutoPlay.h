#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Toggle.h"

// A machine's automatic play: while it is on, each win show ends in the next spin.
class SlotAutoPlay {
  public:
    static constexpr double kAutoDelay = 0.5;

    explicit SlotAutoPlay(Ref<Toggle>& toggle) : toggle_(toggle) {}

    // Off, the toggle turned off without telling its listeners.
    void Reset();
    void Set(bool on) { on_ = on; }
    bool IsOn() const { return on_; }
    // What the toggle now says; without a toggle, the other state.
    bool Toggled() const;
    // After a spin's show: the next spin a moment later while still on.
    Sequence Continue(std::function<void()> spin) const;

  private:
    Ref<Toggle>& toggle_;
    bool on_ = false;
};
