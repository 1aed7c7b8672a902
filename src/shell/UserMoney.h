#pragma once

#include <any>

#include "account/UserProfile.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// A coin label: shows the player's coins grouped with "." while it is visible, and
// follows every change.
//
// File fields: "txtValue" (the label; a Text on the same view when not given).
class UserMoney : public Behaviour {
  public:
    void bind(Binder& binder) override;
    void OnUpdateProfile(const std::any& value);

    Ref<Text> txtValue;

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    OnCallbackProfile listener();
};
