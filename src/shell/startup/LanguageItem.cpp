/*
 * Registers with LanguageManager while active and rewrites its Text on each language change. Each
 * activation also starts a delayed fill, which catches up with a language changed while the item
 * was inactive.
 */
#include "shell/startup/LanguageItem.h"

#include "platform/core/Binder.h"
#include "shell/startup/LanguageManager.h"

void LanguageItem::bind(Binder& binder) {
    binder.value("keyLanguage", keyLanguage);
}

::OnLoadLanguage LanguageItem::listener() {
    // Built anew on each call; removal still works because listeners compare by target and handler
    // name.
    return ::OnLoadLanguage(this, "OnLoadLanguage", [this] { OnLoadLanguage(); });
}

void LanguageItem::onEnable() {
    if (LanguageManager* manager = LanguageManager::Instance())
        manager->AddListLanguage(listener());
    startSequence(OnLoad());
}

void LanguageItem::onDisable() {
    // The manager may already be gone when the whole tree is torn down.
    if (LanguageManager::HasInstance())
        LanguageManager::Instance()->RemoveListLanguage(listener());
}

Sequence LanguageItem::OnLoad() {
    co_await EndOfFrame();
    // Until this first lookup txtText is empty, so an earlier language change writes nothing.
    txtText = view().getComponent<Text>();
    OnLoadLanguage();
}

void LanguageItem::OnLoadLanguage() {
    if (txtText && LanguageManager::HasInstance())
        txtText->setText(LanguageManager::Instance()->GetString(keyLanguage));
}
