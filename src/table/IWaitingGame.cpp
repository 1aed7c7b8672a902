/*
 * Switches the waiting panel on or off; without a panel nothing happens.
 */
#include "table/IWaitingGame.h"

#include "platform/core/Binder.h"

void IWaitingGame::bind(Binder& binder) {
    binder.view("panel", panel);
}

void IWaitingGame::OnShowWaiting(bool isWaiting) {
    if (panel)
        panel->setActive(isWaiting);
}
