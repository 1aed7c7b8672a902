/*
 * Copies each nickname the profile delivers into a text label, found on the same view if none is
 * bound.
 */
#include "shell/profile/UserNickname.h"

#include <string>

#include "platform/core/Binder.h"
#include "platform/core/View.h"
#include "platform/services/Log.h"

void UserNickname::bind(Binder& binder) {
    binder.component("txtValue", txtValue);
}

void UserNickname::awake() {
    if (!txtValue)
        txtValue = view().getComponent<Text>();
}

void UserNickname::OnUpdateProfile(const std::any& value) {
    // Matches only a std::string; a const char* would be logged as an error.
    const auto* nickname = std::any_cast<std::string>(&value);
    if (!nickname) {
        Log::error("UserNickname: the nickname is not a text");
        return;
    }
    if (txtValue)
        txtValue->setText(*nickname);
}
