/*
 * Chooses an ad provider for each request and decides whether an advert may be shown now.
 * LoadAds() creates the providers once, in the order in which they are later asked, and update()
 * runs down the pause between interstitials. A rewarded request that finds nothing ready goes
 * through RetryVideoReward(), which asks the providers to load and looks once more after a wait.
 * The shell's two hooks live outside the manager object, so they can be set before it exists.
 */
#include "backend/AdsManager.h"

#include <exception>

#include "backend/FallbackAds.h"
#include "backend/PrimaryAds.h"
#include "platform/phone/AdNetwork.h"
#include "platform/phone/PhoneServices.h"
#include "platform/phone/PlacementAdNetwork.h"
#include "platform/services/Log.h"

namespace {

std::function<void(bool)>& loadingHandler() {
    static std::function<void(bool)> handler;
    return handler;
}

std::function<bool()>& noAdsCheck() {
    static std::function<bool()> check;
    return check;
}

// The providers' objects are named after their networks.
std::string networkName(const std::string& fallback, const std::string& installed) {
    return installed.empty() ? fallback : installed;
}

}  // namespace

void AdsManager::SetLoadingHandler(std::function<void(bool)> handler) {
    loadingHandler() = std::move(handler);
}

void AdsManager::SetNoAdsCheck(std::function<bool()> isNoAds) {
    noAdsCheck() = std::move(isNoAds);
}

void AdsManager::ShowLoading(bool isShow) {
    if (auto& handler = loadingHandler()) {
        // A failing overlay is only logged; otherwise the exception would end RetryVideoReward()
        // before it asked for a video.
        try {
            handler(isShow);
        } catch (const std::exception& failure) {
            Log::error("AdsManager: the loading overlay failed: {}", failure.what());
        }
    }
}

bool AdsManager::IsNoAds() {
    auto& check = noAdsCheck();
    if (!check)
        return false;
    // A check that throws counts as "no mark", so the player goes on seeing interstitials.
    try {
        return check();
    } catch (const std::exception& failure) {
        Log::error("AdsManager: the no-ads check failed: {}", failure.what());
        return false;
    }
}

void AdsManager::Init() {
    // Providers made by an earlier request stay: dropping them would leave the game
    // without adverts for the whole run.
    if (!isInitAds) {
        adProvides.clear();
        timeInterstitial = TIME_FIRST_INTERSTITIAL;
        LoadAds();
    }
}

template <class Provider>
void AdsManager::AddProvider(const std::string& name) {
    // Each provider gets its own child object. The order of calls matters, because the searches
    // below stop at the first ready provider.
    View* holder = view().createChild(name);
    adProvides.emplace_back(holder->addComponent<Provider>());
}

void AdsManager::LoadAds() {
    if (isInitAds)
        return;
    // Either network may be null. Its provider is created all the same, under the default name.
    AdNetwork* primary = PhoneServices::primaryAdNetwork();
    PlacementAdNetwork* fallback = PhoneServices::fallbackAdNetwork();
    AddProvider<Tavrin::PrimaryAds>(networkName("PrimaryAds", primary ? primary->name() : ""));
    AddProvider<Tavrin::FallbackAds>(networkName("FallbackAds", fallback ? fallback->name() : ""));
    isInitAds = true;
}

void AdsManager::update(float dt) {
    if (timeInterstitial > 0)
        timeInterstitial -= dt;
}

// Asking a provider may start a load, so this is more than a query. Providers after the first
// ready one are not asked.
Tavrin::AdProvide* AdsManager::IsInterstitial() {
    for (const auto& provider : adProvides) {
        if (provider && provider->IsInterstitial())
            return provider.get();
    }
    return nullptr;
}

Tavrin::AdProvide* AdsManager::IsVideoReward() {
    for (const auto& provider : adProvides) {
        if (provider && provider->IsVideoReward())
            return provider.get();
    }
    return nullptr;
}

bool AdsManager::IsReward() {
    return IsVideoReward() != nullptr;
}

void AdsManager::ShowInterstitial(const std::string&, InterstitialCallback) {
    // A request that comes before the providers exist only creates them; it shows nothing and does
    // not call back.
    if (!isInitAds) {
        LoadAds();
        return;
    }
    // Checked before the providers are asked, so a request that may not show anything starts no
    // load either.
    if (timeInterstitial > 0 || IsNoAds())
        return;
    Tavrin::AdProvide* provider = IsInterstitial();
    if (!provider)
        return;
    provider->ShowInterstitial();
    // The pause restarts only after an advert was handed over for showing. When no provider was
    // ready, the next request may try again at once.
    timeInterstitial = TIME_INTERSTITIAL;
}

void AdsManager::ShowVideoReward(const std::string&, VideoCallback callback) {
    if (!isInitAds) {
        LoadAds();
        return;
    }
    if (Tavrin::AdProvide* provider = IsVideoReward()) {
        provider->ShowVideoReward(std::move(callback));
        return;
    }
    startSequence(RetryVideoReward(std::move(callback)));
}

// The callback is taken by value because the sequence runs on after ShowVideoReward() has
// returned.
Sequence AdsManager::RetryVideoReward(VideoCallback callback) {
    ShowLoading(true);
    co_await NextFrame();
    // Every provider is asked, not just the first, so any of them can fill the request after the
    // wait.
    for (const auto& provider : adProvides) {
        if (provider)
            provider->RequestVideoReward();
    }
    // The wait always runs its full length, even if a video is ready sooner. The overlay then goes
    // away before the video is shown, and also when there is none.
    co_await Wait{TIME_VIDEO_RETRY};
    ShowLoading(false);
    if (Tavrin::AdProvide* provider = IsVideoReward())
        provider->ShowVideoReward(std::move(callback));
}
