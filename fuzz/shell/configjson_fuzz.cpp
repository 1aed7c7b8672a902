// Feeds arbitrary text to the JSON settings loaders as the files they read: the ad
// settings asset (the game's record and the desktop networks' record), the desktop
// services file in the data folder and the store settings. Whatever the text, the
// desktop networks must end up with waits inside the range they accept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzWorkspace.h"
#include "platform/desktop/DesktopServices.h"
#include "services/AdConfigs.h"
#include "shell/StoreSettings.h"

namespace {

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

    AdConfigs::Clear();
    AdConfigs::Instance().GetPrimaryAdsId();

    const DesktopServices::Settings settings =
        DesktopServices::readSettings(space.engine(), space.dataDir());
    if (!usable(settings.primary) || !usable(settings.fallback))
        __builtin_trap();

    StoreSettings::Load().detailsLink();
    return 0;
}
