/*
 * Runs a digit slot gated by an hour's wait. Showing the dialog reads the wait from the player
 * record into isSpin, currentTime and totalTime, which update advances and UpdateProgress
 * displays. A click draws the digits and the prize, starts the reels, then puts the new wait and
 * the owed prize on record. The prize stays in moneyWin until OnFinishSpin pays it, called by the
 * reels or by onDisable, whichever comes first. A click during the wait offers a video instead.
 */
#include "minigames/dialogs/Mini777Game.h"

#include "account/AccountManager.h"
#include "account/UserData.h"
#include "account/UserProfile.h"
#include "economy/FreeCoinDialog.h"
#include "economy/FreeCoinModel.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "shell/frame/GameManager.h"
#include "time/MomentManager.h"

void Mini777Game::bind(Binder& binder) {
    IMiniGame::bind(binder);
    binder.components("reels", reels);
    binder.component("imgProgress", imgProgress);
    binder.component("txtTime", txtTime);
    binder.view("panelArrow", panelArrow);
    binder.handler("OnClickSpin", [this](const std::string&) { OnClickSpin(); });
    binder.handler("OnClickPayTable", [this](const std::string&) { OnClickPayTable(); });
}

void Mini777Game::OnShow(std::any data) {
    IMiniGame::OnShow(std::move(data));
    readGate();
    UpdateProgress();
}

// Without a record the fields keep their values. A stored IsSpin means the spin is ready whatever
// the date says, so no wait is computed.
void Mini777Game::readGate() {
    UserData* record = UserData::Instance();
    if (!record)
        return;
    const UserGame777Data& gate = record->GetStatisticsData().MiniGame777;
    if (gate.IsSpin) {
        isSpin = true;
        totalTime = 0;
        currentTime = 0;
        return;
    }
    totalTime = kWaitSeconds;
    // The other methods treat currentTime as seconds already waited, so this call has to fill it
    // with elapsed, not remaining, time.
    isSpin =
        MomentManager::CanMomment(gate.DateLastSpin, kWaitMinutes, TypeDate::MINUTES, currentTime);
    Log::debug("IS SPIN: {} SECOND: {}", isSpin, currentTime);
}

void Mini777Game::UpdateProgress() {
    if (isSpin) {
        if (imgProgress)
            imgProgress->setFillAmount(1);
        if (txtTime)
            txtTime->setText(host().text(kReadyId));
        if (panelArrow)
            panelArrow->setActive(true);
        return;
    }
    // With 900 of 3600 seconds waited the bar is filled to 0.25 and the text shows 2700 seconds
    // left. The test on totalTime avoids a division by zero.
    const double share = totalTime > 0 ? currentTime / totalTime : 0;
    if (imgProgress)
        imgProgress->setFillAmount(static_cast<float>(std::clamp(share, 0.0, 1.0)));
    if (txtTime)
        txtTime->setText(
            MomentManager::ConvertTimeToString(std::max(0.0, totalTime - currentTime)));
    if (panelArrow)
        panelArrow->setActive(false);
}

void Mini777Game::update(float dt) {
    IMiniGame::update(dt);
    if (isSpin)
        return;
    currentTime += dt;
    if (currentTime >= totalTime)
        isSpin = true;
    // Runs after the flag may have flipped: later frames return early, so this is the call that
    // switches the display to ready.
    UpdateProgress();
}

void Mini777Game::OnClickSpin() {
    // A spin started as the dialog hides would stop with it, unpaid and locked.
    if (isSpinning_ || isClosing())
        return;
    if (!isSpin) {
        OnShowSkipSpin();
        return;
    }
    // spin() adds to moneyWin rather than setting it, so it must start from zero.
    moneyWin = 0;
    const auto datas = spin();
    OnInteractiveButton(false);
    OnSpin(datas);
    isSpin = false;
}

