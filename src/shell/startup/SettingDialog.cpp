#include "shell/startup/SettingDialog.h"

#include "platform/core/Binder.h"
#include "platform/services/Log.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/SoundManager.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/RateDialog.h"

void SettingDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("txtSound", txtSound);
    binder.component("txtMusic", txtMusic);
    binder.component("dropdown", dropdown);
    binder.handler("OnClickSound", [this](const std::string&) { OnClickSound(); });
    binder.handler("OnClickMusic", [this](const std::string&) { OnClickMusic(); });
    binder.handler("OnClickRate", [this](const std::string&) { OnClickRate(); });
}

void SettingDialog::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    if (dropdown) {
        dropdown->OnLoadOption();
        dropdown->callback = [this](int language) { OnChangeLanguage(language); };
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        isMusic = sound->isMusic;
        isSound = sound->isSound;
    }
    showFlags();
    if (dropdown && LanguageManager::Instance())
        dropdown->OnChangeOptionsById(static_cast<int>(LanguageManager::Instance()->language));
}

std::string SettingDialog::ConvertOption(bool isValue) {
    return isValue ? "OFF" : "ON";
}

void SettingDialog::OnClickMusic() {
    isMusic = !isMusic;
    if (SoundManager* sound = SoundManager::Instance())
        sound->OnChangeSettingMusic(isMusic);
    showFlags();
}

void SettingDialog::OnClickSound() {
    isSound = !isSound;
    if (SoundManager* sound = SoundManager::Instance())
        sound->OnChangeSettingSound(isSound);
    showFlags();
}

void SettingDialog::OnClickRate() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->OnShowDialog<RateDialog>(RateDialog::kPath);
        OnCloseDialog();
    }
}

void SettingDialog::OnChangeLanguage(int value) {
    if (value < static_cast<int>(LANGUAGE::ENG) || value > static_cast<int>(LANGUAGE::ESP)) {
        Log::error("SettingDialog: option {} is no language", value);
        return;
    }
    if (LanguageManager* language = LanguageManager::Instance())
        language->OnChangeLanguge(static_cast<LANGUAGE>(value));
}

void SettingDialog::showFlags() {
    if (txtMusic)
        txtMusic->setText(ConvertOption(isMusic));
    if (txtSound)
        txtSound->setText(ConvertOption(isSound));
}
