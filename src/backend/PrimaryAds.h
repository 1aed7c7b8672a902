#pragma once

#include <memory>

#include "backend/AdProvide.h"
#include "platform/phone/BannerAd.h"
#include "platform/phone/FullScreenAd.h"

class AdNetwork;

namespace Tavrin {

// The first ad network: banner, interstitial and rewarded video, as ad objects made
// per unit from AdConfigs' primary ids. Every reaction to the network's reports runs
// later in a sequence, so callers' callbacks always come from the frame loop.
class PrimaryAds : public AdProvide {
  public:
    void InitAds() override;
    bool IsBanner() override;
    void ShowBanner() override;
    void RequestBanner() override;
    void RequestInterstitial() override;
    bool IsInterstitial() override;
    void ShowInterstitial() override;
    void RequestVideoReward() override;
    bool IsVideoReward() override;
    void ShowVideoReward(VideoCallback callback) override;
    int CountVideo() override { return countVideo; }
    void Message(const std::string& text) override;
    void Clear() override {}

    void InitInterstitial();
    void InitVideoReward();
    void InitBanner();
    void HideBanner();

    int countVideo = 0;
    std::unique_ptr<BannerAd> banner;
    bool isBanner = false;
    std::unique_ptr<FullScreenAd> interstitial;
    std::unique_ptr<FullScreenAd> rewardVideo;
    VideoCallback videoCallback;

  protected:
    void start() override { InitAds(); }

  private:
    AdNetwork* network();
    void OnInterstitialClosed();
    void OnRewardClosed();
    void OnRewardEarned();
    Sequence ReloadInterstitial();
    Sequence VideoResult(bool isReward);

    bool reportedNoNetwork_ = false;
};

}  // namespace Tavrin
