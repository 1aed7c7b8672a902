/*
 * Holds an on/off state and keeps its checkmark, group and listeners in step with it. Clicks and
 * both setters end in apply, which does nothing when the state stays the same.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/View.h"
#include "platform/ui/ToggleGroup.h"

void Toggle::bind(Binder& binder) {
    binder.value("isOn", isOn_);
    binder.view("checkmark", checkmark_);
    binder.component("group", group_);
    binder.value("interactable", interactable_);
    binder.handlers("onValueChanged", onValueChanged_.handlers());
}

void Toggle::awake() {
    if (group_)
        group_->join(*this);
    // A bound isOn_ never went through apply, so the checkmark has to be matched here.
    refreshCheckmark();
}

void Toggle::onDestroy() {
    if (group_)
        group_->leave(*this);
}

void Toggle::setCheckmark(Ref<View> checkmark) {
    checkmark_ = std::move(checkmark);
    refreshCheckmark();
}

void Toggle::setGroup(Ref<ToggleGroup> group) {
    if (group_ == group)
        return;
    // Leave while group_ still refers to the old group, or it would keep this toggle as a member.
    if (group_)
        group_->leave(*this);
    group_ = std::move(group);
    if (group_)
        group_->join(*this);
}

void Toggle::setIsOn(bool on) {
    apply(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    apply(on, false);
}

void Toggle::addListener(std::function<void(bool)> listener) {
    onValueChanged_.addListener(std::move(listener));
}

bool Toggle::onPointerClick(const PointerEvent&) {
    if (!interactable_)
        return true;
    // Only clicks are held back; setIsOn(false) still works.
    if (isOn_ && group_ && !group_->allowSwitchOff())
        return true;
    setIsOn(!isOn_);
    return true;
}

void Toggle::apply(bool on, bool notify) {
    if (isOn_ == on)
        return;
    isOn_ = on;
    refreshCheckmark();
    // The others go off before this toggle's listeners run. Their own listeners are told even if
    // notify is false here.
    if (on && group_)
        group_->turnedOn(*this);
    if (!notify)
        return;
    onValueChanged_.notify(isOn_);
}

void Toggle::refreshCheckmark() {
    if (View* checkmark = checkmark_.get())
        checkmark->setActive(isOn_);
}
