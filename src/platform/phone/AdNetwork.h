#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/phone/BannerAd.h"
#include "platform/phone/FullScreenAd.h"

// An ad network whose adverts are objects made per ad unit (the first network of the
// game). Each object loads and shows one advert at a time.
class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    // The network's name, which also names the provider object that uses it.
    virtual std::string name() const = 0;
    // Starts the network; done runs once it has started.
    virtual void initialize(std::function<void()> done) = 0;

    virtual std::unique_ptr<FullScreenAd> createInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<FullScreenAd> createRewardedVideo(const std::string& unitId) = 0;
    // A standard-size banner.
    virtual std::unique_ptr<BannerAd> createBanner(const std::string& unitId,
                                                   BannerAd::Position position) = 0;
};
