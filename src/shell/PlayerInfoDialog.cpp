/*
 * Puts the profile's nickname into an input field on each show and writes it back to the profile
 * when editing ends. The avatar button opens ChangeAvatarDialog.
 */
#include "shell/PlayerInfoDialog.h"

#include <utility>

#include "account/UserProfile.h"
#include "platform/Binder.h"
#include "shell/ChangeAvatarDialog.h"
#include "shell/GameManager.h"

void PlayerInfoDialog::bind(Binder& binder) {
    UserDialog::bind(binder);
    binder.component("inputNickname", inputNickname);
    binder.handler("ClickChangeAvatar", [this](const std::string&) { ClickChangeAvatar(); });
}

void PlayerInfoDialog::awake() {
    if (InputField* field = inputNickname.get()) {
        // The field keeps this listener, so it holds a Ref and does nothing once the dialog is
        // gone.
        Ref<PlayerInfoDialog> self(this);
        field->addEndEditListener([self](const std::string& nickname) {
            if (self)
                self->OnChangeNickname(nickname);
        });
    }
}

void PlayerInfoDialog::OnShow(std::any value) {
    UserDialog::OnShow(std::move(value));
    // Set on each show because the dialog is cached and could otherwise still hold the text of an
    // earlier visit.
    if (InputField* field = inputNickname.get())
        field->setText(UserProfile::Instance()->getNickname());
}

void PlayerInfoDialog::OnChangeNickname(const std::string& nickname) {
    if (UserProfile* profile = UserProfile::Instance())
        profile->setNickname(nickname);
}

void PlayerInfoDialog::ClickChangeAvatar() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<ChangeAvatarDialog>(kChangeAvatarPath);
}
