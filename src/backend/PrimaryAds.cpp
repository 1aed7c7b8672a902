/*
 * Manages an interstitial, a rewarded video and a banner on top of the ad network. Each Init
 * method creates a fresh ad object from its configured unit id, attaches the handlers and starts
 * loading. The closed and reward events only start sequences, which wait a frame and a short pause
 * before they reload or deliver the result. The handlers hold a Ref to this component and do
 * nothing when it yields null.
 */
#include "backend/PrimaryAds.h"

#include "backend/AdConfigs.h"
#include "platform/phone/AdNetwork.h"
#include "platform/phone/PhoneServices.h"
#include "platform/services/Log.h"

namespace Tavrin {

namespace {

const char* boolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

AdNetwork* PrimaryAds::network() {
    AdNetwork* installed = PhoneServices::primaryAdNetwork();
    // Each Init method asks for the network, so the flag keeps the message to one per component.
    // The lookup itself is repeated, and a network installed later is still found.
    if (!installed && !reportedNoNetwork_) {
        reportedNoNetwork_ = true;
        Message("PrimaryAds: no ad network on this platform");
    }
    return installed;
}

void PrimaryAds::InitAds() {
    // The completion callback is empty: the ad objects below are created straight after this call,
    // without waiting for a report from it.
    if (AdNetwork* ads = network())
        ads->initialize([] {});
    InitInterstitial();
    InitVideoReward();
    countVideo = 0;
}

void PrimaryAds::Message(const std::string& text) {
    Log::error(text);
}

// Interstitial.

void PrimaryAds::InitInterstitial() {
    const AdsId* ids = AdConfigs::Instance().GetPrimaryAdsId();
    if (!ids) {
        Message("PrimaryAds: the ad ids are missing; no interstitial");
        return;
    }
    AdNetwork* ads = network();
    if (!ads)
        return;
    // The old advert is destroyed before its successor is created; assigning alone would have both
    // alive for a moment.
    interstitial.reset();
    interstitial = ads->createInterstitial(ids->instertitial);
    Log::debug("interstitial inited");
    FullScreenAd::Events events;
    events.closed = [self = Ref<PrimaryAds>(this)] {
        Log::debug("interstitial to close");
        if (PrimaryAds* ads = self.get())
            ads->OnInterstitialClosed();
    };
    events.loaded = [] { Log::debug("interstitial Loaded"); };
    // The handlers go in before load, so a report that comes during the call is not missed.
    interstitial->setEvents(std::move(events));
    interstitial->load();
}

void PrimaryAds::OnInterstitialClosed() {
    // Reloading replaces the ad object whose closed handler is running right now, so it is left to
    // a sequence that goes on after the handler has returned.
    startSequence(ReloadInterstitial());
}

Sequence PrimaryAds::ReloadInterstitial() {
    co_await NextFrame();
    co_await Wait{0.1};
    RequestInterstitial();
}

bool PrimaryAds::IsInterstitial() {
    if (interstitial && interstitial->isLoaded())
        return true;
    RequestInterstitial();
    return false;
}

void PrimaryAds::RequestInterstitial() {
    if (!interstitial || !interstitial->isLoaded()) {
        // An advert on screen is not loaded any more, but it must not be torn down.
        if (interstitial && interstitial->isShowing())
            return;
        InitInterstitial();
    }
}

// Shows only an advert that is already loaded. Otherwise the call turns to preparing one and
// returns, and that advert is not shown by itself once it arrives.
void PrimaryAds::ShowInterstitial() {
    if (!interstitial) {
        InitInterstitial();
    } else if (!interstitial->isLoaded()) {
        RequestInterstitial();
    } else {
        Log::debug("Show Interstitial");
        interstitial->show();
    }
}

// Rewarded video.

void PrimaryAds::InitVideoReward() {
    const AdsId* ids = AdConfigs::Instance().GetPrimaryAdsId();
    if (!ids) {
        Message("PrimaryAds: the ad ids are missing; no rewarded video");
        return;
    }
    AdNetwork* ads = network();
    if (!ads)
        return;
    rewardVideo.reset();
    rewardVideo = ads->createRewardedVideo(ids->rewardVideo);
    Log::debug("rewardVideo inited");
    FullScreenAd::Events events;
    events.loaded = [] { Log::debug("Reward video Loaded"); };
    events.failedToLoad = [](const std::string&) { Log::debug("Reward video fail to load"); };
    events.closed = [self = Ref<PrimaryAds>(this)] {
        Log::debug("Reward video closed. Shame");
        if (PrimaryAds* ads = self.get())
            ads->OnRewardClosed();
    };
    events.rewardEarned = [self = Ref<PrimaryAds>(this)] {
        Log::debug("Reward video get rewared");
        if (PrimaryAds* ads = self.get())
            ads->OnRewardEarned();
    };
    rewardVideo->setEvents(std::move(events));
    // rewardVideo is set by now, so this goes on to load and does not come back here.
    RequestVideoReward();
}

void PrimaryAds::OnRewardClosed() {
    startSequence(VideoResult(false));
}

void PrimaryAds::OnRewardEarned() {
    startSequence(VideoResult(true));
}

// Whichever report comes first delivers the result; the other finds the callback
// gone and only preloads the next video.
Sequence PrimaryAds::VideoResult(bool isReward) {
    co_await NextFrame();
    co_await Wait{0.2};
    if (videoCallback) {
        Log::debug(std::string("Reward Video: ") + boolText(isReward));
        // The callback is taken out of the member before it runs, so one stored during the call is
        // not wiped afterwards. The explicit null matters because a moved-from callback need not
        // test as empty, and the second report relies on that test.
        VideoCallback callback = std::move(videoCallback);
        videoCallback = nullptr;
        callback(isReward);
    }
    co_await NextFrame();
    RequestVideoReward();
}

void PrimaryAds::RequestVideoReward() {
    if (!rewardVideo) {
        // Init calls back into this method once the object exists. If the ids or the network are
        // missing it returns before that, so the two cannot loop.
        InitVideoReward();
        return;
    }
    // A loaded or showing video is left alone. In other states the same object is loaded again,
    // whereas the interstitial is built anew.
    if (rewardVideo->isLoaded() || rewardVideo->isShowing())
        return;
    Log::debug("Request video reward");
    rewardVideo->load();
}

bool PrimaryAds::IsVideoReward() {
    if (rewardVideo && rewardVideo->isLoaded())
        return true;
    RequestVideoReward();
    return false;
}

// The callback is kept only when a video is really shown. Both early returns drop it uncalled, so
// callers have to ask IsVideoReward first.
void PrimaryAds::ShowVideoReward(VideoCallback callback) {
    if (!rewardVideo) {
        InitVideoReward();
        return;
    }
    if (!rewardVideo->isLoaded())
        return;
    // Stored before show, so that a report finds it however early it comes.
    videoCallback = std::move(callback);
    Log::debug("Show Video Reward");
    rewardVideo->show();
    // Counts videos shown, whether or not the reward was earned.
    countVideo++;
}

// Banner: offered by the network, never shown by the game.

void PrimaryAds::InitBanner() {
    // A new banner is not ready yet; the loaded handler below sets this back to true.
    isBanner = false;
    const AdsId* ids = AdConfigs::Instance().GetPrimaryAdsId();
    if (!ids) {
        Message("PrimaryAds: the ad ids are missing; no banner");
        return;
    }
    AdNetwork* ads = network();
    if (!ads)
        return;
    banner.reset();
    banner = ads->createBanner(ids->banner, BannerAd::Position::Top);
    Log::debug("banner inited");
    banner->setLoadedHandler([self = Ref<PrimaryAds>(this)] {
        if (PrimaryAds* ads = self.get())
            ads->isBanner = true;
    });
    banner->load();
}

bool PrimaryAds::IsBanner() {
    if (!banner) {
        InitBanner();
        return false;
    }
    return isBanner;
}

void PrimaryAds::RequestBanner() {
    if (!isBanner)
        InitBanner();
}

void PrimaryAds::ShowBanner() {
    if (banner && isBanner)
        banner->show();
    else
        InitBanner();
}

void PrimaryAds::HideBanner() {
    if (banner)
        banner->hide();
    // The banner is destroyed, not just hidden, so the next ShowBanner starts with a new load and
    // shows nothing itself.
    banner.reset();
    isBanner = false;
}

}  // namespace Tavrin
