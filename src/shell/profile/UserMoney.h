#pragma once

#include <any>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "shell/profile/ProfileFieldListener.h"

// A coin label: shows the player's coins grouped with "." while it is visible, and
// follows every change.
//
// File fields: "txtValue" (the label; a Text on the same view when not given).
class UserMoney : public ProfileFieldListener {
  public:
    UserMoney()
        : ProfileFieldListener(&UserProfile::AddCallbackMoney, &UserProfile::RemoveCallbackMoney) {}

    void bind(Binder& binder) override;
    void OnUpdateProfile(const std::any& value) override;

    Ref<Text> txtValue;

  protected:
    void awake() override;
};
