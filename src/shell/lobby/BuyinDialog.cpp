#include "shell/lobby/BuyinDialog.h"

#include <algorithm>

#include "account/UserData.h"
#include "account/UserProfile.h"
#include "platform/core/Binder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/frame/GameUtils.h"
#include "table/JoinGameHelper.h"

void BuyinDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("slider", slider);
    binder.component("txtBuyin", txtBuyin);
    binder.component("txtMin", txtMin);
    binder.component("txtMax", txtMax);
    binder.handler("ClickPlayGame", [this](const std::string&) { ClickPlayGame(); });
}

void BuyinDialog::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    ParseData();
}

float BuyinDialog::balance() {
    UserProfile* profile = UserProfile::Instance();
    return profile ? static_cast<float>(profile->getMoney()) : 0.0f;
}

void BuyinDialog::ParseData() {
    // Refilling the slider moves it; that is not the player's choice.
    isUpdateData = false;
    UserData* record = UserData::Instance();
    const float rate = record ? record->UserStatistics.BuyInRate : 0.0f;
    const float wallet = balance();
    money = (rate <= kUnsetRate ? kFirstRate : rate) * wallet;
    if (slider) {
        if (!listening_) {
            slider->addListener([this](float m) { OnChangeBuyin(m); });
            listening_ = true;
        }
        slider->setRange(kMinBuyin, wallet);
        slider->setValue(money);
        // A fraction stored from a larger balance (or damaged) stays within the slider.
        money = slider->value();
    }
    if (txtMin)
        txtMin->setText(GameUtils::FormatMoney(static_cast<std::int64_t>(kMinBuyin)));
    if (txtMax)
        txtMax->setText(GameUtils::FormatMoney(static_cast<std::int64_t>(wallet)));
    showMoney();
    isUpdateData = true;
}

void BuyinDialog::OnChangeBuyin(float m) {
    if (!isUpdateData)
        return;
    money = m;
    const float wallet = balance();
    if (UserData* record = UserData::Instance()) {
        record->UserStatistics.BuyInRate = wallet > 0 ? m / wallet : 0.0f;
        record->SaveData();
    }
    showMoney();
}

void BuyinDialog::showMoney() {
    if (txtBuyin)
        txtBuyin->setText(GameUtils::FormatMoneyDot(static_cast<std::int64_t>(money), "."));
}

void BuyinDialog::ClickPlayGame() {
    JoinGameHelper* join = JoinGameHelper::Instance();
    if (!join)
        return;
    // A float cannot hold every large balance exactly: never ask for more than there is.
    const std::int64_t wallet = UserProfile::Instance() ? UserProfile::Instance()->getMoney() : 0;
    join->moneyJoin = std::min(static_cast<std::int64_t>(money), wallet);
    join->OnJoinPoker();
}
