#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/View.h"
#include "platform/services/Clock.h"
#include "platform/ui/BuiltinComponents.h"
#include "platform/ui/Text.h"
#include "shell/frame/FrameComponents.h"
#include "shell/profile/ProfileComponents.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/StartupComponents.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

// A packaged scene in a headless engine, with the record loaded, the strings
// in English and a wallet of kWallet coins; the managers live beside the scene as the
// start-up scene's do.
class PackagedSceneFixture : public ::testing::Test {
  protected:
    static constexpr std::int64_t kWallet = 10000;

    // A fresh run on the same data folder, the scene loaded; the scene's own components
    // are registered by the caller.
    void openScene(const std::string& scene) {
        engine.reset();
        registerBuiltinComponents();
        FrameComponents::Register();
        ProfileComponents::Register();
        StartupComponents::Register();
        EngineConfig config;
        config.resourceDir = CASINO_RESOURCE_DIR;
        config.dataDir = data.path().string();
        engine = std::make_unique<Engine>(std::move(config));
        if (fixedNow != 0)
            engine->clock().setNow(fixedNow);
        for (View* manager :
             {&AccountManager::Instance()->view(), &LanguageManager::Instance()->view(),
              &UserProfile::Instance()->view()})
            engine->keep(*manager);
        AccountManager::Instance()->LoadData();
        LanguageManager::Instance()->LoadData();
        UserProfile::Instance()->setMoney(kWallet);
        engine->scenes().loadNow(scene);
    }

    void advance(double seconds) { harness.advance(seconds); }
    std::int64_t wallet() const { return UserProfile::Instance()->getMoney(); }
    std::string textAt(const std::string& path) const { return harness.textOf(path); }
    bool isActive(const std::string& path) const { return harness.isActive(path); }

    TempFolder data;
    std::unique_ptr<Engine> engine;
    SceneHarness harness{engine};
    // The engine clock's file time while it is not 0; runs follow the system clock else.
    std::int64_t fixedNow = 0;
};
