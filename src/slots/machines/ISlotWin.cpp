#include "slots/machines/ISlotWin.h"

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
    if (const auto* amount = std::any_cast<std::int64_t>(&data))
        return *amount;
    if (const auto* amount = std::any_cast<int>(&data))
        return *amount;
    return 0;
}

void ISlotWin::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    if (txtMoney)
        txtMoney->setText(host().money(AmountOf(data)));
    host().playSound("BIG_WIN");
    for (const auto& shaken : panels) {
        if (!shaken)
            continue;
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

Sequence ISlotWin::CloseAfterShowing() {
    co_await Wait{kShownSeconds};
    if (Engine::current().random().range(0, kAdChances) <= kAdAtMost) {
        if (AdsManager* ads = AdsManager::Instance())
            ads->ShowInterstitial(kAdPlace);
    }
    OnCloseDialog();
}
