/*
 * Moves each placement from loading to ready to shown, and starts its next load when the advert
 * closes. The first two loads start in initialize; from then on timers and the overlay's closed
 * handler drive the cycle. Listeners are told through report, which queues the call for the frame
 * loop. All placements share one overlay, so a show is refused while another advert is up.
 */
#include "platform/desktop/DesktopPlacementNetwork.h"

#include <algorithm>
#include <stdexcept>

#include "platform/desktop/DesktopTimers.h"
#include "platform/services/Log.h"

DesktopPlacementNetwork::~DesktopPlacementNetwork() {
    *alive_ = false;
    // With the flag already false, a closed handler run by the dismissal cannot start another load
    // or report.
    if (AdOverlay* shown = overlay_.get())
        shown->dismiss();
}

// Null and repeated listeners are ignored, so each one hears a report once. The pointer is not
// owned: a listener must be removed before it is destroyed.
void DesktopPlacementNetwork::addListener(Listener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void DesktopPlacementNetwork::removeListener(Listener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void DesktopPlacementNetwork::report(std::function<void(Listener&)> call) {
    std::weak_ptr<bool> alive = alive_;
    DesktopTimers::after(0, [this, alive, call = std::move(call)] {
        auto living = alive.lock();
        if (!living || !*living)
            return;
        // A listener may leave while hearing the report; the rest still hear it.
        std::vector<Listener*> snapshot = listeners_;
        for (Listener* listener : snapshot) {
            // Looks in the live list again, since an earlier listener may have removed this one
            // and its pointer may no longer be valid. A listener added during the round waits for
            // the next report.
            if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
                call(*listener);
        }
    });
}

void DesktopPlacementNetwork::initialize(const std::string& gameId, bool testMode) {
    if (gameId.empty())
        throw std::invalid_argument("the application id is empty");
    // A repeated start keeps the first application id and loads nothing new. The check for an
    // empty id comes before this, so it throws even after a start.
    if (initialized_)
        return;
    initialized_ = true;
    gameId_ = gameId;
    Log::info("{}: simulated ad network started for application {}{}", kName, gameId,
              testMode ? " in test mode" : "");
    load(kInterstitial);
    load(kRewardedVideo);
}

void DesktopPlacementNetwork::load(const std::string& placementId) {
    // The lookup creates the entry on first use. The two flags allow one running load or one
    // waiting advert for each placement.
    Placement& placement = placements_[placementId];
    if (placement.loading || placement.ready)
        return;
    placement.loading = true;
    std::weak_ptr<bool> alive = alive_;
    DesktopTimers::after(settings_.loadDelay, [this, alive, placementId] {
        auto living = alive.lock();
        if (!living || !*living)
            return;
        Placement& loaded = placements_[placementId];
        loaded.loading = false;
        // Both flags are false after this, so isReady stays false and show does nothing.
        if (settings_.noFill) {
            report([placementId](Listener& listener) {
                listener.onAdError("No fill for placement " + placementId);
            });
            return;
        }
        loaded.ready = true;
        report([placementId](Listener& listener) { listener.onAdReady(placementId); });
    });
}

// Uses find because indexing would add an entry; an unknown placement is simply not ready.
bool DesktopPlacementNetwork::isReady(const std::string& placementId) const {
    auto it = placements_.find(placementId);
    return initialized_ && it != placements_.end() && it->second.ready;
}

void DesktopPlacementNetwork::show(const std::string& placementId) {
    if (!isReady(placementId) || overlay_)
        return;
    bool rewarded = placementId == kRewardedVideo;
    AdOverlay::Handlers handlers;
    std::weak_ptr<bool> alive = alive_;
    handlers.closed = [this, alive, placementId, rewarded](bool ranOut) {
        auto living = alive.lock();
        if (living && *living)
            onClosed(placementId, rewarded, ranOut);
    };
    AdOverlay::Kind kind =
        rewarded ? AdOverlay::Kind::RewardedVideo : AdOverlay::Kind::Interstitial;
    double seconds = rewarded ? settings_.videoLength : settings_.interstitialLength;
    AdOverlay* overlay = AdOverlay::open(kind, kName, placementId, seconds, std::move(handlers));
    if (!overlay)
        return;
    // The advert is used up only after the overlay has opened; otherwise it stays ready for
    // another try.
    placements_[placementId].ready = false;
    overlay_ = overlay;
    report([placementId](Listener& listener) { listener.onAdStarted(placementId); });
}

void DesktopPlacementNetwork::onClosed(const std::string& placementId, bool rewarded, bool ranOut) {
    // Cleared before the report, so a listener can show another ready placement as soon as it
    // hears of this one.
    overlay_.reset();
    // An interstitial can only be closed once it has counted down: it was seen.
    ShowResult result = !rewarded || ranOut ? ShowResult::Finished : ShowResult::Skipped;
    report(
        [placementId, result](Listener& listener) { listener.onAdFinished(placementId, result); });
    load(placementId);
}
