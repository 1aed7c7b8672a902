#include "blackjack/table/BlackJackWin.h"

#include "backend/AdsManager.h"
#include "economy/MissionManager.h"
#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "table/TableHost.h"

void BlackJackWin::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.views("panels", panels);
}

void BlackJackWin::OnShow(std::any shown) {
    BaseDialog::OnShow(std::move(shown));
    TableHost::OnPlaySound("BIG_WIN");
    for (const Ref<View>& shaking : panels) {
        if (shaking)
            Tweens::shakeScale(shaking, kShakeSeconds, kShakeStrength, 10, 90, true);
    }
    stopAllSequences();
    startSequence(CloseAfterDelay());
    if (MissionManager* missions = MissionManager::Instance())
        missions->OnMission(kMissionId, 1);
}

Sequence BlackJackWin::CloseAfterDelay() {
    co_await Wait{kCloseDelay};
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowInterstitial(kInterstitialPlace);
    OnCloseDialog();
}
