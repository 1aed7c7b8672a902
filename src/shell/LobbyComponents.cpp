/*
 * Registers the lobby's component classes by name. The strings are the keys scene files use, so
 * renaming one means changing those files too. Register has to run before a scene using them is
 * loaded.
 */
#include "shell/LobbyComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "shell/IconCasino.h"
#include "shell/IconGame.h"
#include "shell/IconGameManager.h"
#include "shell/IconSlot.h"
#include "shell/IconWheel.h"
#include "shell/InstallAppDialog.h"
#include "shell/PageNews.h"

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
