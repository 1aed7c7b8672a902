/*
 * Runs the lobby. Entering it sends one pass through OnParseData, which notifies the economy,
 * picks a greeting, saves the record and may show an interstitial. After that, the handlers
 * registered in bind turn clicks into dialogs, scene loads, toasts or rewarded videos, while
 * update watches the back key. Coins from the free reward and from watched videos both reach the
 * player through UserProfile::addMoney. The economy hooks and the flag for the failed-saves box
 * are static, so they are shared by successive lobbies and last for the whole run.
 */
#include "shell/startup/HomeScene.h"

#include "account/AccountManager.h"
#include "account/UserConfigs.h"
#include "account/UserData.h"
#include "account/UserProfile.h"
#include "account/UserStatisticsConfigs.h"
#include "backend/AdsManager.h"
#include "host/Texts.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "shell/frame/GameManager.h"
#include "shell/lobby/BuyinDialog.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/RateDialog.h"
#include "shell/startup/SettingDialog.h"
#include "table/JoinGameHelper.h"
#include "table/SceneContanst.h"

namespace {
constexpr const char* kInterstitialPlace = "Home_Scene";
}  // namespace

void HomeScene::bind(Binder& binder) {
    BaseScene::bind(binder);
    binder.handler("OnClickJoinPoker", [this](const std::string&) { OnClickJoinPoker(); });
    binder.handler("OnClickJoinTournament",
                   [this](const std::string&) { OnClickJoinTournament(); });
    binder.handler("OnClickJoinBlackJack", [this](const std::string&) { OnClickJoinBlackJack(); });
    binder.handler("OnClickJoinBlackJackClassic",
                   [this](const std::string&) { OnClickJoinBlackJackClassic(); });
    binder.handler("OnClickJoinBaccarat", [this](const std::string&) { OnClickJoinBaccarat(); });
    binder.handler("OnClickJoinWheelLucky",
                   [this](const std::string&) { OnClickJoinWheelLucky(); });
    binder.handler("OnClickJoinMini777", [this](const std::string&) { OnClickJoinMini777(); });
    binder.handler("OnClickJoinSlotFruit", [this](const std::string&) { OnClickJoinSlotFruit(); });
    binder.handler("OnClickJoinSlotOcean", [this](const std::string&) { OnClickJoinSlotOcean(); });
    binder.handler("OnClickMission", [this](const std::string&) { OnClickMission(); });
    // WatchVideo is static, so this handler captures nothing, unlike its neighbours.
    binder.handler("WatchVideo", [](const std::string&) { WatchVideo(); });
    binder.handler("OnClickShop", [this](const std::string&) { OnClickShop(); });
    binder.handler("OnClickSetting", [this](const std::string&) { OnClickSetting(); });
    binder.handler("OnClickRank", [this](const std::string&) { OnClickRank(); });
}

// Replaces all the hooks together: a part left unset in the new value is cleared, not kept from
// the earlier one.
void HomeScene::SetEconomy(Economy economy) {
    economy_ = std::move(economy);
}

// The economy hears of the entry before a greeting is chosen, and the greeting may call
// clearMission, so SaveUserData comes after both. The interstitial is decided separately and can
// follow a greeting on the same entry.
void HomeScene::OnParseData() {
    BaseScene::OnParseData();
    if (economy_.entered)
        economy_.entered();
    greetPlayer();
    if (AccountManager* account = AccountManager::Instance())
        account->SaveUserData();
    offerInterstitial();
}

// One greeting at most: the daily reward on every entry until today's is collected
// (each time resetting the missions), else free coins for a broke player, else now
// and then the rating dialog.
void HomeScene::greetPlayer() {
    UserData* data = UserData::Instance();
    // While saves fail no greeting is picked, even on later entries when the box is no longer
    // shown.
    if (!data || tellSavesFailing())
        return;
    // Returning here keeps a broke player from getting the free coins offer on top of the daily
    // reward dialog.
    if (!data->DailyReward.IsReward) {
        GameManager::Instance()->OnShowDialog<BaseDialog>(kDailyRewardPath,
                                                          data->DailyReward.DayStreak);
        if (economy_.clearMission)
            economy_.clearMission();
        return;
    }
    UserProfile* profile = UserProfile::Instance();
    if (!profile)
        return;
    // 99 coins bring the free reward; exactly 100 go on to the rating draw.
    if (profile->getMoney() < kLowMoney) {
        ShowFreeReward(0);
        return;
    }
    Engine& engine = Engine::current();
    // Only the key's presence is tested, so any value stored under KEY_RATE ends the rating
    // offers.
    if (engine.store().has(UserStatisticsConfigs::KEY_RATE))
        return;
    // The upper bound is excluded: draws run from 0 to 19, and of those 20 values only 5 opens the
    // dialog.
    if (engine.random().range(0, kRateChances) == kRateDraw)
        GameManager::Instance()->OnShowDialog<RateDialog>(RateDialog::kPath);
}

bool HomeScene::tellSavesFailing() {
    const KeyValueStore& store = Engine::current().store();
    if (!store.savesFailing())
        return false;
    // The flag limits the box, not the result: a second entry with saves still failing shows
    // nothing new but returns true.
    if (!toldSavesFailing_) {
        toldSavesFailing_ = true;
        GameManager::Instance()->ShowMessageBox(
            LanguageManager::Text(GameManager::kSavesFailingTitleId),
            Texts::Fill(LanguageManager::Text(kSavesFailingTextId), store.folder().string()),
            MESSAGETYPE::OK, {});
    }
    return true;
}

