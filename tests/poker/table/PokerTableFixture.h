/*
 * Gives each table test a running engine with the cash table scene loaded, and shortcuts to its
 * parts. SetUp registers the components, starts the engine on a temporary data folder with a fixed
 * seed and loads the scene. Tests then move time on by frames and read state through the
 * accessors, which look the objects up afresh on each call.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/BuiltinComponents.h"
#include "poker/table/PokerComponents.h"
#include "poker/table/PokerGame.h"
#include "poker/table/PokerMainPlayer.h"
#include "shell/frame/FrameComponents.h"
#include "shell/startup/StartupComponents.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

// The packaged cash table scene in a headless engine with a fresh data folder: opened
// on its own, it loads a new player record (10 000 coins) and sits with half of it.
class PokerTableTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = SceneHarness::kFrame;
    static constexpr std::int64_t kWallet = 10000;
    static constexpr std::int64_t kBuyIn = 5000;

    void SetUp() override {
        registerBuiltinComponents();
        FrameComponents::Register();
        StartupComponents::Register();
        PokerComponents::Register();
        Log::connectRuleLog();
        EngineConfig config;
        config.resourceDir = CASINO_RESOURCE_DIR;
        config.dataDir = data.path().string();
        config.seed = 3;
        engine = std::make_unique<Engine>(std::move(config));
        engine->scenes().loadNow("Game_Poker");
        step(3);
    }
    // The engine goes first, while the harness, the log capture and the data folder still exist.
    // Left to the destructor, the harness would go before it.
    void TearDown() override { engine.reset(); }

    void step(int frames = 1) { harness.step(frames); }
    void advance(double seconds) { harness.advance(seconds); }
    // Frames until the condition holds; false after `seconds` without it.
    bool advanceUntil(const std::function<bool()>& condition, double seconds) {
        // The condition is tested before each frame and once more at the end, so one met by the
        // last frame still counts.
        for (int frame = 0; frame * kFrame < seconds; ++frame) {
            if (condition())
                return true;
            step();
        }
        return condition();
    }

    PokerGame& game() { return *engine->sceneRoot().getComponentInChildren<PokerGame>(); }
    PokerMainPlayer& human() { return *dynamic_cast<PokerMainPlayer*>(game().hubs.at(0).get()); }
    PokerControler& controls() { return *human().pokerControler; }
    UserProfile& profile() { return *UserProfile::Instance(); }
    UserData& record() { return *AccountManager::Instance()->GetUserData(); }
    bool humansTurn() { return game().watingPlayer() == &human(); }
    View* find(const std::string& path) { return harness.find(path); }

    TempFolder data;
    LogCapture log;
    std::unique_ptr<Engine> engine;
    // Bound to the still empty pointer, which SetUp fills later; engine has to stay declared above
    // it.
    SceneHarness harness{engine};
};
