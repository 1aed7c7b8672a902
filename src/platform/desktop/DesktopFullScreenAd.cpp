/*
 * Takes an advert from loading to loaded to showing, and back to empty when its overlay closes. A
 * show uses up the loaded advert, so the next one needs another load. Reports to the game go
 * through later, which drops them once the advert is destroyed; the overlay's handlers test the
 * same flag.
 */
#include "platform/desktop/DesktopFullScreenAd.h"

#include "platform/desktop/DesktopTimers.h"
#include "platform/services/Log.h"

DesktopFullScreenAd::DesktopFullScreenAd(Kind kind, std::string network, std::string unitId,
                                         DesktopAdSettings settings)
    : kind_(kind), network_(std::move(network)), unitId_(std::move(unitId)), settings_(settings) {}

DesktopFullScreenAd::~DesktopFullScreenAd() {
    *alive_ = false;
    // The flag is already false, so a closed handler run by the dismissal touches nothing here.
    if (AdOverlay* shown = overlay_.get())
        shown->dismiss();
}

void DesktopFullScreenAd::later(double seconds, void (DesktopFullScreenAd::*step)()) {
    std::weak_ptr<bool> alive = alive_;
    DesktopTimers::after(seconds, [this, alive, step] {
        auto living = alive.lock();
        if (living && *living)
            (this->*step)();
    });
}

void DesktopFullScreenAd::load() {
    if (loading_ || loaded_ || showing_)
        return;
    loading_ = true;
    later(settings_.loadDelay,
          settings_.noFill ? &DesktopFullScreenAd::reportNoFill : &DesktopFullScreenAd::finishLoad);
}

void DesktopFullScreenAd::finishLoad() {
    loading_ = false;
    loaded_ = true;
    // Copied first, because the handler may call setEvents and so replace itself while it runs.
    if (auto loaded = events_.loaded)
        loaded();
}

void DesktopFullScreenAd::reportNoFill() {
    loading_ = false;
    Log::debug("{}: no fill for unit {}", network_, unitId_);
    if (auto failed = events_.failedToLoad)
        failed("No fill");
}

void DesktopFullScreenAd::show() {
    if (!loaded_ || showing_)
        return;
    double seconds =
        kind_ == Kind::RewardedVideo ? settings_.videoLength : settings_.interstitialLength;
    AdOverlay::Handlers handlers;
    std::weak_ptr<bool> alive = alive_;
    auto living = [alive] {
        auto flag = alive.lock();
        return flag && *flag;
    };
    handlers.ranOut = [this, living] {
        if (living())
            later(0, &DesktopFullScreenAd::reportReward);
    };
    // The argument is ignored, since the reward is reported by ranOut alone. The state is cleared
    // before the report is queued, so the game's closed handler can start the next load.
    handlers.closed = [this, living](bool) {
        if (!living())
            return;
        showing_ = false;
        overlay_.reset();
        later(0, &DesktopFullScreenAd::reportClosed);
    };
    AdOverlay* overlay = AdOverlay::open(kind_, network_, unitId_, seconds, std::move(handlers));
    if (!overlay)
        return;
    // Reached only with an open overlay: if none opened, the advert stays loaded and show can be
    // tried again.
    loaded_ = false;
    showing_ = true;
    overlay_ = overlay;
    later(0, &DesktopFullScreenAd::reportOpened);
}

void DesktopFullScreenAd::reportOpened() {
    if (auto opened = events_.opened)
        opened();
}

void DesktopFullScreenAd::reportReward() {
    if (auto earned = events_.rewardEarned)
        earned();
}

void DesktopFullScreenAd::reportClosed() {
    if (auto closed = events_.closed)
        closed();
}