// Without an installed hook nothing opens and no callback comes. The callback is a static
// function, so it does not depend on this scene still existing when the dialog answers.
void HomeScene::ShowFreeReward(std::int64_t defaultBuyin) {
    if (economy_.showFreeReward)
        economy_.showFreeReward(defaultBuyin, &HomeScene::CallbackFreeReward);
}

void HomeScene::CallbackFreeReward(std::int64_t moneyReward) {
    // Only -1 means no reward; an amount of 0 would pass and add nothing.
    if (moneyReward == kNoReward)
        return;
    if (UserProfile* profile = UserProfile::Instance())
        profile->addMoney(moneyReward);
}

void HomeScene::offerInterstitial() {
    UserData* data = UserData::Instance();
    // Players who do not pass the IsBigerMatch test for MIN_MATCH_TUTORIAL see no lobby
    // interstitial, and no number is drawn for them.
    if (!data || !data->IsBigerMatch(UserConfigs::MIN_MATCH_TUTORIAL))
        return;
    // Draws run from 0 to 99 and must exceed 70, so 71 to 99 pass, 29 values out of 100; 70 itself
    // shows no ad.
    if (Engine::current().random().range(0, kInterstitialChances) > kInterstitialAbove) {
        if (AdsManager* ads = AdsManager::Instance())
            ads->ShowInterstitial(kInterstitialPlace);
    }
}

void HomeScene::OnClickShop() {
    GameManager::Instance()->OnShowDialog<BaseDialog>(kShopPath);
}

void HomeScene::OnClickJoinTournament() {
    GameManager::Instance()->OnShowDialog<BaseDialog>(kTournamentPath);
}

void HomeScene::OnClickJoinBlackJack() {
    GameManager::Instance()->OnLoadScene(SceneContanst::GAME_BLACKJACK);
}

void HomeScene::OnClickJoinBlackJackClassic() {
    GameManager::Instance()->OnLoadScene(SceneContanst::GAME_BLACKJACK_CLASSIC);
}

void HomeScene::OnClickJoinBaccarat() {
    GameManager::Instance()->OnLoadScene(SceneContanst::GAME_BACCARAT);
}

void HomeScene::OnClickJoinWheelLucky() {
    // The wheel is entered through JoinGameHelper instead of a scene load made here; without a
    // helper the click does nothing.
    if (JoinGameHelper* helper = JoinGameHelper::Instance())
        helper->OnJoinWheel();
}

void HomeScene::OnClickJoinMini777() {
    GameManager::Instance()->OnShowDialog<BaseDialog>(kMini777Path);
}

void HomeScene::OnClickJoinSlotFruit() {
    GameManager::Instance()->OnLoadScene(SceneContanst::SLOT_FRUIT);
}

void HomeScene::OnClickJoinSlotOcean() {
    GameManager::Instance()->OnLoadScene(SceneContanst::SLOT_OCEAN);
}

void HomeScene::OnClickJoinPoker() {
    UserProfile* profile = UserProfile::Instance();
    // Exactly 100 coins are enough for the buy-in dialog. A missing profile is treated like a low
    // balance and leads to the video offer.
    if (profile && profile->getMoney() >= kPokerMinMoney) {
        GameManager::Instance()->OnShowDialog<BuyinDialog>(BuyinDialog::kPath);
        return;
    }
    const LanguageManager* language = LanguageManager::Instance();
    GameManager::Instance()->ShowMessageBox(language->GetString(kNoMoneyTitleId),
                                            language->GetString(kNoMoneyTextId),
                                            MESSAGETYPE::YES_NO, [] { WatchVideo(); });
}

void HomeScene::WatchVideo() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads)
        return;
    // The profile is looked up when the video reports its result, not held from the moment of the
    // click, and a video that was not watched pays nothing.
    ads->ShowVideoReward(kWatchVideoPlace, [](bool watched) {
        if (!watched)
            return;
        if (UserProfile* profile = UserProfile::Instance())
            profile->addMoney(UserConfigs::MONEY_WATCH_VIDEO);
    });
}

// The economy sits above the shell: its dialog is opened as a plain one.
void HomeScene::OnClickMission() {
    GameManager::Instance()->OnShowDialog<BaseDialog>(kMissionPath);
}

void HomeScene::OnClickSetting() {
    GameManager::Instance()->OnShowDialog<SettingDialog>(SettingDialog::kPath);
}

void HomeScene::OnClickRank() {
    GameManager::Instance()->ShowNotification(LanguageManager::Instance()->GetString(kRankTextId));
}

void HomeScene::update(float) {
    if (Engine::current().input().wasPressed(Key::Back))
        askToQuit();
}

// Opening the box does not quit by itself; requestQuit is called only from the box's callback,
// which captures nothing of the scene.
void HomeScene::askToQuit() {
    const LanguageManager* language = LanguageManager::Instance();
    GameManager::Instance()->ShowMessageBox(language->GetString(kQuitTitleId),
                                            language->GetString(kQuitTextId), MESSAGETYPE::YES_NO,
                                            [] { Engine::current().requestQuit(); });
}
