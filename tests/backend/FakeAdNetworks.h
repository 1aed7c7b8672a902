/*
 * Stands in for two kinds of ad network, with every step of an advert driven by the test. In the
 * first, FakeAdNetwork creates FakeFullScreenAd objects that enter themselves in its lists; an
 * advert goes from load() through fill() and show() to close(), and a step called out of turn does
 * nothing. In the second, FakePlacementNetwork keeps a list of ready placement names, moves a name
 * to the shown list on show(), and tells its listeners the result when the test calls finish().
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/phone/AdNetwork.h"
#include "platform/phone/PlacementAdNetwork.h"

// Ad networks that do exactly what the test says: adverts load when the test fills
// them, and a shown advert ends when the test finishes it.
class FakeFullScreenAd : public FullScreenAd {
  public:
    // made lists the network's live adverts of this kind; shown counts their shows.
    FakeFullScreenAd(std::string unitId, std::vector<FakeFullScreenAd*>& made, int& shown)
        : unitId(std::move(unitId)), made_(made), shown_(shown) {
        made_.push_back(this);
    }
    // The constructor entered this advert exactly once, so the search finds it. The list belongs
    // to the network, which must therefore outlive the adverts it made.
    ~FakeFullScreenAd() override { made_.erase(std::find(made_.begin(), made_.end(), this)); }

    void setEvents(Events events) override { this->events = std::move(events); }
    void load() override {
        // A load asked for while one is already pending still counts in loadCalls; one asked for
        // while the advert is loaded or showing does not.
        if (!loaded && !showing) {
            loading = true;
            ++loadCalls;
        }
    }
    bool isLoaded() const override { return loaded; }
    void show() override {
        if (!loaded)
            return;
        // A fill pays for one show: the advert must be loaded and filled again before the next.
        // The state and both counters change before the event, so an opened handler already sees
        // isShowing() as true.
        loaded = false;
        showing = true;
        ++shows;
        ++shown_;
        if (events.opened)
            events.opened();
    }
    bool isShowing() const override { return showing; }

    // The network answers a pending load.
    void fill() {
        // Without a pending load() there is nothing to answer, so filling twice reports loaded
        // only once.
        if (!loading)
            return;
        loading = false;
        loaded = true;
        if (events.loaded)
            events.loaded();
    }
    // The video has run long enough to pay.
    void earnReward() {
        // Leaves the advert showing, so a reward can be reported without the advert being closed.
        if (showing && events.rewardEarned)
            events.rewardEarned();
    }
    void close() {
        if (!showing)
            return;
        // Cleared before the event, so a closed handler that calls load() at once is not turned
        // away by the showing check.
        showing = false;
        if (events.closed)
            events.closed();
    }
    // The player ends the advert; a watched rewarded one reports the reward first.
    void finish(bool watched) {
        // The reward has to come before close(), because earnReward() does nothing once the advert
        // has stopped showing.
        if (watched)
            earnReward();
        close();
    }

    std::string unitId;
    Events events;
    bool loading = false;
    bool loaded = false;
    bool showing = false;
    int loadCalls = 0;
    int shows = 0;

  private:
    std::vector<FakeFullScreenAd*>& made_;
    int& shown_;
};

class FakeAdNetwork : public AdNetwork {
  public:
    std::string name() const override { return "FakeFirst"; }
    void initialize(std::function<void()> done) override {
        ++initializations;
        // Runs inside initialize(), so the caller's callback has finished before the call returns.
        if (done)
            done();
    }
    std::unique_ptr<FullScreenAd> createInterstitial(const std::string& unitId) override {
        return std::make_unique<FakeFullScreenAd>(unitId, interstitials, interstitialShows);
    }
    std::unique_ptr<FullScreenAd> createRewardedVideo(const std::string& unitId) override {
        return std::make_unique<FakeFullScreenAd>(unitId, videos, videoShows);
    }
    // Banners are not imitated: the caller gets a null pointer.
    std::unique_ptr<BannerAd> createBanner(const std::string&, BannerAd::Position) override {
        return nullptr;
    }

    // The newest live advert object of each kind.
    FakeFullScreenAd* interstitial() const {
        return interstitials.empty() ? nullptr : interstitials.back();
    }
    FakeFullScreenAd* video() const { return videos.empty() ? nullptr : videos.back(); }
    // Fills only the newest advert of each kind; older live ones keep their pending loads. A kind
    // with no live advert is skipped.
    void fillAll() {
        if (interstitial())
            interstitial()->fill();
        if (video())
            video()->fill();
    }

    int initializations = 0;
    // Live adverts, oldest first, and shows counted over every advert ever made.
    std::vector<FakeFullScreenAd*> interstitials;
    std::vector<FakeFullScreenAd*> videos;
    int interstitialShows = 0;
    int videoShows = 0;
};

class FakePlacementNetwork : public PlacementAdNetwork {
  public:
    std::string name() const override { return "FakeSecond"; }
    bool isSupported() const override { return supported; }
    bool isInitialized() const override { return initialized; }
    void addListener(Listener* listener) override { listeners.push_back(listener); }
    void removeListener(Listener* listener) override {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
    void initialize(const std::string& id, bool test) override {
        // Thrown before anything is recorded, so a refused start leaves initialized, gameId and
        // testMode as they were.
        if (failInitialize)
            throw std::runtime_error("refused application id");
        gameId = id;
        testMode = test;
        initialized = true;
    }
    std::string defaultPlacement() const override { return "interstitial"; }
    bool isReady(const std::string& placementId) const override {
        // show() asks through this method too, so each show() call adds one to the count besides
        // the caller's own questions.
        ++readyQuestions;
        return std::find(ready.begin(), ready.end(), placementId) != ready.end();
    }
    void show(const std::string& placementId) override {
        if (!isReady(placementId))
            return;
        // Removes a single entry: with "a" listed twice in ready, one show leaves "a" ready for
        // another.
        ready.erase(std::find(ready.begin(), ready.end(), placementId));
        shown.push_back(placementId);
    }

    void finish(const std::string& placementId, ShowResult result) {
        // The loop runs over a copy, so a listener may add or remove listeners from its callback
        // without upsetting the iteration. One removed by an earlier callback is still called in
        // this round and must still be alive.
        auto snapshot = listeners;
        for (Listener* listener : snapshot)
            listener->onAdFinished(placementId, result);
    }

    bool supported = true;
    bool initialized = false;
    bool failInitialize = false;
    std::string gameId;
    // Starts as true, so a test that finds false knows initialize() was given it.
    bool testMode = true;
    std::vector<std::string> ready;
    std::vector<std::string> shown;
    std::vector<Listener*> listeners;
    mutable int readyQuestions = 0;
};
