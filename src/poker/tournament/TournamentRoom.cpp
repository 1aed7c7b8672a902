/*
 * Fills the dialog from the TournamentConfig that OnShow receives and keeps a copy for the
 * buttons. The prize and table lines are made from a template, and infos holds them so that the
 * next show or hide can remove them. Joining takes the ticket from the wallet, passes the config
 * on through JoinGameHelper and loads the tournament scene. If the ticket can't be paid, a yes/no
 * question leads to WatchVideo instead.
 */
#include "poker/tournament/TournamentRoom.h"

#include "account/UserConfigs.h"
#include "account/UserProfile.h"
#include "backend/AdsManager.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "poker/tournament/TournamentText.h"
#include "shell/frame/GameManager.h"
#include "table/JoinGameHelper.h"
#include "table/SceneContanst.h"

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
    // The pointer form of any_cast gives null for an empty value or another type, where the
    // reference form would throw.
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
    // Places are 0-based: prizeFor(0) is the winner's prize, and 1 and 2 are the lines added to
    // panelReward below.
    if (txtWinMoney)
        txtWinMoney->setText(host().money(config.prizeFor(0)));
    if (txtTicket)
        txtTicket->setText(host().money(config.ticket));
    if (panelReward) {
        addInfo(*panelReward,
                texts().fill(TournamentText::kSecondPrize, host().money(config.prizeFor(1))));
        addInfo(*panelReward,
                texts().fill(TournamentText::kThirdPrize, host().money(config.prizeFor(2))));
    }
    if (panelInfo) {
        addInfo(*panelInfo, texts().fill(TournamentText::kPlayers, std::to_string(config.players)));
        addInfo(*panelInfo, texts().fill(TournamentText::kMinBet, std::to_string(config.minBet)));
    }
}

void TournamentRoom::addInfo(View& panel, const std::string& text) {
    View* line = Engine::current().resources().instantiate(infoTemplate, panel);
    if (!line)
        return;
    auto* info = line->getComponent<TournamentInfoItem>();
    if (!info) {
        Log::error("TournamentRoom: the info template {} has no TournamentInfoItem", infoTemplate);
        // The line is already in the panel by now, so it has to be destroyed or it would stay
        // there without text.
        line->destroy();
        return;
    }
    // Lines are told apart by their place in their panel (scripts find them so).
    int place = 1;
    // infos holds the lines of both panels, so only those under this panel count. The two reward
    // lines get "_1" and "_2", and the first line of panelInfo starts again at "_1".
    for (const Ref<TournamentInfoItem>& other : infos)
        place += other && other->view().parent() == &panel ? 1 : 0;
    line->setName(line->name() + "_" + std::to_string(place));
    info->ParseInfo(text);
    infos.emplace_back(info);
}

void TournamentRoom::ClickJoinRoom() {
    host().playSound("BT");
    UserProfile* profile = UserProfile::Instance();
    GameManager* manager = GameManager::Instance();
    if (!profile || !manager)
        return;
    if (profile->subMoney(config.ticket)) {
        // The config must be in the helper before the scene load is asked for, since this dialog
        // belongs to the scene being left.
        if (JoinGameHelper* join = JoinGameHelper::Instance())
            join->tournament = config;
        manager->OnLoadScene(SceneContanst::GAME_POKER_TOURNAMENT);
        return;
    }
    // The answer comes later, when the dialog may be gone, so the callback holds a Ref and tests
    // it.
    Ref<TournamentRoom> self(this);
    host().askYesNo(texts().get(TournamentText::kNotEnoughMoneyTitle),
                    texts().get(TournamentText::kWatchVideoOffer), [self] {
                        if (self)
                            self->WatchVideo();
                    });
}

void TournamentRoom::WatchVideo() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads)
        return;
    // The callback captures nothing of the dialog and looks the profile up when the video ends, so
    // the reward doesn't depend on the dialog still being there. It only adds money; the player
    // has to press join again.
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
