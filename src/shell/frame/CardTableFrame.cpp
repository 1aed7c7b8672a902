/*
 * Sets the registry hook that gives new components their host.
 */
#include "shell/frame/CardTableFrame.h"

#include "host/GameHostClient.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/frame/FrameGameHost.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/GameUtils.h"
#include "shell/frame/SoundManager.h"
#include "shell/startup/LanguageManager.h"
#include "table/SceneContanst.h"

void CardTableFrame::Install() {
    ComponentRegistry::instance().setOnMade([](Component& component) {
        // The cast goes sideways from Component to GameHostClient; components that aren't clients
        // give null and are left as they are.
        if (auto* client = dynamic_cast<GameHostClient*>(&component))
            client->setHost(&FrameGameHost::instance());
    });
}
