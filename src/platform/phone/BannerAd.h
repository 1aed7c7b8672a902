#pragma once

#include <functional>

// A banner advert of an ad network for one ad unit, shown in a strip at the edge of
// the screen. Events come on the main thread from the frame loop.
class BannerAd {
  public:
    enum class Position { Top, Bottom };

    virtual ~BannerAd() = default;

    virtual void setLoadedHandler(std::function<void()> loaded) = 0;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};
