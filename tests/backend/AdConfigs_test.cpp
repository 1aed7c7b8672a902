/*
 * Checks how advert ids are read from JSON, first by parsing records directly and then through a
 * started game whose AdConfigs.json asset is damaged. The damaged cases share one parameterized
 * body: each row gives the asset's text and the message expected in the log, and the body then
 * asks for both kinds of advert. The asset is replaced before startAds(), because the providers
 * start inside that call.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AdsFixture.h"
#include "platform/services/LogCapture.h"

namespace {

TEST(AdConfigsTest, ReadsEveryRecordAndPicksTheTestIdsOnlyWhenAsked) {
    auto json = nlohmann::json::parse(kTestAdConfigs);
    AdConfigs configs = AdConfigs::FromJson(json, "AdConfigs");
    ASSERT_NE(configs.GetPrimaryAdsId(), nullptr);
    EXPECT_EQ(configs.GetPrimaryAdsId()->instertitial, "inter-1");
    EXPECT_EQ(configs.GetFallbackAdsId(), "fallback-app-7");
    EXPECT_FALSE(configs.IOS.has_value());
    // Setting isTest on the same document moves the choice from the live record to the test one
    // with the ids themselves unchanged. The pointer is fetched again below because configs has
    // been reassigned.
    json["isTest"] = true;
    configs = AdConfigs::FromJson(json, "AdConfigs");
    EXPECT_EQ(configs.GetPrimaryAdsId()->rewardVideo, "test-video");
}

TEST(AdConfigsTest, AdsIdStartsWithThePlaceholders) {
    Tavrin::AdsId ids;
    EXPECT_EQ(ids.appid, "YOUR_APP_ID");
    EXPECT_EQ(ids.banner, "YOUR_PLACEMENT_ID");
    EXPECT_EQ(ids.instertitial, "YOUR_PLACEMENT_ID");
    EXPECT_EQ(ids.rewardVideo, "YOUR_PLACEMENT_ID");
    Tavrin::AdsId set("a", "b", "c", "d");
    EXPECT_EQ(set.rewardVideo, "d");
}

struct BadConfigs {
    const char* name;
    const char* file;  // null: no asset at all
    const char* logged;
};

class BrokenAdConfigs : public AdsFixture, public ::testing::WithParamInterface<BadConfigs> {};

// Whatever is wrong with the asset, it is logged, the first network never gets an
// advert to load, and the game keeps running.
TEST_P(BrokenAdConfigs, AreLoggedAndLeaveThePrimaryNetworkWithoutAdverts) {
    LogCapture log;
    // The fixture's constructor has already written a good asset, so the missing case must delete
    // it; skipping the write would leave valid ids in place.
    if (GetParam().file)
        resources.write("AdConfigs.json", GetParam().file);
    else
        std::filesystem::remove(resources.path() / "AdConfigs.json");
    startAds();
    // Sixteen seconds pass the fifteen-second wait after start, so pacing can't be what keeps the
    // interstitial away.
    advance(16);
    ads->ShowInterstitial("Home_Scene");
    bool called = false;
    ads->ShowVideoReward("Free_Coin", [&](bool) { called = true; });
    // This outlasts the two seconds of retrying for a video, so a late callback would be caught.
    advance(5);
    EXPECT_TRUE(primary->interstitials.empty());
    EXPECT_TRUE(primary->videos.empty());
    EXPECT_EQ(primary->interstitialShows + primary->videoShows, 0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.contains(Log::Level::Error, GetParam().logged)) << GetParam().name;
    EXPECT_TRUE(log.contains(Log::Level::Error, "the ad ids are missing"));
}

INSTANTIATE_TEST_SUITE_P(, BrokenAdConfigs,
                         ::testing::Values(BadConfigs{"Missing", nullptr, "AdConfigs"},
                                           BadConfigs{"NotJson", "{\"ANDROID\": {", "AdConfigs"},
                                           BadConfigs{"NotAnObject", "[1, 2]", "not a JSON object"},
                                           BadConfigs{"RecordNotAnObject", "{\"ANDROID\": 5}",
                                                      "ANDROID is not an object"},
                                           BadConfigs{"TestRecordMissing",
                                                      "{\"ANDROID\": {}, \"isTest\": true}",
                                                      "the ad ids are missing"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, AFieldOfTheWrongTypeIsLoggedAndKeepsItsPlaceholder) {
    LogCapture log;
    resources.write("AdConfigs.json", R"({"ANDROID": {"instertitial": 5, "rewardVideo": "v"}})");
    startAds();
    EXPECT_TRUE(log.contains(Log::Level::Error, "AdConfigs: ANDROID: instertitial is not a text"));
    ASSERT_NE(primary->interstitial(), nullptr);
    // The number in one field doesn't discard the record: the valid rewardVideo beside it is still
    // used.
    EXPECT_EQ(primary->interstitial()->unitId, "YOUR_PLACEMENT_ID");
    EXPECT_EQ(primary->video()->unitId, "v");
}

}  // namespace
