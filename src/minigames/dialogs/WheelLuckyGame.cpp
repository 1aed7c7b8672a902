/*
 * Runs the ticketed prize wheel. A click draws the prize, has the profile spend the ticket and owe
 * the coins, and only then turns the wheel onto the drawn segment. From that moment result holds
 * the prize and doubles as the "turning" flag, until payResult clears it and pays. That happens
 * when the wheel stops, or from onDisable if the dialog goes first. With no ticket left, a click
 * leads to the video offer, whose reward adds a ticket and spins at once.
 */
#include "minigames/dialogs/WheelLuckyGame.h"

#include "account/UserData.h"
#include "account/UserProfile.h"
#include "economy/FreeCoinDialog.h"
#include "economy/FreeCoinModel.h"
#include "minigames/WheelLuckyRule.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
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
    GameManager* manager = GameManager::Instance();
    if (manager)
        manager->OnShowLoading(true);
    configs = GameData::LoadDatas<WheelLuckyModel>(kConfigPath);
    // Captions follow row position, while the wheel stops by the row's index field; the two must
    // agree for the segment it stops on to show the prize paid.
    for (size_t i = 0; i < configs.size() && i < golds.size(); ++i) {
        if (golds[i])
            golds[i]->setText(host().money(configs[i].gold));
    }
    UpdateTicket();
    if (manager)
        manager->OnShowLoading(false);
}

int WheelLuckyGame::tickets() const {
    const UserData* record = UserData::Instance();
    return record ? record->UserStatistics.WheelLuckyTicket : 0;
}

void WheelLuckyGame::UpdateTicket() {
    if (!txtTicket)
        return;
    txtTicket->setText(texts().fill(kTicketsId, std::to_string(tickets())));
}

void WheelLuckyGame::OnClickSpin() {
    // Turning already, or hiding: a spin started now would stop with the dialog.
    if (result || isClosing())
        return;
    if (tickets() <= 0) {
        OnWatchAds();
        return;
    }
    std::optional<WheelLuckyModel> drawn = Spin();
    UserProfile* profile = UserProfile::Instance();
    // An empty draw (no row holds the number) or a refused start ends here, before result is set,
    // so nothing is locked or left to pay.
    if (!drawn || !profile || !profile->startWheelSpin(drawn->gold))
        return;
    // Set before the wheel starts, so that OnFinishSpin finds a prize whenever it is called.
    result = drawn;
    Log::debug("WIN: {}", result->gold);
    holdBackKey(true);
    Ref<WheelLuckyGame> self(this);
    if (wheelCircle)
        wheelCircle->OnSpin(result->index, -1, [self] {
            if (self)
                self->OnFinishSpin();
        });
    OnInteractiveButton(false);
    UpdateTicket();
    // Without a wheel nothing would call back, so the spin ends at once. This comes after the
    // controls are locked, because OnFinishSpin unlocks them.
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
    // The video's ticket is saved by the spin it starts at once.
    if (UserData* record = UserData::Instance())
        record->UserStatistics.WheelLuckyTicket += 1;
    // The added ticket lets the click below pass the ticket check instead of offering another
    // video.
    UpdateTicket();
    OnClickSpin();
}

void WheelLuckyGame::OnFinishSpin() {
    OnInteractiveButton(true);
    payResult();
}

// The amount is copied and result cleared before anything is paid, so a stop reported after
// onDisable has paid finds nothing and returns.
void WheelLuckyGame::payResult() {
    if (!result)
        return;
    const std::int64_t gold = result->gold;
    result.reset();
    holdBackKey(false);
    OnShowCoin(gold);
    if (UserProfile* profile = UserProfile::Instance())
        profile->payWheelPrize(gold);
    host().report(GameEvent::WheelSpin);
}

// Returning true swallows the key; other keys are reported as not handled.
bool WheelLuckyGame::onKey(Key key) {
    return key == Key::Back || key == Key::Escape;
}

// OnClickSpin takes the keys and payResult gives them back, so each path that ends a spin must go
// through payResult. That includes onDisable, hence the check that an engine still exists.
void WheelLuckyGame::holdBackKey(bool held) {
    if (!Engine::hasCurrent())
        return;
    if (held)
        Engine::current().input().addKeyCatcher(this, this);
    else
        Engine::current().input().removeKeyCatcher(this);
}

void WheelLuckyGame::onDisable() {
    IMiniGame::onDisable();
    // The prize was owed and the ticket spent when the wheel started: a dialog gone early
    // pays it, or a player could close and spin again until a prize pleased him.
    if (result)
        OnFinishSpin();
}
