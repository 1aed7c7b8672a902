#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Where the rating dialog sends the player: the app store's host and this
// application's package identifier, read from "Configs/Store/StoreSettings" so that
// a build for another store or package changes data, not code.
struct StoreSettings {
    static constexpr const char* kPath = "Configs/Store/StoreSettings";
    static constexpr const char* kDetailsPath = "/store/apps/details";

    std::string storeHost = "https://play.google.com";
    std::string packageIdentifier = "com.tavrin.casino";

    static StoreSettings Load();
    // storeHost + "/store/apps/details?id=" + the identifier, percent-encoded.
    std::string detailsLink() const;
};

void from_json(const nlohmann::json& json, StoreSettings& settings);
