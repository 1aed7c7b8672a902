#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// How one simulated ad network behaves on the desktop: how long it takes to load an
// advert, how long its adverts run, and whether it ever fills a request.
//
//   {"loadDelay": 1.0, "videoLength": 15, "interstitialLength": 5, "noFill": false,
//    "supported": true}
struct DesktopAdSettings {
    // Seconds from a load request to a ready advert.
    double loadDelay = 1.0;
    // Seconds a rewarded video runs before it pays.
    double videoLength = 15.0;
    // Seconds before an interstitial may be closed.
    double interstitialLength = 5.0;
    // The network never has an advert.
    bool noFill = false;
    // The network works on this platform (the placement network only).
    bool supported = true;

    // Overrides the fields the object names; where names the settings in error lines.
    // A field of the wrong type or out of range is logged and left as it was.
    void apply(const nlohmann::json& object, const std::string& where);
};
