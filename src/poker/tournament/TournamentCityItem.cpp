#include "poker/tournament/TournamentCityItem.h"

#include "platform/core/Binder.h"
#include "shell/BaseDialog.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/SoundManager.h"

void TournamentCityItem::bind(Binder& binder) {
    binder.component("txtWin", txtWin);
    binder.component("txtCityName", txtCityName);
    binder.component("imgCity", imgCity);
    binder.handler("ClickJoinCity", [this](const std::string&) { ClickJoinCity(); });
}

void TournamentCityItem::ParseCity(const TournamentConfig& city) {
    config = city;
    if (txtWin)
        txtWin->setText(GameUtils::FormatMoneyDot(config.prizeFor(0), "."));
    if (txtCityName)
        txtCityName->setText(config.cityName);
    if (imgCity)
        imgCity->setSprite(config.city);
}

void TournamentCityItem::ClickJoinCity() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->OnPlaySound("BT");
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<BaseDialog>(kRoomPath, config);
}
