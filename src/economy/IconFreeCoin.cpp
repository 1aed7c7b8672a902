/*
 * Builds the free-coin offer, its two texts and the code that pays, and hands it to a
 * FreeCoinDialog.
 */
#include "economy/IconFreeCoin.h"

#include "account/UserProfile.h"
#include "economy/FreeCoinDialog.h"
#include "economy/FreeCoinModel.h"
#include "platform/core/Binder.h"
#include "shell/frame/GameManager.h"
#include "shell/startup/LanguageManager.h"

void IconFreeCoin::bind(Binder& binder) {
    binder.handler("OnClickJoinGame", [this](const std::string&) { OnClickJoinGame(); });
}

void IconFreeCoin::OnClickJoinGame() {
    FreeCoinModel model;
    model.msgTitle = texts().get(kTextTitle);
    model.msgReward = texts().fill(kTextReward, std::to_string(MONEY_REWARD));
    // Captures nothing and finds the profile when it runs, so the payment does not depend on this
    // tile still existing.
    model.callback = [] {
        if (UserProfile* profile = UserProfile::Instance())
            profile->addMoney(MONEY_REWARD);
    };
    GameManager::Instance()->OnShowDialog<FreeCoinDialog>(FreeCoinDialog::kPath, model);
}
