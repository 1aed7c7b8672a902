#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "backend/AdConfigs.h"
#include "backend/CRemoteConfigManager.h"
#include "backend/MobileNotiBasic.h"
#include "platform/core/Engine.h"
#include "platform/phone/PhoneServices.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

inline constexpr const char* kTestAdConfigs = R"({
  "ANDROID": {"appid": "app-1", "banner": "banner-1", "instertitial": "inter-1", "rewardVideo": "video-1"},
  "TEST": {"appid": "test-app", "banner": "test-banner", "instertitial": "test-inter", "rewardVideo": "test-video"},
  "ANDROID_APP_ID": "fallback-app-7",
  "isTest": false
})";

// One engine over a temporary resource folder and, when asked, a data folder that
// outlives the engine (a "restart" is a second engine on the same data folder).
// Class-wide state of the services is put back to a fresh run's around each test.
class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture() { resetClassState(); }
    ~EngineFixture() override {
        engine.reset();
        PhoneServices::reset();
        resetClassState();
    }

    void startEngine(bool persistent = false) {
        engine.reset();
        EngineConfig config;
        config.resourceDir = resources.path().string();
        if (persistent)
            config.dataDir = data.path().string();
        engine = std::make_unique<Engine>(std::move(config));
    }
    void restartEngine() {
        engine.reset();
        resetClassState();
        startEngine(true);
    }

    void advance(double seconds) { harness.advance(seconds); }

    static void resetClassState() {
        AdConfigs::Clear();
        CRemoteConfigManager::ResetClassState();
        Tavrin::MobileNotiBasic::ResetClassState();
    }

    TempFolder resources;
    TempFolder data;
    std::unique_ptr<Engine> engine;
    SceneHarness harness{engine};
};
