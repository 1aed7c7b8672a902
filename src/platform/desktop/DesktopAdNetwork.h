#pragma once

#include <string>

#include "platform/desktop/DesktopAdSettings.h"
#include "platform/phone/AdNetwork.h"

// The simulated first ad network: adverts are objects per unit that load after a
// delay and show as overlays in the current scene.
class DesktopAdNetwork : public AdNetwork {
  public:
    static constexpr const char* kName = "DesktopAds";

    explicit DesktopAdNetwork(DesktopAdSettings settings) : settings_(settings) {}

    std::string name() const override { return kName; }
    void initialize(std::function<void()> done) override;
    std::unique_ptr<FullScreenAd> createInterstitial(const std::string& unitId) override;
    std::unique_ptr<FullScreenAd> createRewardedVideo(const std::string& unitId) override;
    std::unique_ptr<BannerAd> createBanner(const std::string& unitId,
                                           BannerAd::Position position) override;

    const DesktopAdSettings& settings() const { return settings_; }

  private:
    DesktopAdSettings settings_;
};
