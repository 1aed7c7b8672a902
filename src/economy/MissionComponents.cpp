/*
 * Makes the mission and join-game classes known to the component registry by name, and installs
 * the two hooks that pass game events to the missions and scene requests to the game manager.
 * Register only sets this up; the hooks run later.
 */
#include "economy/MissionComponents.h"

#include "economy/MissionDialog.h"
#include "economy/MissionItem.h"
#include "economy/MissionManager.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/frame/FrameGameHost.h"
#include "shell/frame/GameManager.h"
#include "shell/lobby/BuyinDialog.h"
#include "table/JoinGameHelper.h"

void MissionComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<MissionManager>("MissionManager");
    registry.add<MissionDialog>("MissionDialog");
    registry.add<MissionItem>("MissionItem");
    registry.add<BuyinDialog>("BuyinDialog");
    registry.add<JoinGameHelper>("JoinGameHelper");
    // The games' events reach the missions through the frame's host.
    FrameGameHost::SetEventListener([](GameEvent event, int amount) {
        // Looked up at every event, not captured once, so an event with no mission manager present
        // is simply dropped.
        if (MissionManager* missions = MissionManager::Instance())
            missions->OnGameEvent(event, amount);
    });
    JoinGameHelper::SetSceneLoader([](const std::string& sceneName) {
        if (GameManager* manager = GameManager::Instance())
            manager->OnLoadScene(sceneName);
    });
}
