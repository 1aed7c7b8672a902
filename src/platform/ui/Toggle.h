#pragma once

#include <functional>
#include <vector>

#include "platform/core/Binder.h"
#include "platform/core/Component.h"
#include "platform/core/PointerHandler.h"
#include "platform/core/Ref.h"
#include "platform/ui/ControlEvent.h"

class ToggleGroup;

// An on/off switch: a click flips it (unless it is not interactable), its checkmark
// view is shown exactly while it is on. In a ToggleGroup at most one toggle is on,
// and, unless the group allows switching off, a click on the one that is on keeps
// it on.
//
// File fields: "isOn", "checkmark" (view path), "group" (path of a view with a
// ToggleGroup), "interactable", "onValueChanged" (handlers; code listeners get the
// new state).
class Toggle : public Component, public PointerHandler {
  public:
    void bind(Binder& binder) override;

    bool isOn() const { return isOn_; }
    // Listeners run when the state changes; a group turns the others off.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    // Shown exactly while the toggle is on.
    void setCheckmark(Ref<View> checkmark);

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(Ref<ToggleGroup> group);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    void addListener(std::function<void(bool)> listener);

    bool onPointerClick(const PointerEvent& event) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void apply(bool on, bool notify);
    void refreshCheckmark();

    bool isOn_ = false;
    bool interactable_ = true;
    Ref<View> checkmark_;
    Ref<ToggleGroup> group_;
    // Listeners read the state as it is when they run.
    ControlEvent<const bool&> onValueChanged_;
};
