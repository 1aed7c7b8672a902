#pragma once

#include <cstdint>

class KeyValueStore;
class RemoteConfigService;

// The remotely configured advert count, "Count_Ads": the fetched value when a fetch
// has completed, else the stored one, else 5. Every value set is stored.
class CRemoteConfigManager {
  public:
    static constexpr const char* KEY_COUNT_ADS = "Count_Ads";
    static constexpr int DEFAULT_COUNT_ADS = 5;

    static bool IsLoadRemoteConfig() { return isLoadRemoteConfig; }
    static void IsLoadRemoteConfig(bool loaded) { isLoadRemoteConfig = loaded; }

    // Takes the activated values of a completed fetch; null is ignored.
    static void LoadRemoteConfig(const RemoteConfigService* remoteConfig);

    static int CountAds();
    static void CountAds(int count);

    // Back to the state of a fresh run (tests).
    static void ResetClassState();

  private:
    // The current engine's store; null when there is none.
    static KeyValueStore* Store();
    static int StoredOrDefault();

    static inline bool isLoadRemoteConfig = false;
    static inline int countAds = 0;
};
