/*
 * Runs a gift box through two states, closed with a video offered and open with a reward to
 * collect, and pays through the callback of the model it was shown with. OnShow resets to the
 * closed state, the video's result moves it on through OnWatchVideoSuccess, and the collect and
 * close paths both end in GrantOnce. The isReward flag links these steps: it is set by a watched
 * video and cleared by the grant.
 */
#include "economy/FreeCoinDialog.h"

#include "backend/AdsManager.h"
#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void FreeCoinDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("txtDescription", txtDescription);
    binder.component("imgBox", imgBox);
    binder.value("sprBoxClose", sprBoxClose);
    binder.value("sprBoxOpen", sprBoxOpen);
    binder.view("panelWatch", panelWatch);
    binder.view("panelReward", panelReward);
    binder.handler("OnClickWatchVideo", [this](const std::string&) { OnClickWatchVideo(); });
    binder.handler("OnClickReward", [this](const std::string&) { OnClickReward(); });
}

void FreeCoinDialog::OnShow(std::any value) {
    BaseDialog::OnShow(value);
    // Dropping the old model first means a value of another type leaves no offer: the texts are
    // empty and GrantOnce pays nothing.
    model.reset();
    if (const FreeCoinModel* given = std::any_cast<FreeCoinModel>(&value))
        model = *given;
    isReward = false;
    if (txtDescription)
        txtDescription->setText(model ? model->msgTitle : std::string());
    showBox(sprBoxClose);
    if (panelWatch)
        panelWatch->setActive(true);
    if (panelReward)
        panelReward->setActive(false);
    if (imgBox) {
        // Ends a shake left from an earlier show and restores full size, so the new one does not
        // start from a distorted scale.
        stopShake();
        Tweens::shakeScale(&imgBox->view(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                           kShakeRandomness, true)
            .loops(-1, LoopType::Yoyo);
    }
}

void FreeCoinDialog::showBox(const std::string& sprite) {
    if (imgBox && !sprite.empty())
        imgBox->setSprite(sprite);
}

void FreeCoinDialog::stopShake() {
    if (!imgBox)
        return;
    Tweens::killTarget(&imgBox->view());
    imgBox->view().setLocalScale({1, 1});
}

void FreeCoinDialog::OnClickWatchVideo() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads)
        return;
    // The result arrives later, when the dialog may be gone, so the callback holds a Ref and
    // checks it before use.
    ads->ShowVideoReward(kVideoPlace, [self = Ref<FreeCoinDialog>(this)](bool watched) {
        FreeCoinDialog* dialog = self.get();
        if (!dialog)
            return;
        if (watched)
            dialog->OnWatchVideoSuccess();
        else
            dialog->OnWatchVideoFail();
    });
}

void FreeCoinDialog::OnWatchVideoSuccess() {
    showBox(sprBoxOpen);
    isReward = true;
    if (txtDescription)
        txtDescription->setText(model ? model->msgReward : std::string());
    if (panelWatch)
        panelWatch->setActive(false);
    if (panelReward)
        panelReward->setActive(true);
}

void FreeCoinDialog::OnWatchVideoFail() {
    isReward = false;
}

void FreeCoinDialog::GrantOnce() {
    if (!isReward || !model || !model->callback)
        return;
    // Cleared before the call, because OnClickReward grants and then closes, and OnCloseDialog
    // comes through here again; the second pass must find nothing to pay.
    isReward = false;
    model->callback();
}

void FreeCoinDialog::OnClickReward() {
    GrantOnce();
    OnCloseDialog();
}

void FreeCoinDialog::OnCloseDialog() {
    GrantOnce();
    BaseDialog::OnCloseDialog();
}

Sequence FreeCoinDialog::OnWaitingCloseDialog() {
    co_await Wait{kCloseDelay};
    OnCloseDialog();
}

void FreeCoinDialog::OnHide() {
    stopShake();
    BaseDialog::OnHide();
}
