/*
 * Gives FrameGameHost to each GameHostClient the registry makes from now on, and to TableHost for
 * code that asks there.
 */
#include "shell/CardTableFrame.h"

#include "host/GameHostClient.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/FrameGameHost.h"
#include "table/TableHost.h"

void CardTableFrame::Install() {
    ComponentRegistry::instance().setOnMade([](Component& component) {
        if (auto* client = dynamic_cast<GameHostClient*>(&component))
            client->setHost(&FrameGameHost::instance());
    });
    TableHost::Use(&FrameGameHost::instance());
}
