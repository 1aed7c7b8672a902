#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "account/UserConfigs.h"
#include "account/UserProfile.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/View.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/BuiltinComponents.h"
#include "shell/frame/BaseScene.h"
#include "shell/frame/FrameComponents.h"
#include "shell/frame/GameManager.h"
#include "shell/profile/ProfileComponents.h"
#include "support/SceneHarness.h"

// A scene root that counts how often it was told the scene is being left.
class ProfileProbeScene : public BaseScene {
  public:
    void OnClear() override { ++cleared; }
    int cleared = 0;
};

// An engine over the packaged resources with a loaded account and a bare scene: a
// ProfileProbeScene root whose "Popup" child receives the dialogs.
class ProfileFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = SceneHarness::kFrame;

    ProfileFixture() {
        registerBuiltinComponents();
        FrameComponents::Register();
        ProfileComponents::Register();
        EngineConfig config;
        config.resourceDir = CASINO_RESOURCE_DIR;
        config.seed = 3;
        engine = std::make_unique<Engine>(std::move(config));
        scene = &harness.addPopupRoot<ProfileProbeScene>();
        AccountManager::Instance()->LoadData();
        profile().setMoney(10000);
        profile().setNickname("PLAYER");
        profile().setAvartar(1);
        step();
    }
    ~ProfileFixture() override { engine.reset(); }

    void step(int frames = 1) { harness.step(frames); }
    void advance(float seconds) { harness.advance(seconds); }
    // Pressed and released in one frame: the tests press dialogs still scaling.
    void click(const View& target) { harness.tap(target); }
    // What the Text at a path under the view shows.
    std::string textOf(const View& view, const std::string& path) const {
        return harness.textOf(view.path() + "/" + path);
    }

    UserProfile& profile() { return *UserProfile::Instance(); }
    GameManager& manager() { return *GameManager::Instance(); }
    nlohmann::json storedRecord() {
        return nlohmann::json::parse(engine->store().getString(UserConfigs::KEY_USER));
    }
    View& popup() { return *scene->popup; }

    LogCapture log;
    std::unique_ptr<Engine> engine;
    SceneHarness harness{engine};
    ProfileProbeScene* scene = nullptr;
};
