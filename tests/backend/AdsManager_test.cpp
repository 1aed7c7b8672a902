/*
 * Drives the ads manager against two fake networks and checks which provider serves a request, how
 * interstitials are paced and when a rewarded video reports its result. Adverts load and finish
 * when a test calls the fakes, and time moves through advance(), so each delay can be checked just
 * before and just after it ends. Rewarded results collect in the fixture's results vector, where a
 * second callback would show up as an extra element.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "backend/FallbackAds.h"
#include "backend/PrimaryAds.h"
#include "platform/services/LogCapture.h"

namespace {

using ShowResult = PlacementAdNetwork::ShowResult;

class AdsManagerTest : public AdsFixture {
  protected:
    // Starting here means the providers exist and have had their first frame before a test body
    // runs. Tests that need an earlier moment derive from AdsFixture instead.
    AdsManagerTest() { startAds(); }

    int interstitialShows() const { return primary->interstitialShows; }
};

TEST_F(AdsManagerTest, CreatesBothProvidersInAskingOrderNamedAfterTheirNetworks) {
    ASSERT_EQ(ads->adProvides.size(), 2u);
    EXPECT_NE(dynamic_cast<Tavrin::PrimaryAds*>(ads->adProvides[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Tavrin::FallbackAds*>(ads->adProvides[1].get()), nullptr);
    EXPECT_EQ(ads->adProvides[0]->view().name(), "FakeFirst");
    EXPECT_EQ(ads->adProvides[1]->view().name(), "FakeSecond");
    EXPECT_EQ(primary->initializations, 1);
    ASSERT_NE(primary->interstitial(), nullptr);
    EXPECT_EQ(primary->interstitial()->unitId, "inter-1");
    EXPECT_EQ(primary->video()->unitId, "video-1");
    EXPECT_EQ(fallback->gameId, "fallback-app-7");
    EXPECT_FALSE(fallback->testMode);
    EXPECT_EQ(ads->GetTimeInterstitialAds(), 30.0f);
}

TEST_F(AdsManagerTest, InterstitialsWaitFifteenSecondsAfterStartAndThirtyAfterEachShow) {
    struct Request {
        double at;
        bool shows;
    };
    // The request at 10 s falls inside the opening fifteen seconds. The show at 16 s blocks
    // requests until 46 s, so 36 is refused and 47 shows, which in turn blocks 50.
    const Request requests[] = {{10, false}, {16, true}, {36, false}, {47, true}, {50, false}};
    int expectedShows = 0;
    for (const Request& request : requests) {
        advanceTo(request.at);
        // An advert is loaded before each request, so a refusal can come from the pacing alone.
        primary->fillAll();
        ads->ShowInterstitial("Home_Scene");
        expectedShows += request.shows ? 1 : 0;
        EXPECT_EQ(interstitialShows(), expectedShows) << "request at " << request.at << " s";
        if (request.shows) {
            primary->interstitial()->close();
            advance(0.5);  // the provider makes and loads the next one
        }
    }
}

TEST_F(AdsManagerTest, NoReadyProviderShowsNothingAndKeepsThePacingOpen) {
    advanceTo(16);
    ads->ShowInterstitial("Poker");
    EXPECT_EQ(interstitialShows(), 0);
    // The timer is set by a show and not by a request; otherwise an empty request would cost the
    // player's next thirty seconds of adverts.
    EXPECT_LE(ads->timeInterstitial, 0);
    // Asking has started a fresh load; once it arrives the next request shows at once.
    primary->fillAll();
    ads->ShowInterstitial("Poker");
    EXPECT_EQ(interstitialShows(), 1);
    EXPECT_FLOAT_EQ(ads->timeInterstitial, 30);
}

TEST_F(AdsManagerTest, TheFirstReadyProviderWinsAndLaterOnesAreNotAsked) {
    advanceTo(16);
    primary->fillAll();
    fallback->ready = {"interstitial", "rewardedVideo"};
    // Zeroed after the start-up frame, so the later count covers just the two requests below.
    fallback->readyQuestions = 0;
    ads->ShowInterstitial("Slot_Win");
    requestVideo();
    EXPECT_EQ(interstitialShows(), 1);
    EXPECT_EQ(primary->video()->shows, 1);
    EXPECT_EQ(fallback->readyQuestions, 0);
    EXPECT_TRUE(fallback->shown.empty());
}

TEST_F(AdsManagerTest, TheSecondProviderServesWhenTheFirstHasNothing) {
    advanceTo(16);
    // The first network is never filled here, so both requests must fall through to the second.
    fallback->ready = {"interstitial", "rewardedVideo"};
    ads->ShowInterstitial("Home_Scene");
    requestVideo();
    EXPECT_EQ(interstitialShows(), 0);
    EXPECT_EQ(fallback->shown, (std::vector<std::string>{"interstitial", "rewardedVideo"}));
    fallback->finish("rewardedVideo", ShowResult::Finished);
    advance(0.1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

struct VideoEnd {
    const char* name;
    bool watched;
};

class RewardedVideoEnd : public AdsManagerTest, public ::testing::WithParamInterface<VideoEnd> {};

TEST_P(RewardedVideoEnd, CallsBackExactlyOnceAShortMomentAfterTheVideoCloses) {
    primary->fillAll();
    requestVideo();
    ASSERT_TRUE(primary->video()->showing);
    primary->video()->finish(GetParam().watched);
    // The result is still pending at 0.1 s and has arrived by 0.3 s, after the 0.2 s wait plus a
    // frame.
    advance(0.1);
    EXPECT_TRUE(results.empty()) << "the result waits a frame and 0.2 s";
    advance(0.2);
    EXPECT_EQ(results, std::vector<bool>{GetParam().watched});
    // The long wait would expose a second callback, which would pay the player twice.
    advance(5);
    EXPECT_EQ(results, std::vector<bool>{GetParam().watched});
    EXPECT_EQ(ads->adProvides[0]->CountVideo(), 1);
    EXPECT_EQ(primary->videoShows, 1);
    // The next video is already on its way.
    EXPECT_TRUE(primary->video()->loading);
}

INSTANTIATE_TEST_SUITE_P(, RewardedVideoEnd,
                         ::testing::Values(VideoEnd{"WatchedToTheEnd", true},
                                           VideoEnd{"ClosedEarly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reward and the close can arrive apart. The result follows the reward within 0.3 s without
// waiting for the close, and the close that comes later must not add another.
TEST_F(AdsManagerTest, ARewardEarnedBeforeALateCloseIsPaidOnceAtTheReward) {
    primary->fillAll();
    requestVideo();
    primary->video()->earnReward();
    advance(0.3);
    EXPECT_EQ(results, std::vector<bool>{true});
    primary->video()->close();
    advance(1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, WithoutAReadyVideoItRetriesBehindTheLoadingOverlayForTwoSeconds) {
    std::vector<bool> overlay;
    AdsManager::SetLoadingHandler([&](bool isShow) { overlay.push_back(isShow); });
    requestVideo();
    EXPECT_EQ(overlay, std::vector<bool>{true});
    advance(1);
    // The video is ready after 1 s, but the overlay stays for the full two seconds: it is still up
    // at 1.9 s, and by 2.1 s it is gone and the video is showing.
    primary->fillAll();
    advance(0.9);
    EXPECT_EQ(overlay, std::vector<bool>{true});
    advance(0.2);
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
    EXPECT_TRUE(primary->video()->showing);
    primary->video()->finish(true);
    advance(0.5);
    EXPECT_EQ(results, std::vector<bool>{true});
}

// When the two seconds run out with nothing loaded, the overlay is taken down but no false is
// reported, so a caller can't count on its callback being run.
TEST_F(AdsManagerTest, AVideoThatNeverLoadsEndsSilentlyWithoutACallback) {
    std::vector<bool> overlay;
    AdsManager::SetLoadingHandler([&](bool isShow) { overlay.push_back(isShow); });
    requestVideo();
    advance(10);
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
    EXPECT_TRUE(results.empty());
}

TEST_F(AdsManagerTest, APlayerWithTheNoAdsMarkGetsNoInterstitialsButStillVideos) {
    // The check is held statically, so the fixture's destructor clears it to keep it from reaching
    // later tests.
    AdsManager::SetNoAdsCheck([] { return true; });
    advanceTo(16);
    primary->fillAll();
    ads->ShowInterstitial("Home_Scene");
    EXPECT_EQ(interstitialShows(), 0);
    EXPECT_TRUE(ads->IsReward());
    requestVideo();
    EXPECT_TRUE(primary->video()->showing);
}

TEST_F(AdsManagerTest, FallbackVideoResultsFollowTheFinishReport) {
    struct Case {
        ShowResult result;
        bool paid;
        bool warns;
    };
    const Case cases[] = {{ShowResult::Finished, true, false},
                          {ShowResult::Skipped, false, false},
                          {ShowResult::Failed, false, true}};
    for (const Case& c : cases) {
        results.clear();
        LogCapture log;
        fallback->ready = {"rewardedVideo"};
        // Asking the second provider directly keeps the first one and the manager's retry out of
        // the result.
        ads->adProvides[1]->ShowVideoReward([this](bool watched) { results.push_back(watched); });
        // Reports carry a placement name, and one for another placement must not settle the
        // waiting video even though it says Finished.
        fallback->finish("interstitial", ShowResult::Finished);  // not the video's report
        advance(0.1);
        EXPECT_TRUE(results.empty());
        fallback->finish("rewardedVideo", c.result);
        advance(0.1);
        EXPECT_EQ(results, std::vector<bool>{c.paid});
        EXPECT_EQ(log.has(Log::Level::Warning, "The ad did not finish due to an error."), c.warns);
        EXPECT_TRUE(log.contains(Log::Level::Debug, "Placement rewardedVideo, results"));
    }
}

// Derives from AdsFixture directly, because AdsManagerTest would already have made a manager with
// its providers.
class AdsManagerBeforeStart : public AdsFixture {};

TEST_F(AdsManagerBeforeStart, AVideoAskedForBeforeTheProvidersExistMakesThemAndNeverCallsBack) {
    startEngine();
    auto holder = std::make_unique<View>("Ads");
    // The holder is outside the scene, so the request itself has to create the providers. They get
    // frames once the holder is added to the scene root below.
    AdsManager* manager = holder->addComponent<AdsManager>();  // not live: no set-up yet
    bool called = false;
    manager->ShowVideoReward("Free_Coin", [&](bool) { called = true; });
    EXPECT_TRUE(manager->isInitAds);
    EXPECT_EQ(manager->adProvides.size(), 2u);
    engine->sceneRoot().addChild(std::move(holder));
    advance(1);
    primary->fillAll();
    advance(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(manager->IsReward()) << "the providers made by that request work";
}

}  // namespace
