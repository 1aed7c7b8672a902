/*
 * Creates the simulated adverts of one network. Each factory method hands the same network name
 * and settings_ to a new advert object together with the caller's unit id, and the caller owns the
 * result.
 */
#include "platform/desktop/DesktopAdNetwork.h"

#include "platform/desktop/DesktopBannerAd.h"
#include "platform/desktop/DesktopFullScreenAd.h"
#include "platform/desktop/DesktopTimers.h"
#include "platform/services/Log.h"

// done goes through a timer with no delay instead of being called directly here. A network set to
// noFill still reports that it started; only the log line differs.
void DesktopAdNetwork::initialize(std::function<void()> done) {
    Log::info("{}: simulated ad network started{}", kName,
              settings_.noFill ? " (no fill: it will never have an advert)" : "");
    if (done)
        DesktopTimers::after(0, std::move(done));
}

std::unique_ptr<FullScreenAd> DesktopAdNetwork::createInterstitial(const std::string& unitId) {
    return std::make_unique<DesktopFullScreenAd>(DesktopFullScreenAd::Kind::Interstitial, kName,
                                                 unitId, settings_);
}

std::unique_ptr<FullScreenAd> DesktopAdNetwork::createRewardedVideo(const std::string& unitId) {
    return std::make_unique<DesktopFullScreenAd>(DesktopFullScreenAd::Kind::RewardedVideo, kName,
                                                 unitId, settings_);
}

std::unique_ptr<BannerAd> DesktopAdNetwork::createBanner(const std::string& unitId,
                                                         BannerAd::Position position) {
    return std::make_unique<DesktopBannerAd>(kName, unitId, position, settings_);
}
