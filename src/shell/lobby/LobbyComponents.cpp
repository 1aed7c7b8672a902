/*
 * Adds seven lobby classes to the shared component registry, each under a key spelled like its
 * class. The keys are plain strings, so renaming a class leaves its key as it was until the string
 * is edited too.
 */
#include "shell/lobby/LobbyComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "shell/lobby/IconCasino.h"
#include "shell/lobby/IconGame.h"
#include "shell/lobby/IconGameManager.h"
#include "shell/lobby/IconSlot.h"
#include "shell/lobby/IconWheel.h"
#include "shell/lobby/InstallAppDialog.h"
#include "shell/lobby/PageNews.h"

void LobbyComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<IconGame>("IconGame");
    registry.add<IconCasino>("IconCasino");
    registry.add<IconSlot>("IconSlot");
    registry.add<IconWheel>("IconWheel");
    registry.add<IconGameManager>("IconGameManager");
    registry.add<PageNews>("PageNews");
    registry.add<InstallAppDialog>("InstallAppDialog");
}
