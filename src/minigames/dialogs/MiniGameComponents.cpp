/*
 * Registers the mini-game components by name and gives the table-entry helper a way to open
 * dialogs.
 */
#include "minigames/dialogs/MiniGameComponents.h"

#include "minigames/dialogs/IMiniCoin.h"
#include "minigames/dialogs/IMiniGame.h"
#include "minigames/dialogs/Mini777Game.h"
#include "minigames/dialogs/WheelCircle.h"
#include "minigames/dialogs/WheelLuckyGame.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/frame/GameManager.h"
#include "table/JoinGameHelper.h"

// The strings are the names under which files refer to these classes, so changing one means
// changing those files too.
void MiniGameComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<IMiniCoin>("IMiniCoin");
    registry.add<IMiniGame>("IMiniGame");
    registry.add<Mini777Game>("Mini777Game");
    registry.add<WheelCircle>("WheelCircle");
    registry.add<WheelLuckyGame>("WheelLuckyGame");
    // The manager is looked up when a dialog is opened, not here, so registering does not need one
    // to exist.
    JoinGameHelper::SetDialogOpener([](const std::string& path) {
        if (GameManager* manager = GameManager::Instance())
            manager->OnShowDialog<BaseDialog>(path);
    });
}
