/*
 * Turns a slider position into a whole number of coins and remembers it as a share of the balance.
 * OnShow refills the controls through ParseData; later slider moves go through OnChangeBuyin,
 * which updates and saves the share. Both use coinsAt, so money stays within the same limits.
 * ClickPlayGame passes money on to JoinGameHelper.
 */
#include "shell/lobby/BuyinDialog.h"

#include <algorithm>
#include <cmath>

#include "account/UserData.h"
#include "account/UserProfile.h"
#include "platform/core/Binder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "poker/rules/PokerTable.h"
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

std::int64_t BuyinDialog::balance() {
    UserProfile* profile = UserProfile::Instance();
    return profile ? profile->getMoney() : 0;
}

std::int64_t BuyinDialog::maxBuyin() {
    return std::min(balance(), PokerTable::kMaxSeatChips);
}

std::int64_t BuyinDialog::coinsAt(float value) {
    const std::int64_t most = maxBuyin();
    // Converting a float at or past the top would overflow: the top itself is meant.
    if (!(value < static_cast<float>(most)))
        return most;
    // The lower end shrinks with a small balance, since clamp needs low <= high: with 40 coins
    // both ends are 40.
    return std::clamp<std::int64_t>(std::llround(value), std::min(kMinBuyin, most), most);
}

void BuyinDialog::ParseData() {
    // Refilling the slider moves it; that is not the player's choice.
    isUpdateData = false;
    UserData* record = UserData::Instance();
    const float rate = record ? record->UserStatistics.BuyInRate : 0.0f;
    const std::int64_t most = maxBuyin();
    // The share is of the whole balance, not of the seat limit: with 5000 coins an unset rate
    // starts at 2500, a stored 0.2 at 1000.
    const float start = (rate <= kUnsetRate ? kFirstRate : rate) * static_cast<float>(balance());
    // Gives money a value even when there is no slider.
    money = coinsAt(start);
    if (slider) {
        // ParseData runs on each showing, so the flag keeps the listener from being added twice.
        if (!listening_) {
            slider->addListener([this](float m) { OnChangeBuyin(m); });
            listening_ = true;
        }
        slider->setRange(static_cast<float>(kMinBuyin), static_cast<float>(most));
        slider->setValue(start);
        // A fraction stored from a larger balance (or damaged) stays within the slider.
        money = coinsAt(slider->value());
    }
    if (txtMin)
        txtMin->setText(GameUtils::FormatMoney(kMinBuyin));
    if (txtMax)
        txtMax->setText(GameUtils::FormatMoney(most));
    showMoney();
    isUpdateData = true;
}

void BuyinDialog::OnChangeBuyin(float m) {
    if (!isUpdateData)
        return;
    money = coinsAt(m);
    const std::int64_t wallet = balance();
    if (UserData* record = UserData::Instance()) {
        // 2500 coins of 10000 are stored as 0.25; an empty wallet stores 0 instead of dividing by
        // zero.
        record->UserStatistics.BuyInRate =
            wallet > 0
                ? static_cast<float>(static_cast<double>(money) / static_cast<double>(wallet))
                : 0.0f;
        record->SaveData();
    }
    showMoney();
}

void BuyinDialog::showMoney() {
    if (txtBuyin)
        txtBuyin->setText(GameUtils::FormatMoneyDot(money, "."));
}

void BuyinDialog::ClickPlayGame() {
    JoinGameHelper* join = JoinGameHelper::Instance();
    if (!join)
        return;
    // The balance may have dropped since the slider last moved.
    join->moneyJoin = std::min(money, balance());
    join->OnJoinPoker();
}
