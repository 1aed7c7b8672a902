#pragma once

#include <any>

#include "account/UserProfile.h"
#include "platform/core/Behaviour.h"

// A behaviour that follows one field of the live profile while it is active: it signs up
// for the field's changes when enabled and off when disabled, and each change arrives at
// OnUpdateProfile with the new value.
class ProfileFieldListener : public Behaviour {
  public:
    using SignUp = void (UserProfile::*)(const OnCallbackProfile& callback);

    virtual void OnUpdateProfile(const std::any& value) = 0;

  protected:
    // The profile's pair for the field, such as AddCallbackMoney and RemoveCallbackMoney.
    ProfileFieldListener(SignUp add, SignUp remove) : add_(add), remove_(remove) {}

    void onEnable() override;
    void onDisable() override;

  private:
    OnCallbackProfile listener();

    SignUp add_;
    SignUp remove_;
};
