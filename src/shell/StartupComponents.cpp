#include "shell/StartupComponents.h"

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "backend/AdsManager.h"
#include "backend/CloudManagerHost.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/CustomDropdown.h"
#include "shell/CustomDropdownItem.h"
#include "shell/HomeScene.h"
#include "shell/LanguageItem.h"
#include "shell/LanguageManager.h"
#include "shell/LoadingScene.h"
#include "shell/LobbyComponents.h"
#include "shell/MessageRun.h"
#include "shell/MessageRunManager.h"
#include "shell/RateDialog.h"
#include "shell/SettingDialog.h"
#include "table/BotManager.h"

void StartupComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<LanguageManager>("LanguageManager");
    registry.add<LanguageItem>("LanguageItem");
    registry.add<MessageRunManager>("MessageRunManager");
    registry.add<MessageRun>("MessageRun");
    registry.add<CustomDropdown>("CustomDropdown");
    registry.add<CustomDropdownItem>("CustomDropdownItem");
    registry.add<SettingDialog>("SettingDialog");
    registry.add<RateDialog>("RateDialog");
    registry.add<LoadingScene>("LoadingScene");
    registry.add<HomeScene>("HomeScene");
    // The lobby scene's tiles, filter and news strip.
    LobbyComponents::Register();
    // The other app-wide managers the start-up scene holds, so that they live for the
    // whole run rather than as temporary instances that go with a scene.
    registry.add<AccountManager>("AccountManager");
    registry.add<UserProfile>("UserProfile");
    registry.add<BotManager>("BotManager");
    registry.add<AdsManager>("AdsManager");
    registry.add<CloudManagerHost>("CloudManagerHost");
}
