#include "shell/LoadingScene.h"

#include <cstdint>

#include "account/AccountManager.h"
#include "account/UserData.h"
#include "account/UserProfile.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "shell/GameManager.h"
#include "shell/LanguageManager.h"
#include "shell/MessageRunManager.h"
#include "shell/SceneContanst.h"
#include "table/BotManager.h"

void LoadingScene::OnParseData() {
    BaseScene::OnParseData();
    startSequence(LoadData());
}

Sequence LoadingScene::LoadData() {
    GameManager::Instance()->OnShowLoading(true);
    co_await EndOfStepFrame();
    AccountManager::Instance()->LoadData();
    co_await EndOfStepFrame();
    BotManager::Instance()->LoadData();
    co_await EndOfStepFrame();
    LoadShopConfigs();
    co_await EndOfStepFrame();
    InitializedProducts();
    co_await EndOfStepFrame();
    LanguageManager::Instance()->LoadData();
    co_await EndOfStepFrame();
    MessageRunManager::Instance()->Init();
    co_await EndOfStepFrame();
    co_await EndOfStepFrame();
    LoadHome();
}

// A sequence started during the end of a frame (as this one is, from OnParseData) is
// resumed by that same end-of-frame pass, which would run two steps in one frame.
// Waiting until the frame count has moved keeps one step per frame either way.
Sequence LoadingScene::EndOfStepFrame() {
    const std::uint64_t frame = Engine::current().frameCount();
    do {
        co_await EndOfFrame();
    } while (Engine::current().frameCount() == frame);
}

void LoadingScene::LoadHome() {
    LoginOffline();
}

void LoadingScene::LoginOffline() {
    UserData* data = AccountManager::Instance()->GetUserData();
    if (data) {
        // Each setter writes back into the record, so take the values first.
        const UserData record = *data;
        UserProfile* profile = UserProfile::Instance();
        profile->setAvartar(record.Avartar);
        profile->setMoney(record.Money);
        profile->setUserId(record.UserId);
        profile->setDeviceId(record.DeviceId);
        profile->setNickname(record.NickName);
    } else {
        Log::error("LoadingScene: no player record, the lobby opens with an empty profile");
    }
    GameManager* manager = GameManager::Instance();
    manager->OnShowLoading(false);
    manager->OnLoadScene(SceneContanst::HOME);
}
