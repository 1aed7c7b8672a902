#pragma once

#include <gtest/gtest.h>

#include <cmath>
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
    static constexpr float kFrame = 1.0f / 60.0f;

    ProfileFixture() {
        registerBuiltinComponents();
        FrameComponents::Register();
        ProfileComponents::Register();
        EngineConfig config;
        config.resourceDir = CASINO_RESOURCE_DIR;
        config.seed = 3;
        engine = std::make_unique<Engine>(std::move(config));
        auto root = std::make_unique<View>("Root");
        root->setFillParent(true);
        View* popup = root->createChild("Popup");
        popup->setFillParent(true);
        scene = root->addComponent<ProfileProbeScene>();
        scene->popup = popup;
        engine->sceneRoot().addChild(std::move(root));
        AccountManager::Instance()->LoadData();
        profile().setMoney(10000);
        profile().setNickname("PLAYER");
        profile().setAvartar(1);
        step();
    }
    ~ProfileFixture() override { engine.reset(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine->step(kFrame);
    }
    void advance(float seconds) { step(static_cast<int>(std::ceil(seconds / kFrame))); }
    // Presses and releases the pointer over the centre of the view, then runs a frame.
    void click(const View& target) {
        const Vec2 at = target.worldPosition();
        engine->input().pointerDown(at);
        engine->input().pointerUp(at);
        step();
    }

    UserProfile& profile() { return *UserProfile::Instance(); }
    GameManager& manager() { return *GameManager::Instance(); }
    nlohmann::json storedRecord() {
        return nlohmann::json::parse(engine->store().getString(UserConfigs::KEY_USER));
    }
    View& popup() { return *scene->popup; }

    LogCapture log;
    std::unique_ptr<Engine> engine;
    ProfileProbeScene* scene = nullptr;
};
