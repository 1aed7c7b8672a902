#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/desktop/AdOverlay.h"
#include "platform/desktop/DesktopAdSettings.h"
#include "platform/phone/PlacementAdNetwork.h"

// The simulated second ad network: once started for an application id it loads an
// advert for each placement by itself, after the load delay ("no fill": never, with
// an error report), and loads the next one after each show. "rewardedVideo" shows as
// a rewarded video, every other placement as an interstitial. Reports reach the
// listeners from the frame loop.
class DesktopPlacementNetwork : public PlacementAdNetwork {
  public:
    static constexpr const char* kName = "DesktopPlacementAds";
    static constexpr const char* kInterstitial = "interstitial";
    static constexpr const char* kRewardedVideo = "rewardedVideo";

    explicit DesktopPlacementNetwork(DesktopAdSettings settings) : settings_(settings) {}
    ~DesktopPlacementNetwork() override;

    std::string name() const override { return kName; }
    bool isSupported() const override { return settings_.supported; }
    bool isInitialized() const override { return initialized_; }
    void addListener(Listener* listener) override;
    void removeListener(Listener* listener) override;
    // Throws std::invalid_argument for an empty application id, as a real SDK refuses it.
    void initialize(const std::string& gameId, bool testMode) override;
    std::string defaultPlacement() const override { return kInterstitial; }
    using PlacementAdNetwork::isReady;
    bool isReady(const std::string& placementId) const override;
    void show(const std::string& placementId) override;

    const std::string& gameId() const { return gameId_; }
    // The overlay on screen while a placement is shown.
    AdOverlay* overlay() const { return overlay_.get(); }

  private:
    struct Placement {
        bool loading = false;
        bool ready = false;
    };

    void load(const std::string& placementId);
    void onClosed(const std::string& placementId, bool rewarded, bool ranOut);
    // Calls every listener still registered when the report runs, a frame later.
    void report(std::function<void(Listener&)> call);

    DesktopAdSettings settings_;
    bool initialized_ = false;
    std::string gameId_;
    std::vector<Listener*> listeners_;
    std::map<std::string, Placement> placements_;
    Ref<AdOverlay> overlay_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
