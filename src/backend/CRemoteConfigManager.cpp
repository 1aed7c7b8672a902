/*
 * Keeps the advert count in static state backed by the engine's key-value store. A completed fetch
 * enters through LoadRemoteConfig, which parses the text, saves a usable number and marks the
 * state as loaded; from then on CountAds answers from memory. Until then a read goes to the store,
 * then to the default, so without an engine a count set before loading is not read back.
 */
#include "backend/CRemoteConfigManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/phone/RemoteConfigService.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

namespace {

std::optional<std::int64_t> parseLong(const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, but "12 " and "5.5" give nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

KeyValueStore* CRemoteConfigManager::Store() {
    return Engine::hasCurrent() ? &Engine::current().store() : nullptr;
}

int CRemoteConfigManager::StoredOrDefault() {
    KeyValueStore* store = Store();
    if (store && store->has(KEY_COUNT_ADS))
        return static_cast<int>(store->getInt(KEY_COUNT_ADS));
    return DEFAULT_COUNT_ADS;
}

void CRemoteConfigManager::LoadRemoteConfig(const RemoteConfigService* remoteConfig) {
    if (!remoteConfig)
        return;
    auto keys = remoteConfig->keys();
    bool applied = false;
    if (std::find(keys.begin(), keys.end(), KEY_COUNT_ADS) != keys.end()) {
        std::string text = remoteConfig->value(KEY_COUNT_ADS).value_or("");
        if (auto value = parseLong(text)) {
            // Keeps the low 32 bits, so 4294967301 becomes 5.
            CountAds(static_cast<int>(static_cast<std::uint32_t>(*value)));
            applied = true;
        } else {
            Log::error("Remote config: {} is not a whole number: \"{}\"", KEY_COUNT_ADS, text);
        }
    }
    // A fetch without a usable count keeps the one the game had, not 0.
    if (!applied)
        countAds = StoredOrDefault();
    // Set even when no value was usable: countAds holds the fallback by now, and reads rely on it
    // alone from here.
    isLoadRemoteConfig = true;
}

int CRemoteConfigManager::CountAds() {
    if (isLoadRemoteConfig)
        return countAds;
    KeyValueStore* store = Store();
    if (store && store->has(KEY_COUNT_ADS)) {
        countAds = static_cast<int>(store->getInt(KEY_COUNT_ADS));
        return countAds;
    }
    return DEFAULT_COUNT_ADS;
}

void CRemoteConfigManager::CountAds(int count) {
    countAds = count;
    if (KeyValueStore* store = Store()) {
        store->setInt(KEY_COUNT_ADS, count);
        store->flush();
    }
}

void CRemoteConfigManager::ResetClassState() {
    isLoadRemoteConfig = false;
    countAds = 0;
}
