// Feeds arbitrary text to the JSON settings loaders as the files they read: the ad
// settings asset (the game's record and the desktop networks' record), the desktop
// services file and the remote configuration in the data folder, and the store
// settings. Whatever the text, the desktop networks must end up with waits inside the
// range they accept, and the advert count must stay the stored one when the remote
// values do not name it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzWorkspace.h"
#include "backend/AdConfigs.h"
#include "backend/CRemoteConfigManager.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/services/KeyValueStore.h"
#include "shell/startup/StoreSettings.h"

namespace {

constexpr int kStoredCount = 4;

FuzzWorkspace& workspace() {
    static FuzzWorkspace instance({});
    return instance;
}

bool usableSeconds(double seconds) {
    return seconds >= 0 && seconds <= 600;
}

bool usable(const DesktopAdSettings& settings) {
    return usableSeconds(settings.loadDelay) && usableSeconds(settings.videoLength) &&
           usableSeconds(settings.interstitialLength);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    workspace();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorkspace& space = workspace();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    space.writeResource(std::string(AdConfigs::RESOURCE_PATH) + ".json", text);
    space.writeResource(std::string(StoreSettings::kPath) + ".json", text);
    space.writeData(DesktopServices::kSettingsFile, text);
    space.writeData(DesktopRemoteConfig::kFileName, text);

    AdConfigs::Clear();
    AdConfigs::Instance().GetPrimaryAdsId();

    const DesktopServices::Settings settings =
        DesktopServices::readSettings(space.engine(), space.dataDir());
    if (!usable(settings.primary) || !usable(settings.fallback))
        __builtin_trap();

    StoreSettings::Load().detailsLink();

    KeyValueStore& store = space.engine().store();
    store.setInt(CRemoteConfigManager::KEY_COUNT_ADS, kStoredCount);
    DesktopRemoteConfig remote(space.dataDir());
    remote.fetch(0, {});
    remote.activate({});
    CRemoteConfigManager::ResetClassState();
    CRemoteConfigManager::LoadRemoteConfig(&remote);
    const bool counted = remote.value(CRemoteConfigManager::KEY_COUNT_ADS).has_value();
    if (!counted && CRemoteConfigManager::CountAds() != kStoredCount)
        __builtin_trap();
    return 0;
}
