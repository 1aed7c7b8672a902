/*
 * Registers the reward and shop components by name and hands the lobby and loading scenes the
 * economy functions they call. The scenes receive plain callables, so this is where they are tied
 * to MissionManager, IAPManager and the free reward dialog.
 */
#include "economy/RewardsComponents.h"

#include "economy/DailyRewardDialog.h"
#include "economy/DailyRewardItem.h"
#include "economy/FreeCoinDialog.h"
#include "economy/FreeRewardDialog.h"
#include "economy/IAPManager.h"
#include "economy/IconFreeCoin.h"
#include "economy/MissionManager.h"
#include "economy/ShopDialog.h"
#include "economy/ShopItem.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/frame/GameManager.h"
#include "shell/startup/HomeScene.h"
#include "shell/startup/LoadingScene.h"

namespace {

// The callback travels with the dialog: SetFreeReward takes it over once the dialog has been
// opened.
void showFreeReward(std::int64_t defaultBuyin,
                    std::function<void(std::int64_t moneyReward)> callback) {
    // No dialog, no callback: nothing is granted.
    if (FreeRewardDialog* dialog =
            GameManager::Instance()->OnShowDialog<FreeRewardDialog>(FreeRewardDialog::kPath))
        dialog->SetFreeReward(defaultBuyin, std::move(callback));
}

}  // namespace

void RewardsComponents::Register() {
    // Each name is the key a component is registered under, so renaming one means changing the
    // files that refer to it.
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<DailyRewardDialog>("DailyRewardDialog");
    registry.add<DailyRewardItem>("DailyRewardItem");
    registry.add<FreeRewardDialog>("FreeRewardDialog");
    registry.add<FreeCoinDialog>("FreeCoinDialog");
    registry.add<ShopDialog>("ShopDialog");
    registry.add<ShopItem>("ShopItem");
    registry.add<IconFreeCoin>("IconFreeCoin");
    // Held by the start-up scene like the other app-wide managers.
    registry.add<IAPManager>("IAPManager");

    HomeScene::Economy economy;
    economy.showFreeReward = showFreeReward;
    // The lambdas look up their manager when they run, so Register itself does not need the
    // managers to exist.
    economy.clearMission = [] { MissionManager::Instance()->ClearMission(); };
    economy.entered = [] { IAPManager::Instance()->OnProfileReady(); };
    HomeScene::SetEconomy(std::move(economy));
    // Two separate steps, the product table first and the store's initialization second.
    LoadingScene::SetShopSteps({[] { IAPManager::Instance()->LoadShopConfigs(); },
                                [] { IAPManager::Instance()->Initialized(); }});
}
