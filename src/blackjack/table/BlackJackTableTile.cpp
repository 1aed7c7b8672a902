/*
 * Turns a press on a lobby tile into a scene load through GameManager; without a manager the press
 * does nothing.
 */
#include "blackjack/table/BlackJackTableTile.h"

#include "platform/core/Binder.h"
#include "shell/frame/GameManager.h"

void BlackJackTableTile::bind(Binder& binder) {
    binder.value("scene", scene);
    binder.handler("OnClickJoinTable", [this](const std::string&) { OnClickJoinTable(); });
}

void BlackJackTableTile::OnClickJoinTable() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnLoadScene(scene);
}
