/*
 * Offers a fixed sum that is either ready or behind a countdown, and reports the outcome to the
 * opener's callback. SetFreeReward stores the callback and lets ParseData choose the state; update
 * then runs the clock and rewrites the texts, while the three click handlers end the offer. Two
 * fields steer it all: isReward says whether the sum may be collected, and a non-empty callback
 * says the offer is still unanswered.
 */
#include "economy/FreeRewardDialog.h"

#include "account/UserData.h"
#include "backend/AdsManager.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/services/Random.h"
#include "shell/frame/GameUtils.h"
#include "shell/startup/LanguageManager.h"

void FreeRewardDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.view("panelReward", panelReward);
    binder.view("panelWatchVideo", panelWatchVideo);
    binder.view("panelClose", panelClose);
    binder.component("txtDesctiption", txtDesctiption);
    binder.component("txtWatchVideo", txtWatchVideo);
    binder.component("txtMoney", txtMoney);
    binder.handler("ClickReward", [this](const std::string&) { ClickReward(); });
    binder.handler("ClickWatchVideo", [this](const std::string&) { ClickWatchVideo(); });
    binder.handler("ClickClose", [this](const std::string&) { ClickClose(); });
}

void FreeRewardDialog::SetFreeReward(std::int64_t buyIn, Callback onReward) {
    defaultBuyIn = buyIn;
    callback = std::move(onReward);
    moneyReward = MONEY_FREE_REWARD;
    ParseData();
}

void FreeRewardDialog::ParseData() {
    if (txtMoney)
        txtMoney->setText(std::string("+").append(host().shortMoney(moneyReward)));
    UserData* data = UserData::Instance();
    // A reward the record already holds as ready skips the draw, so reopening the dialog cannot
    // turn it back into a countdown.
    if (data && data->FreeReward.IsReward) {
        isReward = true;
        if (txtDesctiption)
            txtDesctiption->setText("");
    } else {
        Random& random = Engine::current().random();
        // The draw gives 0 to 99: a 19 makes the reward ready at once, while a 20 starts a wait,
        // so 80 draws in 100 lead to the countdown.
        if (random.range(0, kChances) >= kCountdownFrom) {
            isReward = false;
            timeDelay = static_cast<float>(random.range(kShortestWait, kLongestWaitEnd));
            if (data)
                data->FreeReward.TimeReward(timeDelay);
        } else {
            isReward = true;
        }
    }
    UpdateButtons();
}

void FreeRewardDialog::UpdateButtons() {
    if (panelReward)
        panelReward->setActive(isReward);
    if (panelWatchVideo)
        panelWatchVideo->setActive(!isReward);
}

void FreeRewardDialog::update(float dt) {
    // When the last step takes timeDelay to zero or below, isReward flips and the buttons change
    // in the same frame; later frames skip this block. With 0.01 s left and a dt of 0.016, the
    // reward is ready now.
    if (!isReward && timeDelay > 0) {
        timeDelay -= dt;
        if (timeDelay <= 0)
            isReward = true;
        UpdateButtons();
    }
    // Runs in both states, so the description ParseData blanks for a ready reward is filled at the
    // next update.
    UpdateTexts();
}

void FreeRewardDialog::UpdateTexts() {
    if (!isReward) {
        std::string left = GameUtils::ConvertFloatToTime(timeDelay, kTimeFormat);
        // The tables hold one line per text; the time goes on a line of its own.
        if (txtDesctiption)
            txtDesctiption->setText(host().text(kTextRewardAfter).append("\n").append(left));
        if (txtWatchVideo)
            txtWatchVideo->setText(
                std::string(left).append("\n").append(host().text(kTextVideoSkip)));
    } else if (txtDesctiption) {
        txtDesctiption->setText(texts().fill(kTextGotMoney, std::to_string(moneyReward)));
    }
}

FreeRewardDialog::Callback FreeRewardDialog::takeCallback() {
    Callback taken = std::move(callback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly; the
    // click handlers test it to see whether the offer is still open.
    callback = nullptr;
    return taken;
}

void FreeRewardDialog::ClickReward() {
    // Once the callback has been taken, a further press stops here, before the record is touched
    // or anything is paid.
    if (!isReward || !callback)
        return;
    // The reward is marked taken in the record, not saved: the callback's payment of the
    // coins saves both in one write, so a kill can neither lose the coins nor pay twice.
    if (UserData* data = UserData::Instance())
        data->FreeReward.Reward();
    takeCallback()(moneyReward);
    OnCloseDialog();
}

void FreeRewardDialog::ClickWatchVideo() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads)
        return;
    ads->ShowVideoReward(kVideoPlace, [self = Ref<FreeRewardDialog>(this)](bool watched) {
        FreeRewardDialog* dialog = self.get();
        if (!dialog || !watched)
            return;
        // Marks the reward ready whatever time is left, since ClickReward would otherwise refuse
        // it.
        dialog->isReward = true;
        dialog->ClickReward();
    });
}

void FreeRewardDialog::ClickClose() {
    // The opener hears -1 only if nothing was collected; after a collection the callback is empty
    // and this just closes.
    if (Callback taken = takeCallback())
        taken(kNoReward);
    OnCloseDialog();
}
