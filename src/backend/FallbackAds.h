#pragma once

#include <string>

#include "backend/AdProvide.h"
#include "platform/phone/PlacementAdNetwork.h"

namespace Tavrin {

// The second ad network: interstitial and rewarded video by placement name. The
// network loads its adverts itself, so the request operations do nothing here.
class FallbackAds : public AdProvide, public PlacementAdNetwork::Listener {
  public:
    static constexpr const char* PLACEMENT_INTERSTITIAL = "interstitial";
    static constexpr const char* PLACEMENT_REWARDED_VIDEO = "rewardedVideo";

    void InitAds() override;
    bool IsBanner() override { return false; }
    void ShowBanner() override {}
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    bool IsInterstitial() override;
    void ShowInterstitial() override;
    void RequestVideoReward() override {}
    bool IsVideoReward() override;
    void ShowVideoReward(VideoCallback callback) override;
    int CountVideo() override { return countVideo; }
    void Message(const std::string& text) override;
    void Clear() override {}

    void SetAppId(const std::string& id, bool testMode);

    // The network's reports.
    void onAdReady(const std::string&) override {}
    void onAdError(const std::string&) override {}
    void onAdStarted(const std::string&) override {}
    void onAdFinished(const std::string& placementId,
                      PlacementAdNetwork::ShowResult result) override;

    int countVideo = 0;
    std::string gameId;
    bool testMode = true;
    VideoCallback rewardCallback;

  protected:
    // The application id is a setting, read when the provider is made.
    void awake() override;
    void start() override { InitAds(); }
    void onDestroy() override;

  private:
    Sequence DeliverReward(bool isReward);

    PlacementAdNetwork* listeningTo_ = nullptr;
};

}  // namespace Tavrin
