#include "poker/tournament/TournamentRoom.h"

#include "account/UserConfigs.h"
#include "account/UserProfile.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "poker/tournament/TournamentText.h"
#include "services/AdsManager.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/SceneContanst.h"
#include "shell/SoundManager.h"
#include "table/JoinGameHelper.h"

void TournamentRoom::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("imgCity", imgCity);
    binder.component("txtNameCity", txtNameCity);
    binder.component("txtWinMoney", txtWinMoney);
    binder.component("txtTicket", txtTicket);
    binder.value("infoTemplate", infoTemplate);
    binder.view("panelReward", panelReward);
    binder.view("panelInfo", panelInfo);
    binder.handler("ClickJoinRoom", [this](const std::string&) { ClickJoinRoom(); });
    binder.handler("WatchVideo", [this](const std::string&) { WatchVideo(); });
}

void TournamentRoom::OnShow(std::any value) {
    BaseDialog::OnShow(value);
    clearInfo();
    const auto* given = std::any_cast<TournamentConfig>(&value);
    if (!given) {
        Log::error("TournamentRoom: opened without a tournament");
        return;
    }
    config = *given;
    if (imgCity)
        imgCity->setSprite(config.city);
    if (txtNameCity)
        txtNameCity->setText(config.cityName);
    if (txtWinMoney)
        txtWinMoney->setText(GameUtils::FormatMoneyDot(config.prizeFor(0), "."));
    if (txtTicket)
        txtTicket->setText(GameUtils::FormatMoneyDot(config.ticket, "."));
    if (panelReward) {
        addInfo(*panelReward,
                TournamentText::format(TournamentText::kSecondPrize,
                                       GameUtils::FormatMoneyDot(config.prizeFor(1), ".")));
        addInfo(*panelReward,
                TournamentText::format(TournamentText::kThirdPrize,
                                       GameUtils::FormatMoneyDot(config.prizeFor(2), ".")));
    }
    if (panelInfo) {
        addInfo(*panelInfo,
                TournamentText::format(TournamentText::kPlayers, std::to_string(config.players)));
        addInfo(*panelInfo,
                TournamentText::format(TournamentText::kMinBet, std::to_string(config.minBet)));
    }
}

void TournamentRoom::addInfo(View& panel, const std::string& text) {
    View* line = Engine::current().resources().instantiate(infoTemplate, panel);
    if (!line)
        return;
    auto* info = line->getComponent<TournamentInfoItem>();
    if (!info) {
        Log::error("TournamentRoom: the info template {} has no TournamentInfoItem", infoTemplate);
        line->destroy();
        return;
    }
    // Lines are told apart by their place in their panel (scripts find them so).
    int place = 1;
    for (const Ref<TournamentInfoItem>& other : infos)
        place += other && other->view().parent() == &panel ? 1 : 0;
    line->setName(line->name() + "_" + std::to_string(place));
    info->ParseInfo(text);
    infos.emplace_back(info);
}

void TournamentRoom::ClickJoinRoom() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->OnPlaySound("BT");
    UserProfile* profile = UserProfile::Instance();
    GameManager* manager = GameManager::Instance();
    if (!profile || !manager)
        return;
    if (profile->subMoney(config.ticket)) {
        if (JoinGameHelper* join = JoinGameHelper::Instance())
            join->tournament = config;
        manager->OnLoadScene(SceneContanst::GAME_POKER_TOURNAMENT);
        return;
    }
    Ref<TournamentRoom> self(this);
    manager->ShowMessageBox(TournamentText::get(TournamentText::kNotEnoughMoneyTitle),
                            TournamentText::get(TournamentText::kWatchVideoOffer),
                            MESSAGETYPE::YES_NO, [self] {
                                if (self)
                                    self->WatchVideo();
                            });
}

void TournamentRoom::WatchVideo() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads)
        return;
    ads->ShowVideoReward(kVideoPlacement, [](bool watched) {
        if (!watched)
            return;
        if (UserProfile* profile = UserProfile::Instance())
            profile->addMoney(UserConfigs::MONEY_WATCH_VIDEO);
    });
}

void TournamentRoom::OnHide() {
    clearInfo();
    BaseDialog::OnHide();
}

void TournamentRoom::clearInfo() {
    for (const Ref<TournamentInfoItem>& info : infos) {
        if (info)
            info->view().destroy();
    }
    infos.clear();
}
