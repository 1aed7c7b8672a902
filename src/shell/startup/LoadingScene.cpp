/*
 * Drives start-up as a sequence begun by OnParseData: LoadData runs one step per frame, then
 * LoadHome passes to LoginOffline, which fills the profile and changes scene. The shop's steps are
 * static hooks that have to be installed before the sequence reaches them. StartWithoutLoading is
 * a shorter route that does its loading in one call, with no overlay or frame waits.
 */
#include "shell/startup/LoadingScene.h"

#include "account/AccountManager.h"
#include "account/UserData.h"
#include "account/UserProfile.h"
#include "platform/services/Log.h"
#include "shell/frame/GameManager.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/MessageRunManager.h"
#include "table/BotManager.h"
#include "table/SceneContanst.h"

void LoadingScene::SetShopSteps(ShopSteps steps) {
    shopSteps_ = std::move(steps);
}

void LoadingScene::LoadShopConfigs() {
    if (shopSteps_.loadShopConfigs)
        shopSteps_.loadShopConfigs();
}

void LoadingScene::InitializedProducts() {
    if (shopSteps_.initialized)
        shopSteps_.initialized();
}

void LoadingScene::OnParseData() {
    BaseScene::OnParseData();
    startSequence(LoadData());
}

Sequence LoadingScene::LoadData() {
    GameManager::Instance()->OnShowLoading(true);
    // Ends the frame in which the overlay was requested before the account load begins.
    co_await EndOfFrame();
    AccountManager::Instance()->LoadData();
    co_await EndOfFrame();
    BotManager::Instance()->LoadData();
    co_await EndOfFrame();
    LoadShopConfigs();
    co_await EndOfFrame();
    InitializedProducts();
    co_await EndOfFrame();
    LanguageManager::Instance()->LoadData();
    co_await EndOfFrame();
    MessageRunManager::Instance()->Init();
    co_await EndOfFrame();
    co_await EndOfFrame();
    LoadHome();
}

void LoadingScene::LoadHome() {
    LoginOffline();
}

void LoadingScene::LoginOffline() {
    // The account was loaded earlier in the sequence; a missing record is only logged, and the
    // lobby still opens.
    if (!CopyRecordToProfile())
        Log::error("LoadingScene: no player record, the lobby opens with an empty profile");
    GameManager* manager = GameManager::Instance();
    manager->OnShowLoading(false);
    manager->OnLoadScene(SceneContanst::HOME);
}

bool LoadingScene::CopyRecordToProfile() {
    UserData* data = AccountManager::Instance()->GetUserData();
    if (!data)
        return false;
    // Each setter writes back into the record, so take the values first.
    const UserData record = *data;
    UserProfile* profile = UserProfile::Instance();
    profile->setAvartar(record.Avartar);
    profile->setMoney(record.Money);
    profile->setUserId(record.UserId);
    profile->setDeviceId(record.DeviceId);
    profile->setNickname(record.NickName);
    return true;
}

void LoadingScene::StartWithoutLoading() {
    AccountManager* account = AccountManager::Instance();
    // An existing record means loading has already happened, so repeating the call is harmless to
    // the live profile.
    if (!account || account->GetUserData())
        return;
    Log::info("Opened without the start-up scene: loading the player's record here");
    account->LoadData();
    if (BotManager* roster = BotManager::Instance())
        roster->LoadData();
    if (LanguageManager* language = LanguageManager::Instance())
        language->LoadData();
    // Comes last and needs the account load above; the shop steps and the message ticker's Init
    // are not part of this route.
    CopyRecordToProfile();
}
