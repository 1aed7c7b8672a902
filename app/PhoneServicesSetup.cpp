#include <filesystem>
#include <system_error>

#include "AppOptions.h"
#include "GameSetup.h"
#include "account/AccountManager.h"
#include "account/UserData.h"
#include "backend/AdsManager.h"
#include "backend/ServicesComponents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/services/DataFolder.h"
#include "shell/profile/LoginDialog.h"
#include "shell/profile/RegisterDialog.h"

// The services' scene components, and the desktop stand-ins: simulated ad networks, a back-end over
// files in the data folder and notifications in the key-value store. The player's no-ads mark keeps
// interstitials away; rewarded videos, which the player asks for, stay.
void installPhoneServices(Engine& engine, const AppOptions& options) {
    ServicesComponents::Register();
    // The sign-in forms belong with the back-end's (empty) sign-in, not the frame.
    ComponentRegistry::instance().add<LoginDialog>("LoginDialog");
    ComponentRegistry::instance().add<RegisterDialog>("RegisterDialog");
    std::filesystem::path folder = DataFolder::resolve(options.dataDir);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        folder.clear();
    DesktopServices::install(engine, folder);
    AdsManager::SetNoAdsCheck([] {
        // Asking must not make an account manager where a screen has none.
        if (!AccountManager::HasInstance())
            return false;
        const UserData* user = UserData::Instance();
        return user && user->IsNoAds();
    });
}
