#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Toggle;

// Keeps at most one of its toggles on: one turning on (or joining while on) turns
// the others off. Unless switching off is allowed, the one that is on cannot be
// clicked off. A group may start with none on.
//
// File fields: "allowSwitchOff" (default false).
class ToggleGroup : public Component {
  public:
    void bind(Binder& binder) override;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // The toggles that joined and still exist, in joining order.
    std::vector<Toggle*> toggles() const;
    // The toggle that is on, or null.
    Toggle* activeToggle() const;
    bool anyOn() const { return activeToggle() != nullptr; }
    void setAllOff();

  private:
    friend class Toggle;
    void join(Toggle& toggle);
    void leave(Toggle& toggle);
    // A member turned on: the others go off.
    void turnedOn(Toggle& toggle);

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};
