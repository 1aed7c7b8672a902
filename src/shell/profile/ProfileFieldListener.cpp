/*
 * Adds and removes one profile callback through the two stored member pointers.
 */
#include "shell/profile/ProfileFieldListener.h"

// Built anew for each call; owner and name are what sign-up and sign-off share.
OnCallbackProfile ProfileFieldListener::listener() {
    return OnCallbackProfile(this, "OnUpdateProfile",
                             [this](const std::any& value) { OnUpdateProfile(value); });
}

void ProfileFieldListener::onEnable() {
    if (UserProfile* profile = UserProfile::Instance())
        (profile->*add_)(listener());
}

void ProfileFieldListener::onDisable() {
    if (UserProfile::HasInstance())
        (UserProfile::Instance()->*remove_)(listener());
}
