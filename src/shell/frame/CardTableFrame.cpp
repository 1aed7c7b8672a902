#include "shell/frame/CardTableFrame.h"

#include "shell/frame/GameManager.h"
#include "shell/frame/GameUtils.h"
#include "shell/frame/SoundManager.h"
#include "shell/startup/LanguageManager.h"
#include "table/SceneContanst.h"
#include "table/TableHost.h"

void CardTableFrame::Install() {
    TableHost::Install(
        [](const std::string& key) {
            if (SoundManager* sound = SoundManager::Instance())
                sound->OnPlaySound(key);
        },
        [](std::int64_t money) { return GameUtils::FormatMoneyDot(money, "."); });
    TableHost::Frame frame;
    frame.text = [](int id) { return LanguageManager::Text(id); };
    frame.showNotification = [](const std::string& content) {
        if (GameManager* manager = GameManager::Instance())
            manager->ShowNotification(content);
    };
    frame.askYesNo = [](const std::string& title, const std::string& content,
                        std::function<void()> onYes) {
        if (GameManager* manager = GameManager::Instance())
            manager->ShowMessageBox(title, content, MESSAGETYPE::YES_NO, std::move(onYes));
    };
    frame.loadLobby = [] {
        if (GameManager* manager = GameManager::Instance())
            manager->OnLoadScene(SceneContanst::HOME);
    };
    TableHost::InstallFrame(std::move(frame));
}
