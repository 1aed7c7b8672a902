/*
 * Opens with the amount at 0, counts it up in update and leaves the closing to a timed sequence.
 * OnShow starts the count, the shake and the sequence afresh, so the dialog can be shown again
 * while it is still open.
 */
#include "slots/machines/ISlotWin.h"

#include <algorithm>

#include "backend/AdsManager.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Tweens.h"
#include "platform/services/Random.h"

void ISlotWin::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("txtMoney", txtMoney);
    binder.views("panels", panels);
}

std::int64_t ISlotWin::AmountOf(const std::any& data) {
    // any_cast matches the exact type, so an int needs its own try; anything else gives 0.
    if (const auto* amount = std::any_cast<std::int64_t>(&data))
        return *amount;
    if (const auto* amount = std::any_cast<int>(&data))
        return *amount;
    return 0;
}

void ISlotWin::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    amount_ = AmountOf(data);
    counted_ = 0;
    ShowCounted();
    host().playSound("BIG_WIN");
    for (const auto& shaken : panels) {
        if (!shaken)
            continue;
        // A shake still running is ended and its scale undone before the new one starts.
        Tweens::killTarget(shaken.get());
        shaken->setLocalScale({1, 1});
        Tweens::shakeScale(shaken, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness,
                           true);
    }
    // A reopened dialog starts its two seconds afresh.
    stopAllSequences();
    startSequence(CloseAfterShowing());
    host().report(GameEvent::SlotWinShown);
}

void ISlotWin::update(float dt) {
    BaseDialog::update(dt);
    if (counted_ >= kCountSeconds)
        return;
    // The clamp lets the count land exactly on kCountSeconds, which stops further updates of the
    // text.
    counted_ = std::min(counted_ + dt, kCountSeconds);
    ShowCounted();
}

void ISlotWin::ShowCounted() {
    if (!txtMoney)
        return;
    const double share = static_cast<double>(counted_) / kCountSeconds;
    // Half a second into a win of 1001, 500.5 is cut to 500; at the end the amount itself is
    // shown, untouched by rounding through double.
    const auto shown = counted_ >= kCountSeconds
                           ? amount_
                           : static_cast<std::int64_t>(static_cast<double>(amount_) * share);
    txtMoney->setText(host().money(shown));
}

Sequence ISlotWin::CloseAfterShowing() {
    co_await Wait{kShownSeconds};
    // Draws of 0 to 9 out of 0 to 99 pass, 10 in 100.
    if (Engine::current().random().range(0, kAdChances) <= kAdAtMost) {
        if (AdsManager* ads = AdsManager::Instance())
            ads->ShowInterstitial(kAdPlace);
    }
    OnCloseDialog();
}
