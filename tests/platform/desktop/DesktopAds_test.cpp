/*
 * Tests the desktop adverts at three levels: one full-screen advert with its overlay, the
 * placement network with its listener, and AdsManager running over both networks. An advert is
 * loaded, becomes ready after a delay and is then shown, which puts an AdOverlay view into the
 * scene; closing the overlay ends the show. Time is moved on with advance, and results are
 * compared as ordered lists of reports. After a close the tests run a few more frames before they
 * read those lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "backend/AdsManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/View.h"
#include "platform/desktop/AdOverlay.h"
#include "platform/desktop/DesktopAdNetwork.h"
#include "platform/desktop/DesktopFullScreenAd.h"
#include "platform/desktop/DesktopPlacementNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/SortingOverride.h"

namespace {

using ShowResult = PlacementAdNetwork::ShowResult;

// Every report of one advert, in order.
struct Recorder {
    std::vector<std::string> events;

    // The hooks keep a pointer to this recorder, so it must stay in place and outlive the adverts
    // that hold them. As a fixture member it does: the adverts are locals of the test bodies.
    FullScreenAd::Events hooks() {
        FullScreenAd::Events hooks;
        hooks.loaded = [this] { events.push_back("loaded"); };
        hooks.failedToLoad = [this](const std::string& error) {
            events.push_back("failed " + error);
        };
        hooks.opened = [this] { events.push_back("opened"); };
        hooks.closed = [this] { events.push_back("closed"); };
        hooks.rewardEarned = [this] { events.push_back("reward"); };
        return hooks;
    }
};

class DesktopAdsTest : public DesktopFixture {
  protected:
    DesktopAdsTest() { startDesktop(); }

    std::unique_ptr<FullScreenAd> make(AdOverlay::Kind kind) {
        // The network is built from the settings as they stand at this call, so a test can change
        // them first, as the no-fill test does. The network ends with this function while the
        // advert lives on.
        DesktopAdNetwork network(settings.primary);
        auto ad = kind == AdOverlay::Kind::RewardedVideo ? network.createRewardedVideo("unit-v")
                                                         : network.createInterstitial("unit-i");
        ad->setEvents(recorder.hooks());
        return ad;
    }
    // Returns an advert that is ready to show. The "loaded" report is dropped, so a test's list
    // starts with "opened".
    std::unique_ptr<FullScreenAd> loaded(AdOverlay::Kind kind) {
        auto ad = make(kind);
        ad->load();
        advance(settings.primary.loadDelay + 0.1);
        recorder.events.clear();
        return ad;
    }
    // Looks the overlay up anew at each call, so it gives null once the overlay is gone, where a
    // kept pointer would be stale.
    AdOverlay* overlay() const {
        View* view = engine->findView(AdOverlay::kViewName);
        return view ? view->getComponent<AdOverlay>() : nullptr;
    }
    // The lookup finds the button while it is inactive too, so tests ask for its presence and its
    // state separately.
    View* closeButton() const { return engine->findView("AdOverlay/Panel/Close"); }

    Recorder recorder;
};

TEST_F(DesktopAdsTest, AnAdvertIsReadyOnlyAfterTheLoadDelayAndSaysSoFromTheFrameLoop) {
    auto ad = make(AdOverlay::Kind::Interstitial);
    ad->load();
    ad->load();  // a load already running is kept
    EXPECT_FALSE(ad->isLoaded());
    advance(0.4);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(recorder.events.empty());
    // 0.4 s was short of the delay and 0.6 s in all is past it. Two calls to load end in a single
    // report.
    advance(0.2);
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(recorder.events, std::vector<std::string>{"loaded"});
}

TEST_F(DesktopAdsTest, WithNoFillALoadFailsAndTheAdvertNeverBecomesReady) {
    settings.primary.noFill = true;
    auto ad = make(AdOverlay::Kind::RewardedVideo);
    ad->load();
    advance(5);
    EXPECT_FALSE(ad->isLoaded());
    // One failure in 5 s: a failed load does not start again by itself.
    EXPECT_EQ(recorder.events, std::vector<std::string>{"failed No fill"});
    // Showing an advert that is not loaded puts up no overlay and adds no report here to wait for.
    ad->show();
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(DesktopAdsTest, AnInterstitialCoversEverythingAndClosesOnlyAfterItsCountdown) {
    // A dialog on the popup layer, right where the advert goes.
    View* dialog = engine->sceneRoot().createChild("Dialog");
    dialog->addComponent<SortingOverride>("Popup", 50);
    dialog->addComponent<Image>();

    auto ad = loaded(AdOverlay::Kind::Interstitial);
    ad->show();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(ad->isShowing());
    // Showing uses the loaded advert up; another show needs another load.
    EXPECT_FALSE(ad->isLoaded());
    // The dialog is at this point too, so a hit inside the overlay means that the advert lies
    // above the popup layer's content.
    View* hit = engine->input().hitTest({0, 0});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(overlay()->view().isAncestorOf(hit) || hit == &overlay()->view());

    advance(1);
    ASSERT_NE(closeButton(), nullptr);
    EXPECT_FALSE(closeButton()->activeInHierarchy());
    // 1 s into the show the countdown still runs, so this close has no effect. At 2.1 s the button
    // is active and the same call ends the show.
    overlay()->close();
    advance(1.1);
    ASSERT_NE(overlay(), nullptr) << "closed during the countdown";
    EXPECT_TRUE(closeButton()->activeInHierarchy());
    overlay()->close();
    // The overlay can no longer be found as soon as close returns, before another frame has run.
    EXPECT_EQ(overlay(), nullptr);
    advance(0.1);
    EXPECT_FALSE(ad->isShowing());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"opened", "closed"}));
}

// Counts the back key as a scene beneath the advert reads it (updated before it).
class BackReader : public Behaviour {
  public:
    int presses = 0;

  protected:
    void update(float) override {
        // The test sends Escape, which arrives here as Back.
        presses += Engine::current().input().wasPressed(Key::Back) ? 1 : 0;
    }
};

struct BackKeyCase {
    const char* name;
    AdOverlay::Kind kind;
    // Seconds between the show and the key press.
    double pressAfter;
    bool closes;
};

class DesktopBackKey : public DesktopAdsTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(DesktopBackKey, AShownAdvertTakesTheBackKeyAndTheSceneBeneathNeverSeesIt) {
    auto* reader = engine->sceneRoot().createChild("Home")->addComponent<BackReader>();
    auto ad = loaded(GetParam().kind);
    ad->show();
    advance(GetParam().pressAfter);
    engine->input().keyDown(Key::Escape);
    advance(0.02);
    EXPECT_EQ(overlay() == nullptr, GetParam().closes);
    // The press must not reach the scene even when the countdown keeps the advert open.
    EXPECT_EQ(reader->presses, 0);

    // Where the key did not close the advert, the rest of the countdown is waited out, so that the
    // last check runs without an advert in every case.
    if (AdOverlay* shown = overlay()) {
        advance(shown->remaining() + 0.1);
        shown->close();
    }
    engine->input().keyDown(Key::Escape);  // with the advert gone the scene has it again
    advance(0.02);
    EXPECT_EQ(reader->presses, 1);
}

// The empty first argument leaves out the instance prefix, so a case is known by its own name.
INSTANTIATE_TEST_SUITE_P(, DesktopBackKey,
                         ::testing::Values(BackKeyCase{"InterstitialCountingDown",
                                                       AdOverlay::Kind::Interstitial, 0.5, false},
                                           BackKeyCase{"InterstitialAfterItsCountdown",
                                                       AdOverlay::Kind::Interstitial, 2.2, true},
                                           BackKeyCase{"VideoRunning",
                                                       AdOverlay::Kind::RewardedVideo, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The video pays only when it has run its full length; closing ends it at any time.
struct VideoCase {
    const char* name;
    double closeAfter;
    // The full list of reports expected, in order; a reward has to come before "closed".
    std::vector<std::string> events;
};

class DesktopVideo : public DesktopAdsTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(DesktopVideo, PaysOnlyAfterRunningToItsEnd) {
    auto ad = loaded(AdOverlay::Kind::RewardedVideo);
    ad->show();
    ASSERT_NE(overlay(), nullptr);
    // Unlike the interstitial, a video offers its close button from the start.
    EXPECT_TRUE(closeButton()->activeInHierarchy());
    advance(GetParam().closeAfter);
    overlay()->close();
    advance(0.1);
    EXPECT_EQ(recorder.events, GetParam().events);
    EXPECT_EQ(overlay(), nullptr);
}

// The video ends between 3.8 s and 4.2 s: a close at 3.8 s pays nothing, while at 4.2 s the reward
// has already been reported.
INSTANTIATE_TEST_SUITE_P(
    , DesktopVideo,
    ::testing::Values(VideoCase{"ClosedAtOnce", 0.1, {"opened", "closed"}},
                      VideoCase{"ClosedJustBeforeTheEnd", 3.8, {"opened", "closed"}},
                      VideoCase{"WatchedToTheEnd", 4.2, {"opened", "reward", "closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopAdsTest, LeavingTheSceneEndsAShownVideoWithoutTheReward) {
    auto ad = loaded(AdOverlay::Kind::RewardedVideo);
    ad->show();
    advance(1);
    engine->scenes().loadNow("Nowhere");
    // 5 s is longer than the whole video, so a timer still running after the scene change would
    // have added a reward.
    advance(5);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_FALSE(ad->isShowing());
    // The same advert can be loaded again, so the interrupted show has left nothing that blocks
    // it.
    ad->load();
    advance(0.6);
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(DesktopAdsTest, DroppingAShownAdvertTakesItsOverlayDownWithoutReports) {
    auto ad = loaded(AdOverlay::Kind::RewardedVideo);
    ad->show();
    advance(0.1);
    ad.reset();
    // Runs past the video's full length: with the advert destroyed, neither a reward nor "closed"
    // may still arrive.
    advance(5);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"opened"});
}

// The placement network, as its listener hears it.
class Listener : public PlacementAdNetwork::Listener {
  public:
    void onAdReady(const std::string& id) override { heard.push_back("ready " + id); }
    void onAdError(const std::string& message) override { heard.push_back("error " + message); }
    void onAdStarted(const std::string& id) override { heard.push_back("started " + id); }
    void onAdFinished(const std::string& id, ShowResult result) override {
        // Indexed by the enum's value, so the names must keep the order of ShowResult; a changed
        // order would mislabel results without any error.
        const char* names[] = {"Failed", "Skipped", "Finished"};
        heard.push_back("finished " + id + " " + names[static_cast<int>(result)]);
    }
    std::vector<std::string> heard;
};

TEST_F(DesktopAdsTest, ThePlacementNetworkLoadsItsPlacementsAndReportsHowEachShowEnded) {
    DesktopPlacementNetwork network(settings.fallback);
    Listener listener;
    network.addListener(&listener);
    EXPECT_THROW(network.initialize("", false), std::invalid_argument);
    // The refused call leaves the network uninitialized, and the next one with a proper id still
    // works.
    EXPECT_FALSE(network.isInitialized());
    network.initialize("app-9", false);
    // Initializing starts the loads of the placements without a separate call, but they need their
    // delay like any other.
    EXPECT_FALSE(network.isReady("rewardedVideo"));
    advance(0.6);
    EXPECT_TRUE(network.isReady());
    EXPECT_TRUE(network.isReady("rewardedVideo"));
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"ready interstitial", "ready rewardedVideo"}));

    struct Show {
        const char* placement;
        double closeAfter;
        const char* finish;
    };
    // A video closed after 1 s counts as skipped and one closed after 4.2 s as finished. An
    // interstitial closed once its countdown is over counts as finished too.
    const Show shows[] = {{"rewardedVideo", 1, "finished rewardedVideo Skipped"},
                          {"rewardedVideo", 4.2, "finished rewardedVideo Finished"},
                          {"interstitial", 2.2, "finished interstitial Finished"}};
    for (const Show& show : shows) {
        advance(0.6);  // the next advert of the placement loads after each show
        ASSERT_TRUE(network.isReady(show.placement)) << show.placement;
        // Drops the "ready" of the load just waited for, so that the list holds this show alone.
        listener.heard.clear();
        network.show(show.placement);
        EXPECT_FALSE(network.isReady(show.placement));
        ASSERT_NE(network.overlay(), nullptr);
        advance(show.closeAfter);
        network.overlay()->close();
        // Long enough for the finish to be reported but short of the load delay, so no "ready" for
        // the next advert joins the list.
        advance(0.1);
        EXPECT_EQ(listener.heard, (std::vector<std::string>{
                                      std::string("started ") + show.placement, show.finish}));
    }
    // The listener is declared after the network and so destroyed before it; without this the
    // network would be left with a dangling pointer.
    network.removeListener(&listener);
}

TEST_F(DesktopAdsTest, APlacementNetworkWithNoFillIsNeverReady) {
    settings.fallback.noFill = true;
    DesktopPlacementNetwork network(settings.fallback);
    Listener listener;
    network.addListener(&listener);
    network.initialize("app-9", true);
    advance(5);
    EXPECT_FALSE(network.isReady("interstitial"));
    EXPECT_FALSE(network.isReady("rewardedVideo"));
    // Each placement reports its own failure, once in 5 s.
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"error No fill for placement interstitial",
                                        "error No fill for placement rewardedVideo"}));
    network.removeListener(&listener);
}

// The whole road: AdsManager, its providers and the desktop networks. With the first
// network out of adverts the second one serves.
struct RoadCase {
    const char* name;
    bool primaryNoFill;
    double closeAfter;
    bool paid;
};

// Derives from DesktopFixture because the constructor of DesktopAdsTest would start the desktop
// before the test has written the advert configuration and chosen the fill.
class DesktopRewardRoad : public DesktopFixture, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(DesktopRewardRoad, CallsBackExactlyOnceWithWhetherTheVideoRanOut) {
    resources.write("AdConfigs.json", kTestAdConfigs);
    settings.primary.noFill = GetParam().primaryNoFill;
    startDesktop();
    AdsManager* ads = AdsManager::Instance();
    // Gives the networks time to finish their first loads, or to fail them, before the reward is
    // asked for.
    advance(1);
    // A list and not a single flag, so that a second callback would show.
    std::vector<bool> results;
    ads->ShowVideoReward("Free_Coin", [&results](bool watched) { results.push_back(watched); });
    View* overlayView = engine->findView(AdOverlay::kViewName);
    ASSERT_NE(overlayView, nullptr);
    advance(GetParam().closeAfter);
    overlayView->getComponent<AdOverlay>()->close();
    // A long wait after the close, to catch a callback that comes late or twice.
    advance(10);
    EXPECT_EQ(results, std::vector<bool>{GetParam().paid});
}

// Closing at 2 s is about halfway through the video and pays nothing; 4.2 s is past its end. The
// outcome must be the same whichever network serves.
INSTANTIATE_TEST_SUITE_P(, DesktopRewardRoad,
                         ::testing::Values(RoadCase{"FirstNetworkWatched", false, 4.2, true},
                                           RoadCase{"FirstNetworkClosedEarly", false, 2, false},
                                           RoadCase{"SecondNetworkWatched", true, 4.2, true},
                                           RoadCase{"SecondNetworkClosedEarly", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
