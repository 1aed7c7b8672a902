/*
 * Turns the ad settings asset into one shared AdConfigs object and picks the record the game uses.
 * Instance() reads through Load() and FromJson() on first use and keeps the result in held(),
 * whose empty pointer means "not read yet". Parsing is forgiving: each bad value is logged and
 * skipped on its own, so one mistake in the asset does not cost the other settings. Clear()
 * empties the holder, which also ends the life of the object that earlier references point to.
 */
#include "backend/AdConfigs.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"

namespace {

std::unique_ptr<AdConfigs>& held() {
    static std::unique_ptr<AdConfigs> configs;
    return configs;
}

void readString(const nlohmann::json& object, const char* key, std::string& field,
                const std::string& where) {
    auto it = object.find(key);
    if (it == object.end())
        return;
    if (!it->is_string()) {
        Log::error("{}: {} is not a text", where, key);
        return;
    }
    field = it->get<std::string>();
}

// A record that is absent or null is a normal case and passes without a log line; any other
// non-object is logged. In both cases the optional stays unset, which GetPrimaryAdsId() reports as
// null.
std::optional<Tavrin::AdsId> readIds(const nlohmann::json& json, const char* key,
                                     const std::string& source) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return std::nullopt;
    std::string where = source + ": " + key;
    if (!it->is_object()) {
        Log::error("{} is not an object", where);
        return std::nullopt;
    }
    // Starts with the placeholder texts, so a key missing from the record keeps its placeholder.
    Tavrin::AdsId ids;
    readString(*it, "appid", ids.appid, where);
    readString(*it, "banner", ids.banner, where);
    readString(*it, "instertitial", ids.instertitial, where);
    readString(*it, "rewardVideo", ids.rewardVideo, where);
    return ids;
}

}  // namespace

AdConfigs& AdConfigs::Instance() {
    auto& configs = held();
    if (!configs) {
        // Without an engine there is nothing to read yet; try again on the next call.
        if (!Engine::hasCurrent()) {
            static AdConfigs none;
            none = AdConfigs();
            return none;
        }
        // A failed Load() also returns an object, so empty settings are held as well and the asset
        // is not tried again until Clear().
        configs = std::make_unique<AdConfigs>(Load());
    }
    return *configs;
}

void AdConfigs::Clear() {
    held().reset();
}

AdConfigs AdConfigs::Load() {
    auto json = Engine::current().resources().json(RESOURCE_PATH);
    if (!json) {
        Log::error("AdConfigs: no ad settings could be read; adverts stay off");
        return {};
    }
    return FromJson(*json, RESOURCE_PATH);
}

AdConfigs AdConfigs::FromJson(const nlohmann::json& json, const std::string& source) {
    AdConfigs configs;
    if (!json.is_object()) {
        Log::error("{}: the settings are not a JSON object; adverts stay off", source);
        return configs;
    }
    configs.ANDROID = readIds(json, "ANDROID", source);
    configs.IOS = readIds(json, "IOS", source);
    configs.TEST = readIds(json, "TEST", source);
    readString(json, "ANDROID_APP_ID", configs.ANDROID_APP_ID, source);
    readString(json, "IOS_APP_ID", configs.IOS_APP_ID, source);
    if (auto it = json.find("isTest"); it != json.end()) {
        if (it->is_boolean())
            configs.isTest = it->get<bool>();
        else
            Log::error("{}: isTest is not true or false", source);
    }
    return configs;
}

// The pointer leads into this object, so it must not outlive it or be kept across Clear().
const Tavrin::AdsId* AdConfigs::GetPrimaryAdsId() const {
    const auto& record = isTest ? TEST : ANDROID;
    return record ? &*record : nullptr;
}
