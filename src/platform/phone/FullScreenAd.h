#pragma once

#include <functional>
#include <string>

// One full-screen advert of an ad network (an interstitial or a rewarded video) for
// one ad unit: loaded, then shown once; a shown advert must be loaded again.
//
// Events are reported on the main thread from the frame loop, never from inside the
// call that caused them. Handlers that are not set are simply not called.
class FullScreenAd {
  public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> opened;
        std::function<void()> closed;
        // Rewarded videos only: the player has watched enough to earn the reward.
        std::function<void()> rewardEarned;
    };

    virtual ~FullScreenAd() = default;

    virtual void setEvents(Events events) = 0;
    // Starts loading; a load already running or an advert already loaded is kept.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded advert; does nothing when none is loaded.
    virtual void show() = 0;
    virtual bool isShowing() const = 0;
};
