#pragma once

#include <string>

// An ad network that serves adverts by placement name and loads them on its own once
// initialised (the second network of the game). Its listeners hear about every
// placement; reports come on the main thread from the frame loop.
class PlacementAdNetwork {
  public:
    enum class ShowResult { Failed, Skipped, Finished };

    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void onAdReady(const std::string& placementId) = 0;
        virtual void onAdError(const std::string& message) = 0;
        virtual void onAdStarted(const std::string& placementId) = 0;
        // The advert of the placement has closed: watched to the end, skipped or failed.
        virtual void onAdFinished(const std::string& placementId, ShowResult result) = 0;
    };

    virtual ~PlacementAdNetwork() = default;

    virtual std::string name() const = 0;
    // Whether the network works on this platform at all.
    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void addListener(Listener* listener) = 0;
    virtual void removeListener(Listener* listener) = 0;
    // Starts the network for an application id; may throw when the id is refused.
    virtual void initialize(const std::string& gameId, bool testMode) = 0;

    // The placement served when none is named.
    virtual std::string defaultPlacement() const = 0;
    virtual bool isReady(const std::string& placementId) const = 0;
    bool isReady() const { return isReady(defaultPlacement()); }
    // Shows the placement's advert; does nothing when it is not ready.
    virtual void show(const std::string& placementId) = 0;
};
