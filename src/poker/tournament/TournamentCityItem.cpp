/*
 * Shows one tournament in the lobby and passes it on to the room dialog when it is chosen.
 */
#include "poker/tournament/TournamentCityItem.h"

#include "platform/core/Binder.h"
#include "shell/frame/BaseDialog.h"
#include "shell/frame/GameManager.h"

void TournamentCityItem::bind(Binder& binder) {
    binder.component("txtWin", txtWin);
    binder.component("txtCityName", txtCityName);
    binder.component("imgCity", imgCity);
    binder.handler("ClickJoinCity", [this](const std::string&) { ClickJoinCity(); });
}

void TournamentCityItem::ParseCity(const TournamentConfig& city) {
    // The item keeps its own copy, which the later click hands to the room.
    config = city;
    // Prizes are asked for by 0-based rank, so 0 is first place.
    if (txtWin)
        txtWin->setText(host().money(config.prizeFor(0)));
    if (txtCityName)
        txtCityName->setText(config.cityName);
    if (imgCity)
        imgCity->setSprite(config.city);
}

void TournamentCityItem::ClickJoinCity() {
    host().playSound("BT");
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<BaseDialog>(kRoomPath, config);
}
