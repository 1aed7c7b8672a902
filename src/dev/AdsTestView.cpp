/*
 * Drives the advert calls by hand and reports on them through labels. The click handlers write the
 * status line and pass the request to AdsManager; a rewarded video answers later through
 * OnVideoResult, which alone adds coins. The coin and back-end labels are not pushed by these
 * events but refreshed from current state in update.
 */
#include "dev/AdsTestView.h"

#include <fmt/format.h>

#include "backend/AdsManager.h"
#include "backend/CCloudManager.h"
#include "backend/CRemoteConfigManager.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

void AdsTestView::bind(Binder& binder) {
    binder.component("status", status_, true);
    binder.component("coins", coins_, true);
    binder.component("backend", backend_);
    binder.handler("OnClickInterstitial", [this](const std::string&) { OnClickInterstitial(); });
    binder.handler("OnClickVideo", [this](const std::string&) { OnClickVideo(); });
}

void AdsTestView::SetText(const Ref<Text>& label, const std::string& text) {
    // update calls this every frame, so unchanged text is not set again.
    if (label && label->text() != text)
        label->setText(text);
}

void AdsTestView::OnClickInterstitial() {
    SetText(status_, fmt::format("Interstitial asked for at {:.1f} s", Engine::current().time()));
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowInterstitial("Dev_Test");
}

void AdsTestView::OnClickVideo() {
    SetText(status_, "Rewarded video asked for");
    AdsManager* ads = AdsManager::Instance();
    if (!ads)
        return;
    // The answer arrives after this method may have returned, so the callback holds a Ref and
    // tests it instead of relying on a bare this.
    ads->ShowVideoReward("Dev_Test", [self = Ref<AdsTestView>(this)](bool watched) {
        if (AdsTestView* view = self.get())
            view->OnVideoResult(watched);
    });
}

void AdsTestView::OnVideoResult(bool watched) {
    if (watched)
        coins += kCoinsPerVideo;
    SetText(status_, watched ? fmt::format("Video watched: +{} coins", kCoinsPerVideo)
                             : std::string("Video closed early: no reward"));
}

void AdsTestView::update(float) {
    SetText(coins_, fmt::format("Coins: {}", coins));
    if (!backend_)
        return;
    Tavrins::Cloud::CCloudManager* cloud = Tavrins::Cloud::CCloudManager::Instance();
    // "none" means there is no manager at all, "not ready" that one exists but has not
    // initialized.
    std::string state = !cloud ? "none" : cloud->CloudInitialized() ? "ready" : "not ready";
    SetText(backend_,
            fmt::format("Back-end: {} · Count_Ads: {}", state, CRemoteConfigManager::CountAds()));
}
