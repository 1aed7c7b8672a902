#include "minigames/dialogs/WheelLuckyGame.h"

#include "account/AccountManager.h"
#include "account/UserData.h"
#include "account/UserProfile.h"
#include "economy/FreeCoinDialog.h"
#include "economy/FreeCoinModel.h"
#include "minigames/WheelLuckyRule.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "shell/frame/GameData.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/GameUtils.h"
#include "shell/startup/LanguageManager.h"

void WheelLuckyGame::bind(Binder& binder) {
    IMiniGame::bind(binder);
    binder.component("wheelCircle", wheelCircle);
    binder.component("txtTicket", txtTicket);
    binder.components("golds", golds);
    binder.handler("OnClickSpin", [this](const std::string&) { OnClickSpin(); });
}

void WheelLuckyGame::OnShow(std::any data) {
    IMiniGame::OnShow(std::move(data));
    UserData* record = UserData::Instance();
    ticket = record ? record->GetStatisticsData().WheelLuckyTicket : 0;
    GameManager* manager = GameManager::Instance();
    if (manager)
        manager->OnShowLoading(true);
    configs = GameData::LoadDatas<WheelLuckyModel>(kConfigPath);
    for (size_t i = 0; i < configs.size() && i < golds.size(); ++i) {
        if (golds[i])
            golds[i]->setText(host().money(configs[i].gold));
    }
    UpdateTicket();
    if (manager)
        manager->OnShowLoading(false);
}

void WheelLuckyGame::UpdateTicket() {
    if (!txtTicket)
        return;
    txtTicket->setText(texts().fill(kTicketsId, std::to_string(ticket)));
}

void WheelLuckyGame::OnClickSpin() {
    // Turning already, or hiding: a spin started now would stop with the dialog.
    if (result || isClosing())
        return;
    if (ticket <= 0) {
        OnWatchAds();
        return;
    }
    result = Spin();
    if (!result)
        return;
    Log::debug("WIN: {}", result->gold);
    Ref<WheelLuckyGame> self(this);
    if (wheelCircle)
        wheelCircle->OnSpin(result->index, -1, [self] {
            if (self)
                self->OnFinishSpin();
        });
    OnInteractiveButton(false);
    if (ticket > 0)
        --ticket;
    UpdateTicket();
    if (!wheelCircle)
        OnFinishSpin();
}

std::optional<WheelLuckyModel> WheelLuckyGame::Spin() {
    return WheelLuckyRule::Draw(configs, Engine::current().random());
}

void WheelLuckyGame::OnWatchAds() {
    GameManager* manager = GameManager::Instance();
    if (!manager)
        return;
    Ref<WheelLuckyGame> self(this);
    FreeCoinModel model{host().text(kSkipTitleId), host().text(kSkipRewardId), [self] {
                            if (self)
                                self->OnSkipSpinSuccess();
                        }};
    manager->OnShowDialog<FreeCoinDialog>(FreeCoinDialog::kPath, model);
}

void WheelLuckyGame::OnSkipSpinSuccess() {
    ++ticket;
    UpdateTicket();
    OnClickSpin();
}

void WheelLuckyGame::OnFinishSpin() {
    OnInteractiveButton(true);
    payResult();
}

void WheelLuckyGame::payResult() {
    if (!result)
        return;
    const std::int64_t gold = result->gold;
    result.reset();
    OnShowCoin(gold);
    if (UserProfile* profile = UserProfile::Instance())
        profile->addMoney(gold);
    if (ticket >= 0) {
        if (UserData* record = UserData::Instance())
            record->GetStatisticsData().WheelLuckyTicket = ticket;
        if (AccountManager* accounts = AccountManager::Instance())
            accounts->SaveUserData();
    }
    host().report(GameEvent::WheelSpin);
}

void WheelLuckyGame::onDisable() {
    IMiniGame::onDisable();
    // The prize was drawn and the ticket spent when the wheel started: a dialog gone early
    // pays it, or a player could close and spin again until a prize pleased him.
    if (result)
        OnFinishSpin();
}