// Reels 0, 4, 2 add 42 to moneyWin and return {{0}, {4}, {2}}; 7, 7, 7 add 7777.
std::vector<std::vector<int>> Mini777Game::spin() {
    const Mini777Rule::Reels reelDigits = Mini777Rule::Draw(Engine::current().random());
    moneyWin += Mini777Rule::Prize(reelDigits);
    std::vector<std::vector<int>> datas;
    for (int digit : reelDigits)
        datas.push_back({digit});
    Log::debug("MINI 777:{}", show(datas));
    return datas;
}

// Expects moneyWin to hold the prize already, so spin() has to run first.
void Mini777Game::OnSpin(const std::vector<std::vector<int>>& datas) {
    host().playSound("MINI_777_SPIN");
    isSpinning_ = true;
    Ref<Mini777Game> self(this);
    for (size_t i = 0; i < reels.size() && i < datas.size(); ++i) {
        if (reels[i])
            reels[i]->OnSpin(datas[i], static_cast<int>(i), MAX_REEL, POSITION, TIME_SPIN, [self] {
                if (self)
                    self->OnFinishSpin();
            });
    }
    // The prize is owed from the save that spends the wait: a game killed while the reels
    // turn pays it at the next start.
    RestartWait(false, kWaitMinutes);
    // The spin costs no coins, hence the 0; only the prize is handed over, as owed.
    if (UserProfile* profile = UserProfile::Instance())
        profile->chargeSpin(0, moneyWin);
}

// Unlike RestartWait alone, this also saves the record; OnSkipSpinSuccess needs that because no
// charge follows it.
void Mini777Game::UpdateDateSpin(bool spinAvailable, float minute) {
    RestartWait(spinAvailable, minute);
    if (AccountManager* accounts = AccountManager::Instance())
        accounts->SaveUserData();
}

void Mini777Game::RestartWait(bool spinAvailable, float minute) {
    totalTime = kWaitSeconds;
    currentTime = 0;
    isSpin = spinAvailable;
    UpdateProgress();
    if (UserData* record = UserData::Instance())
        record->GetStatisticsData().UpdateMini777(minute, spinAvailable);
}

void Mini777Game::OnFinishSpin() {
    isSpinning_ = false;
    OnInteractiveButton(true);
    payPending();
}

// A prize is at least 1, so zero means nothing is pending. moneyWin is cleared before paying, so a
// second call, from another reel or from onDisable, pays nothing.
void Mini777Game::payPending() {
    if (moneyWin <= 0)
        return;
    const std::int64_t won = moneyWin;
    moneyWin = 0;
    OnShowCoin(won);
    if (UserProfile* profile = UserProfile::Instance())
        profile->payOwedWin(won);
}

void Mini777Game::onDisable() {
    IMiniGame::onDisable();
    // The reels stop with the dialog and will not call back: the spin the wait was spent
    // on is paid now.
    if (isSpinning_)
        OnFinishSpin();
}

void Mini777Game::OnShowSkipSpin() {
    GameManager* manager = GameManager::Instance();
    if (!manager)
        return;
    Ref<Mini777Game> self(this);
    // The reward only makes the spin available; the player still has to click to use it.
    FreeCoinModel model{host().text(kSkipTitleId), host().text(kSkipRewardId), [self] {
                            if (self)
                                self->OnSkipSpinSuccess();
                        }};
    manager->OnShowDialog<FreeCoinDialog>(FreeCoinDialog::kPath, model);
}

void Mini777Game::OnSkipSpinSuccess() {
    UpdateDateSpin(true, kWaitMinutes);
    UpdateProgress();
}

void Mini777Game::OnClickPayTable() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<BaseDialog>(kPayTablePath);
}

// Each digit gets a leading space, which also parts the list from the log label: "MINI 777: 0 4
// 2".
std::string Mini777Game::show(const std::vector<std::vector<int>>& datas) {
    std::string line;
    for (const auto& reel : datas) {
        for (int digit : reel) {
            line.push_back(' ');
            line.append(std::to_string(digit));
        }
    }
    return line;
}
