#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "economy/MissionComponents.h"
#include "economy/MissionManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/View.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/BuiltinComponents.h"
#include "shell/frame/BaseScene.h"
#include "shell/frame/FrameComponents.h"
#include "shell/startup/StartupComponents.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

// An engine over a resource folder holding a small mission table (below), the mission
// dialog's templates, the common dialog parts and the language tables, with a loaded
// account, a bare scene whose "Popup" view takes the dialogs, and the saves in a data
// folder that outlives restarts.
class MissionFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = SceneHarness::kFrame;
    static constexpr std::int64_t kStartMoney = 1000;

    // Poker hands played: three tiers. Free spins won: two.
    static std::string table() {
        return R"({"Missions": [
          {"Game": 101, "Id": 101001, "Description": "Play {0} hands", "Progress": 0,
           "Targets": [{"Id": 1, "Total": 10, "Gold": 100, "Clamp": false},
                       {"Id": 2, "Total": 20, "Gold": 250, "Clamp": false},
                       {"Id": 3, "Total": 50, "Gold": 900, "Clamp": false}]},
          {"Game": 201, "Id": 201003, "Description": "2205", "Progress": 0,
           "Targets": [{"Id": 1, "Total": 5, "Gold": 60, "Clamp": false},
                       {"Id": 2, "Total": 2.5, "Gold": 70, "Clamp": false}]}]})";
    }

    MissionFixture() {
        registerBuiltinComponents();
        FrameComponents::Register();
        StartupComponents::Register();
        MissionComponents::Register();
        resources.write("Configs/Missions/Missions.json", table());
        for (const char* folder : {"GUI/Common", "GUI/Dialogs/Mission", "Configs/Languages"}) {
            for (const auto& file : std::filesystem::directory_iterator(
                     std::filesystem::path(CASINO_RESOURCE_DIR) / folder)) {
                if (file.is_regular_file())
                    resources.copyPackaged(std::string(folder) + "/" +
                                           file.path().filename().string());
            }
        }
    }
    ~MissionFixture() override { engine.reset(); }

    // A new run of the game over the same saves: the mission manager starts with it.
    void start() {
        engine.reset();
        EngineConfig config;
        config.resourceDir = resources.path().string();
        config.dataDir = data.path().string();
        engine = std::make_unique<Engine>(std::move(config));
        harness.addPopupRoot<BaseScene>();
        AccountManager::Instance()->LoadData();
        UserProfile::Instance()->setMoney(kStartMoney);
        step();
    }

    void step(int frames = 1) { harness.step(frames); }
    void advance(float seconds) { harness.advance(seconds); }

    MissionManager& manager() { return *MissionManager::Instance(); }
    std::int64_t money() { return UserProfile::Instance()->getMoney(); }
    KeyValueStore& store() { return engine->store(); }
    nlohmann::json stored() {
        return nlohmann::json::parse(store().getString(MissionManager::KEY_MISSION));
    }
    MissionModel& mission(int id) { return *manager().GetMissionById(id); }

    TempFolder resources;
    TempFolder data;
    LogCapture log;
    std::unique_ptr<Engine> engine;
    SceneHarness harness{engine};
};
