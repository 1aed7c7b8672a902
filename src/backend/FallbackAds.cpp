/*
 * Runs interstitial and rewarded adverts through the platform's placement ad network, looking the
 * network up again at each call. awake reads the application id; start then joins the network as a
 * listener and initialises it. A rewarded show stores its callback, onAdFinished turns the
 * network's result into a yes or no, and DeliverReward hands that to the callback one frame later.
 */
#include "backend/FallbackAds.h"

#include <exception>

#include "backend/AdConfigs.h"
#include "platform/phone/PhoneServices.h"
#include "platform/services/Log.h"

namespace Tavrin {

namespace {

const char* resultText(PlacementAdNetwork::ShowResult result) {
    switch (result) {
        case PlacementAdNetwork::ShowResult::Failed:
            return "Failed";
        case PlacementAdNetwork::ShowResult::Skipped:
            return "Skipped";
        case PlacementAdNetwork::ShowResult::Finished:
            return "Finished";
    }
    // Reached only by a value outside the enum.
    return "Failed";
}

}  // namespace

void FallbackAds::awake() {
    gameId = AdConfigs::Instance().GetFallbackAdsId();
}

void FallbackAds::onDestroy() {
    // The network may have been replaced or removed since; only the one we joined
    // knows this listener.
    if (listeningTo_ && PhoneServices::fallbackAdNetwork() == listeningTo_)
        listeningTo_->removeListener(this);
    listeningTo_ = nullptr;
}

void FallbackAds::InitAds() {
    // start runs this, so a standard exception is logged here and does not reach the caller.
    try {
        PlacementAdNetwork* ads = PhoneServices::fallbackAdNetwork();
        if (!ads || !ads->isSupported()) {
            Log::debug("FallbackAds: the ad network is not supported on this platform");
            return;
        }
        if (ads->isInitialized()) {
            Log::debug("FallbackAds: the ad network is already initialised");
            return;
        }
        // Checked before joining, so a provider without an id leaves no listener behind.
        if (gameId.empty()) {
            Log::debug("FallbackAds: no application id; the ad network stays off");
            return;
        }
        // InitAds may run again before the network reports itself initialised; the same network
        // must not get this listener twice.
        if (listeningTo_ != ads) {
            ads->addListener(this);
            listeningTo_ = ads;
        }
        Log::info("FallbackAds app id: " + gameId);
        ads->initialize(gameId, false);
    } catch (const std::exception& failure) {
        Message(std::string("FallbackAds: initialisation failed: ") + failure.what());
    }
}

// The id counts only if set after awake, which overwrites it, and before InitAds hands it to the
// network.
void FallbackAds::SetAppId(const std::string& id, bool test) {
    gameId = id;
    testMode = test;
}

void FallbackAds::Message(const std::string& text) {
    Log::error(text);
}

bool FallbackAds::IsInterstitial() {
    PlacementAdNetwork* ads = PhoneServices::fallbackAdNetwork();
    return ads && ads->isInitialized() && ads->isReady();
}

void FallbackAds::ShowInterstitial() {
    PlacementAdNetwork* ads = PhoneServices::fallbackAdNetwork();
    if (ads && ads->isInitialized() && ads->isReady(PLACEMENT_INTERSTITIAL)) {
        ads->show(PLACEMENT_INTERSTITIAL);
        Log::debug("Show Interstital");
    } else {
        Log::debug("Interstitial ad not ready at the moment! Please try again later!");
    }
}

bool FallbackAds::IsVideoReward() {
    PlacementAdNetwork* ads = PhoneServices::fallbackAdNetwork();
    return ads && ads->isInitialized() && ads->isReady(PLACEMENT_REWARDED_VIDEO);
}

void FallbackAds::ShowVideoReward(VideoCallback callback) {
    // Kept even when nothing can be shown now: a later finish report delivers to it.
    rewardCallback = std::move(callback);
    PlacementAdNetwork* ads = PhoneServices::fallbackAdNetwork();
    if (ads && ads->isInitialized() && ads->isReady(PLACEMENT_REWARDED_VIDEO)) {
        ads->show(PLACEMENT_REWARDED_VIDEO);
        Log::debug(std::string("Show Video Reward ") + PLACEMENT_REWARDED_VIDEO);
    } else {
        Log::debug("Rewarded video is not ready at the moment! Please try again later!");
    }
}

void FallbackAds::onAdFinished(const std::string& placementId,
                               PlacementAdNetwork::ShowResult result) {
    Log::debug("Placement {}, results {}", placementId, resultText(result));
    // An interstitial's finish ends here, since no callback waits for it.
    if (placementId != PLACEMENT_REWARDED_VIDEO)
        return;
    // Skipped and Failed both give false, so the waiting caller still gets an answer.
    bool isReward = result == PlacementAdNetwork::ShowResult::Finished;
    if (result == PlacementAdNetwork::ShowResult::Failed)
        Log::warning("The ad did not finish due to an error.");
    startSequence(DeliverReward(isReward));
}

// Waits a frame so that the game's callback does not run inside the network's own report.
Sequence FallbackAds::DeliverReward(bool isReward) {
    co_await NextFrame();
    if (rewardCallback) {
        Log::debug(std::string("Reward Video ") + (isReward ? "True" : "False"));
        // Taken out before the call: the callback may start another rewarded video, whose new
        // callback must not be wiped afterwards. A second report for the same show finds nothing
        // to call.
        VideoCallback callback = std::move(rewardCallback);
        // A move need not leave its source empty, so it is cleared explicitly.
        rewardCallback = nullptr;
        callback(isReward);
    }
}

}  // namespace Tavrin
