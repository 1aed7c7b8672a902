/*
 * Passes each host call on to the frame's managers and formatters. Managers are looked up at each
 * call rather than kept, so a call made while its manager is absent does nothing. The event
 * listener is the only state, and it is static.
 */
#include "shell/frame/FrameGameHost.h"

#include "shell/frame/GameManager.h"
#include "shell/frame/GameUtils.h"
#include "shell/frame/SoundManager.h"
#include "shell/startup/LanguageManager.h"
#include "table/SceneContanst.h"

FrameGameHost& FrameGameHost::instance() {
    // Made on first use and kept until the program ends, so the pointer given to clients stays
    // valid.
    static FrameGameHost host;
    return host;
}

void FrameGameHost::SetEventListener(EventListener listener) {
    // A new listener replaces the one before, and an empty one stops the events.
    eventListener_ = std::move(listener);
}

void FrameGameHost::playSound(const std::string& key) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->OnPlaySound(key);
}

std::string FrameGameHost::text(int id) {
    return LanguageManager::Text(id);
}

std::string FrameGameHost::groupDigits(std::int64_t value, const std::string& separator) {
    return GameUtils::FormatMoneyDot(value, separator);
}

std::string FrameGameHost::shortMoney(std::int64_t money) {
    return GameUtils::FormatMoney(money);
}

void FrameGameHost::showToast(const std::string& content) {
    if (GameManager* manager = GameManager::Instance())
        manager->ShowNotification(content);
}

void FrameGameHost::tell(const std::string& title, const std::string& content) {
    if (GameManager* manager = GameManager::Instance())
        manager->ShowMessageBox(title, content, MESSAGETYPE::OK);
}

void FrameGameHost::askYesNo(const std::string& title, const std::string& content,
                             std::function<void()> onYes) {
    // onYes is dropped unasked when there is no manager, so callers can't count on an answer.
    if (GameManager* manager = GameManager::Instance())
        manager->ShowMessageBox(title, content, MESSAGETYPE::YES_NO, std::move(onYes));
}

void FrameGameHost::loadLobby() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnLoadScene(SceneContanst::HOME);
}

void FrameGameHost::report(GameEvent event, int amount) {
    // Calling an empty std::function throws, hence the test.
    if (eventListener_)
        eventListener_(event, amount);
}
