#pragma once

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "FakeAdNetworks.h"
#include "backend/AdsManager.h"

// An engine with both fake ad networks installed and the ads manager made, its
// providers started.
class AdsFixture : public EngineFixture {
  protected:
    AdsFixture() {
        resources.write("AdConfigs.json", kTestAdConfigs);
        auto first = std::make_unique<FakeAdNetwork>();
        auto second = std::make_unique<FakePlacementNetwork>();
        primary = first.get();
        fallback = second.get();
        PhoneServices::setPrimaryAdNetwork(std::move(first));
        PhoneServices::setFallbackAdNetwork(std::move(second));
    }
    ~AdsFixture() override {
        AdsManager::SetLoadingHandler(nullptr);
        AdsManager::SetNoAdsCheck(nullptr);
    }

    void startAds() {
        startEngine();
        ads = AdsManager::Instance();
        advance(1.0 / 60);  // the providers start on their first frame
    }
    void advanceTo(double time) { advance(time - engine->time()); }

    // A rewarded request whose results are recorded.
    void requestVideo() {
        ads->ShowVideoReward("Free_Coin", [this](bool watched) { results.push_back(watched); });
    }

    FakeAdNetwork* primary = nullptr;
    FakePlacementNetwork* fallback = nullptr;
    AdsManager* ads = nullptr;
    std::vector<bool> results;
};
