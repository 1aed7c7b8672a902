/*
 * Gives each account test its own engine, with an in-memory store and a clock that the test moves
 * by hand. A test prepares the record, sets the clock, calls LoadData as a game start would, then
 * compares record(), the account in memory, with storedRecord(), the JSON text actually saved.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "account/UserConfigs.h"
#include "platform/core/Engine.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "time/MomentManager.h"

// An engine with a store kept in memory and the clock fixed at kStart.
class AccountFixture : public ::testing::Test {
  protected:
    // Counted in clock ticks, so it can be added to kStart directly.
    static constexpr std::int64_t kHour = 3600 * Clock::kTicksPerSecond;
    // 2025-06-01 08:00:00 UTC.
    static constexpr std::int64_t kStart =
        Clock::kUnixEpochFileTime + 1'748'764'800LL * Clock::kTicksPerSecond;

    AccountFixture() {
        EngineConfig config;
        config.resourceDir = CASINO_RESOURCE_DIR;
        config.seed = 7;
        engine = std::make_unique<Engine>(std::move(config));
        engine->clock().setNow(kStart);
    }
    ~AccountFixture() override {
        // The provider is static and outlives the engine, so it is emptied here to keep one test's
        // clock out of the next.
        engine.reset();
        MomentManager::setNowProvider({});
    }

    KeyValueStore& store() { return engine->store(); }
    AccountManager& account() { return *AccountManager::Instance(); }
    UserData& record() { return *account().GetUserData(); }
    nlohmann::json storedRecord() {
        // Throws when the stored text is not valid JSON, which fails the test.
        return nlohmann::json::parse(store().getString(UserConfigs::KEY_USER));
    }
    void storeRecord(const nlohmann::json& json) {
        store().setString(UserConfigs::KEY_USER, json.dump());
    }

    std::unique_ptr<Engine> engine;
};
