#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/AdProvide.h"
#include "platform/core/MonoSingleton.h"
#include "platform/core/Ref.h"

// The one way into advertising. It owns the providers in asking order (PrimaryAds,
// then FallbackAds), uses the first one with a ready advert, and paces interstitials:
// none in the first 15 s, and none within 30 s of the last one shown.
//
// The shell connects two hooks at start-up: the loading overlay shown while a
// rewarded video is being fetched, and the player's no-ads mark. A player with the
// mark sees no interstitials; rewarded videos, which the player asks for, stay.
class AdsManager : public MonoSingleton<AdsManager> {
  public:
    static constexpr float TIME_INTERSTITIAL = 30.0f;
    // No interstitial this long after start.
    static constexpr float TIME_FIRST_INTERSTITIAL = 15.0f;
    // How long a rewarded request waits for the providers to load before giving up.
    static constexpr double TIME_VIDEO_RETRY = 2.0;

    using InterstitialCallback = std::function<void()>;
    using VideoCallback = Tavrin::AdProvide::VideoCallback;

    void Init() override;

    // Shows an interstitial if pacing allows and a provider is ready; never calls back.
    void ShowInterstitial(const std::string& where, InterstitialCallback callback = nullptr);
    // Shows a rewarded video: callback(true) once the reward is earned, callback(false)
    // when the video was closed early; no call at all when none could be shown.
    void ShowVideoReward(const std::string& where, VideoCallback callback);
    bool IsReward();
    Tavrin::AdProvide* IsInterstitial();
    Tavrin::AdProvide* IsVideoReward();
    float GetTimeInterstitialAds() const { return TIME_INTERSTITIAL; }
    void LoadAds();
    void ShowBanner() {}
    void HideBanner() {}
    void OnChangeNetwork(bool) {}

    // Hooks for the shell: show or hide the loading overlay; whether the player has
    // the no-ads mark. Unset, no overlay is shown and every player sees adverts.
    static void SetLoadingHandler(std::function<void(bool isShow)> handler);
    static void SetNoAdsCheck(std::function<bool()> isNoAds);

    std::vector<Ref<Tavrin::AdProvide>> adProvides;
    bool isInitAds = false;
    float timeInterstitial = 0;

  protected:
    void update(float dt) override;

  private:
    template <class Provider>
    void AddProvider(const std::string& name);
    Sequence RetryVideoReward(VideoCallback callback);
    static void ShowLoading(bool isShow);
    static bool IsNoAds();
};
