#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/RecordingAudioDevice.h"
#include "platform/core/SceneManager.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/BuiltinComponents.h"
#include "shell/frame/FrameComponents.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/SoundManager.h"
#include "shell/profile/ProfileComponents.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/StartupComponents.h"
#include "slots/machines/ISlotGame.h"
#include "slots/machines/SlotComponents.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

// A machine's files whose every stop shows the same grid, so a spin's outcome is known:
// each reel strip is exactly three symbols (reel A first, top to bottom), and all twenty
// paylines run along the middle row.
struct FixedMachine {
    std::array<std::array<int, 3>, 5> grid;
    // Pay table rows as JSON objects, e.g. {"id": 7, "two": 0, ...}.
    std::string rewards;
    // Row of every payline (1 to 3; anything else makes the rules fail).
    int lineRow = 2;

    std::string reelJson() const;
    std::string lineJson() const;
    std::string rewardJson() const { return R"({"rewards": [)" + rewards + "]}"; }
};

inline std::string FixedMachine::reelJson() const {
    static const char* names[] = {"Reel_A", "Reel_B", "Reel_C", "Reel_D", "Reel_E"};
    std::string json = "{";
    for (int reel = 0; reel < 5; ++reel) {
        const auto& strip = grid[static_cast<size_t>(reel)];
        json += std::string(reel ? ", " : "") + "\"" + names[reel] + "\": {\"SymbolArray\": [" +
                std::to_string(strip[0]) + ", " + std::to_string(strip[1]) + ", " +
                std::to_string(strip[2]) + "], \"SymbolCount\": []}";
    }
    return json + "}";
}

inline std::string FixedMachine::lineJson() const {
    std::string json = R"({"lines": [)";
    for (int id = 1; id <= 20; ++id) {
        std::string row = std::to_string(lineRow);
        json += std::string(id > 1 ? ", " : "") + "{\"PayLineType\": " + std::to_string(id) +
                ", \"Reel_A\": " + row + ", \"Reel_B\": " + row + ", \"Reel_C\": " + row +
                ", \"Reel_D\": " + row + ", \"Reel_E\": " + row + "}";
    }
    return json + "]}";
}

// The game's packaged machine scenes and templates over a temporary resource folder, so
// a test can swap in a machine of its own, with a store kept in a temporary data folder
// (it survives a restart of the engine, as a reopened game would find it).
class SlotSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = SceneHarness::kFrame;

    void SetUp() override {
        registerBuiltinComponents();
        FrameComponents::Register();
        StartupComponents::Register();
        ProfileComponents::Register();
        SlotComponents::Register();
        copyTree("Games/Slots");
        copyTree("GUI/Common");
        copyTree("Configs/Languages");
        for (const char* file : {"GUI/MessageBox.json", "GUI/Notification.json", "GUI/Loading.json",
                                 "Scenes/Game_Slot_Fruit.json", "Scenes/Game_Slot_Ocean.json"})
            resources.copyPackaged(file);
        resources.write("Scenes/Elsewhere.json", R"({"views": [{"name": "Elsewhere"}]})");
    }
    void TearDown() override { engine.reset(); }

    void copyTree(const std::string& folder) {
        std::filesystem::path from = std::filesystem::path(CASINO_RESOURCE_DIR) / folder;
        std::filesystem::create_directories(resources.path() / folder);
        std::filesystem::copy(from, resources.path() / folder,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    void useMachine(const std::string& folder, const FixedMachine& machine) {
        resources.write(folder + "/reel.json", machine.reelJson());
        resources.write(folder + "/line.json", machine.lineJson());
        resources.write(folder + "/reward.json", machine.rewardJson());
    }

    void startEngine() {
        engine.reset();
        EngineConfig config;
        config.resourceDir = resources.path().string();
        config.dataDir = data.path().string();
        config.seed = 7;
        auto device = std::make_unique<RecordingAudioDevice>();
        audio = device.get();
        config.audio = std::move(device);
        engine = std::make_unique<Engine>(std::move(config));
        // The app-wide managers outlive every scene, as the game's first scene makes them.
        View* managers = engine->keptRoot().createChild("Managers");
        managers->addComponent<GameManager>();
        managers->addComponent<SoundManager>();
        managers->addComponent<LanguageManager>();
        managers->addComponent<UserProfile>();
        if (keepsRecord) {
            managers->addComponent<AccountManager>();
            managers->refreshLifecycle();
            AccountManager::Instance()->LoadData();
        }
        managers->refreshLifecycle();
    }
    // Opens a machine scene with that many coins and waits for its files to load.
    ISlotGame& open(const std::string& scene, std::int64_t coins = 1'000'000) {
        startEngine();
        LanguageManager::Instance()->LoadData();
        engine->scenes().loadNow(scene);
        UserProfile::Instance()->setMoney(coins);
        step(10);
        ISlotGame* found = engine->sceneRoot().getComponentInChildren<ISlotGame>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    void step(int frames = 1) { harness.step(frames); }
    void advance(double seconds) { harness.advance(seconds); }

    std::int64_t coins() const { return UserProfile::Instance()->getMoney(); }
    View* find(const std::string& path) const { return harness.find(path); }
    bool shown(const std::string& path) const { return harness.isActive(path); }
    std::string textOf(const std::string& path) const { return harness.textOf(path); }

    // The player record is loaded from and saved to the store, as the game does.
    bool keepsRecord = false;
    TempFolder resources;
    TempFolder data;
    LogCapture log;
    std::unique_ptr<Engine> engine;
    SceneHarness harness{engine};
    RecordingAudioDevice* audio = nullptr;
};
