#include "AppOptions.h"
#include "DemoBehaviours.h"
#include "GameSetup.h"
#include "shell/FrameComponents.h"

void registerGameBehaviours(const AppOptions&) {
    registerDemoBehaviours();
    FrameComponents::Register();
}
