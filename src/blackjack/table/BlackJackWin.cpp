/*
 * Shows the won amount, shakes the bound panels and starts a timed sequence that asks for an
 * interstitial and then closes the dialog. OnShow drives all of it, and the sequence needs no
 * further input.
 */
#include "blackjack/table/BlackJackWin.h"

#include <cstdint>

#include "backend/AdsManager.h"
#include "blackjack/table/BlackJackTexts.h"
#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void BlackJackWin::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.views("panels", panels);
    binder.component("txtAmount", txtAmount);
}

void BlackJackWin::OnShow(std::any shown) {
    // Must come before the base call, which is handed the value by move.
    showAmount(shown);
    BaseDialog::OnShow(std::move(shown));
    host().playSound("BIG_WIN");
    for (const Ref<View>& shaking : panels) {
        if (shaking)
            Tweens::shakeScale(shaking, kShakeSeconds, kShakeStrength, 10, 90, true);
    }
    // Showing the dialog again restarts the countdown, so an earlier one can't close it too soon.
    stopAllSequences();
    startSequence(CloseAfterDelay());
}

void BlackJackWin::showAmount(const std::any& data) {
    // Only an exact std::int64_t matches; a plain int gives null and leaves the label as it was.
    const auto* won = std::any_cast<std::int64_t>(&data);
    if (txtAmount && won)
        txtAmount->setText(texts().fill(BlackJackTexts::kYouWinAmountId, host().money(*won)));
}

Sequence BlackJackWin::CloseAfterDelay() {
    co_await Wait{kCloseDelay};
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowInterstitial(kInterstitialPlace);
    OnCloseDialog();
}
