/*
 * Formats each coin amount the profile delivers and writes it to a text label.
 */
#include "shell/profile/UserMoney.h"

#include <cstdint>

#include "platform/core/Binder.h"
#include "platform/core/View.h"
#include "platform/services/Log.h"
#include "shell/frame/GameUtils.h"

void UserMoney::bind(Binder& binder) {
    binder.component("txtValue", txtValue);
}

void UserMoney::awake() {
    if (!txtValue)
        txtValue = view().getComponent<Text>();
}

void UserMoney::OnUpdateProfile(const std::any& value) {
    // The held type must be exactly std::int64_t; a plain int yields null, is logged and leaves
    // the label unchanged.
    const auto* money = std::any_cast<std::int64_t>(&value);
    if (!money) {
        Log::error("UserMoney: the coins are not a 64-bit number");
        return;
    }
    if (txtValue)
        txtValue->setText(GameUtils::FormatMoneyDot(*money, "."));
}
