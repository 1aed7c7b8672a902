#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/View.h"
#include "platform/phone/UrlOpener.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/BuiltinComponents.h"
#include "shell/frame/FrameComponents.h"
#include "shell/profile/ProfileComponents.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/StartupComponents.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

// Remembers the addresses it was asked to open instead of opening them.
class RecordingUrlOpener : public UrlOpener {
  public:
    explicit RecordingUrlOpener(std::vector<std::string>& opened) : opened_(opened) {}
    bool open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

  private:
    std::vector<std::string>& opened_;
};

// An engine over the game's packaged resources (or a folder of the test's own) with
// every shell component registered and a data folder that outlives the engine, so a
// second startEngine() is a restart of the game.
class StartupTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = SceneHarness::kFrame;

    void SetUp() override {
        registerBuiltinComponents();
        FrameComponents::Register();
        ProfileComponents::Register();
        StartupComponents::Register();
        LanguageManager::SetStartLanguage("");
        UrlOpener::install(std::make_unique<RecordingUrlOpener>(opened));
    }
    void TearDown() override {
        engine.reset();
        LanguageManager::SetStartLanguage("");
        UrlOpener::install(nullptr);
    }

    void startEngine(const std::string& resourceDir = CASINO_RESOURCE_DIR) {
        engine.reset();
        EngineConfig config;
        config.resourceDir = resourceDir;
        config.dataDir = data.path().string();
        engine = std::make_unique<Engine>(std::move(config));
    }

    // Starts the game at "Loading" and runs until the lobby has had its first frames.
    void startGame() {
        startEngine();
        engine->scenes().loadNow("Loading");
        for (int frame = 0; frame < 120 && engine->scenes().currentScene() != "Home"; ++frame)
            step();
        step(3);
        ASSERT_EQ(engine->scenes().currentScene(), "Home");
    }

    void step(int frames = 1) { harness.step(frames); }
    void advance(double seconds) { harness.advance(seconds); }
    View* find(const std::string& path) const { return harness.find(path); }
    bool isActive(const std::string& path) const { return harness.isActive(path); }
    std::string textOf(const std::string& path) const { return harness.textOf(path); }
    // Pressed and released in one frame: the tests press dialogs still scaling.
    void click(const std::string& path) { harness.tap(path); }
    KeyValueStore& store() { return engine->store(); }

    TempFolder data;
    std::unique_ptr<Engine> engine;
    SceneHarness harness{engine};
    std::vector<std::string> opened;
};
