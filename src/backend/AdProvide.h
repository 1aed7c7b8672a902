#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"

namespace Tavrin {

// One ad network as the ads manager sees it. Each provider is a behaviour on its own
// object under the manager, so its deferred reactions run as its sequences.
class AdProvide : public Behaviour {
  public:
    using VideoCallback = std::function<void(bool watched)>;

    // Starts the network and creates the ad objects.
    virtual void InitAds() = 0;
    virtual bool IsBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    // An interstitial is ready; asking may start a load.
    virtual bool IsInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void RequestVideoReward() = 0;
    // A rewarded video is ready; asking may start a load.
    virtual bool IsVideoReward() = 0;
    // Shows the video; callback(watched) comes later, once, if it was shown.
    virtual void ShowVideoReward(VideoCallback callback) = 0;
    // Rewarded videos shown by this provider since start.
    virtual int CountVideo() = 0;
    // A diagnostic line in the error log.
    virtual void Message(const std::string& text) = 0;
    virtual void Clear() = 0;
};

}  // namespace Tavrin
