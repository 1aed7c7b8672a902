#include <memory>

#include "AppOptions.h"
#include "DemoBehaviours.h"
#include "GameSetup.h"
#include "baccarat/table/BaccaratComponents.h"
#include "blackjack/table/BlackJackComponents.h"
#include "economy/MissionComponents.h"
#include "economy/RewardsComponents.h"
#include "minigames/dialogs/MiniGameComponents.h"
#include "platform/phone/UrlOpener.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "poker/PokerComponents.h"
#include "poker/TournamentComponents.h"
#include "shell/FrameComponents.h"
#include "shell/LanguageManager.h"
#include "shell/ProfileComponents.h"
#include "shell/StartupComponents.h"
#include "slots/machines/SlotComponents.h"

void registerGameBehaviours(const AppOptions& options) {
    registerDemoBehaviours();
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
