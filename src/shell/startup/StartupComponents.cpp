#include "shell/startup/StartupComponents.h"

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "backend/AdsManager.h"
#include "backend/CloudManagerHost.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/lobby/LobbyComponents.h"
#include "shell/startup/CustomDropdown.h"
#include "shell/startup/CustomDropdownItem.h"
#include "shell/startup/HomeScene.h"
#include "shell/startup/LanguageItem.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/LoadingScene.h"
#include "shell/startup/MessageRun.h"
#include "shell/startup/MessageRunManager.h"
#include "shell/startup/RateDialog.h"
#include "shell/startup/SettingDialog.h"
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
