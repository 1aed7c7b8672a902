#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "backend/AdsId.h"

// The ad settings, from the packaged JSON asset "AdConfigs":
//
//   {"ANDROID": {"appid": "...", "banner": "...", "instertitial": "...", "rewardVideo": "..."},
//    "IOS": {...}, "TEST": {...},
//    "ANDROID_APP_ID": "second network's application id", "IOS_APP_ID": "...",
//    "isTest": false}
//
// Loaded on first use and then held for the whole run. A record that is absent or
// not an object stays unset; a value of the wrong type is logged and left at its
// default; a missing or unreadable asset leaves every record unset.
class AdConfigs {
  public:
    static constexpr const char* RESOURCE_PATH = "AdConfigs";

    static AdConfigs& Instance();
    // Forgets the loaded settings; the next Instance() reads the asset again.
    static void Clear();

    // Reads the settings from parsed JSON; source names the asset in error texts.
    static AdConfigs FromJson(const nlohmann::json& json, const std::string& source);

    // TEST when isTest is set, else ANDROID; null when that record is unset.
    const Tavrin::AdsId* GetPrimaryAdsId() const;
    // The second network's application id.
    const std::string& GetFallbackAdsId() const { return ANDROID_APP_ID; }

    std::optional<Tavrin::AdsId> ANDROID;
    std::optional<Tavrin::AdsId> IOS;
    std::optional<Tavrin::AdsId> TEST;
    std::string ANDROID_APP_ID;
    std::string IOS_APP_ID;
    bool isTest = false;

  private:
    static AdConfigs Load();
};
