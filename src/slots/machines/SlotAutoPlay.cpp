/*
 * Holds the automatic play state apart from its optional toggle, and starts the next spin after a
 * delay.
 */
#include "slots/machines/SlotAutoPlay.h"

#include <utility>

void SlotAutoPlay::Reset() {
    on_ = false;
    if (toggle_)
        toggle_->setIsOnWithoutNotify(false);
}

bool SlotAutoPlay::Toggled() const {
    return toggle_ ? toggle_->isOn() : !on_;
}

Sequence SlotAutoPlay::Continue(std::function<void()> spin) const {
    if (!on_)
        co_return;
    co_await Wait{kAutoDelay};
    spin();
}
