#include <memory>

#include "AppOptions.h"
#include "GameSetup.h"
#include "baccarat/table/BaccaratComponents.h"
#include "blackjack/table/BlackJackComponents.h"
#include "dev/DevComponents.h"
#include "economy/MissionComponents.h"
#include "economy/RewardsComponents.h"
#include "minigames/dialogs/MiniGameComponents.h"
#include "platform/phone/UrlOpener.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "poker/table/PokerComponents.h"
#include "poker/tournament/TournamentComponents.h"
#include "shell/frame/FrameComponents.h"
#include "shell/profile/ProfileComponents.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/StartupComponents.h"
#include "slots/machines/SlotComponents.h"

void registerGameBehaviours(const AppOptions& options) {
    DevComponents::Register();
    FrameComponents::Register();
    ProfileComponents::Register();
    StartupComponents::Register();
    BlackJackComponents::Register();
    BaccaratComponents::Register();
    MiniGameComponents::Register();
    SlotComponents::Register();
    MissionComponents::Register();
    PokerComponents::Register();
    TournamentComponents::Register();
    RewardsComponents::Register();
    // `--lang` wins over the stored language once the string tables load, and is
    // stored like a choice in the settings.
    LanguageManager::SetStartLanguage(options.lang);
    // Headless runs keep the default opener, which only logs the address.
    if (!options.headless)
        UrlOpener::install(std::make_unique<SdlUrlOpener>());
}
