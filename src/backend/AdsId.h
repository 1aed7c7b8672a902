/*
 * Holds the four identifiers an ad provider needs as plain texts. A default object carries
 * placeholders instead of empty texts, so a field nobody filled in is easy to recognise.
 */
#pragma once

#include <string>

namespace Tavrin {

// The ad unit identifiers of one platform.
class AdsId {
  public:
    static constexpr const char* PLACEHOLDER_APP_ID = "YOUR_APP_ID";
    static constexpr const char* PLACEHOLDER_UNIT_ID = "YOUR_PLACEMENT_ID";

    AdsId()
        : appid(PLACEHOLDER_APP_ID),
          banner(PLACEHOLDER_UNIT_ID),
          instertitial(PLACEHOLDER_UNIT_ID),
          rewardVideo(PLACEHOLDER_UNIT_ID) {}
    // All four arguments are strings, so a swapped pair still compiles; keep the order app,
    // banner, interstitial, reward.
    AdsId(std::string appid, std::string bannerid, std::string intersitialid, std::string rewardid)
        : appid(std::move(appid)),
          banner(std::move(bannerid)),
          instertitial(std::move(intersitialid)),
          rewardVideo(std::move(rewardid)) {}

    std::string appid;
    std::string banner;
    std::string instertitial;
    std::string rewardVideo;
};

}  // namespace Tavrin
