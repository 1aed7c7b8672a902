/*
 * Checks how a fetched Count_Ads text becomes the number CountAds() answers, and when it is kept.
 * Each test puts values into a FakeBackend, hands that to LoadRemoteConfig() and reads the number
 * back. The engine runs on a persistent data folder, so restartEngine() separates what was stored
 * from what lived only in class state.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "FakeBackend.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/LogCapture.h"

namespace {

class CountAdsTest : public EngineFixture {
  protected:
    CountAdsTest() { startEngine(true); }

    void fetchWith(std::map<std::string, std::string> values) {
        // The whole map is replaced, so keys given to an earlier call are gone.
        backend.active = std::move(values);
        CRemoteConfigManager::LoadRemoteConfig(&backend);
    }

    FakeBackend backend;
};

TEST_F(CountAdsTest, IsFiveUntilAFetchThenTheFetchedValueAlsoAfterARestart) {
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 5);
    // Answering the default of 5 does not write it, so the store still lacks the key.
    EXPECT_FALSE(engine->store().has("Count_Ads"));
    fetchWith({{"Count_Ads", "3"}});
    EXPECT_TRUE(CRemoteConfigManager::IsLoadRemoteConfig());
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 3);
    EXPECT_EQ(engine->store().getInt("Count_Ads"), 3);
    restartEngine();
    EXPECT_FALSE(CRemoteConfigManager::IsLoadRemoteConfig());
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 3);
}

TEST_F(CountAdsTest, AFetchWithoutTheKeyOrWithoutAConfigurationChangesNothing) {
    CRemoteConfigManager::LoadRemoteConfig(nullptr);
    EXPECT_FALSE(CRemoteConfigManager::IsLoadRemoteConfig());
    fetchWith({{"Other", "9"}});
    EXPECT_TRUE(CRemoteConfigManager::IsLoadRemoteConfig());
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 5);
    // 8 differs from the default 5, so reading 8 after the restart and the empty fetch shows that
    // it came from the store.
    CRemoteConfigManager::CountAds(8);
    restartEngine();
    fetchWith({});
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 8);
}

TEST_F(CountAdsTest, TakesTheLowThirtyTwoBitsOfTheFetchedNumber) {
    fetchWith({{"Count_Ads", "4294967299"}});  // 2^32 + 3
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 3);
    fetchWith({{"Count_Ads", "-2"}});
    EXPECT_EQ(CRemoteConfigManager::CountAds(), -2);
}

TEST_F(CountAdsTest, AValueThatIsNotAWholeNumberIsLoggedAndIgnored) {
    CRemoteConfigManager::CountAds(4);
    LogCapture log;
    // "3.5" and "12abc" begin with digits: a parser that stopped at the first bad character would
    // give 3 or 12 instead of leaving 4.
    for (const char* bad : {"many", "3.5", "", "12abc"}) {
        fetchWith({{"Count_Ads", bad}});
        EXPECT_EQ(CRemoteConfigManager::CountAds(), 4) << bad;
    }
    EXPECT_TRUE(log.contains(Log::Level::Error, "Count_Ads is not a whole number"));
}

}  // namespace
