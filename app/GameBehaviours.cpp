#include "AppOptions.h"
#include "DemoBehaviours.h"
#include "GameSetup.h"

void registerGameBehaviours(const AppOptions&) {
    registerDemoBehaviours();
}
